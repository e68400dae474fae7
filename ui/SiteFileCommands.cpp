#include "SiteFileCommands.h"

#include "ConfigurationModel.h"
#include "MessagePresenter.h"
#include "QtText.h"
#include "RoutingSheet.h"
#include "RunOnlySettings.h"
#include "SentFrames.h"
#include "SiteDetailsDialog.h"
#include "SiteFile.h"
#include "ToolVersion.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace kest {
namespace {

// The site the window opens with.
Site StartSite()
{
    ConfigurationModel start;
    start.InitConfigurationModel();
    return SiteFromModel(start);
}

// A site's name as a file's: what a file name cannot hold becomes "-".
QString FileNameFor(const std::string& siteName)
{
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    QString name = ToQString(siteName).replace(unfit, QStringLiteral("-")).trimmed();
    while (name.startsWith('.') || name.startsWith('-'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("site.kest") : name + QStringLiteral(".kest");
}

} // namespace

SiteFileCommands::SiteFileCommands(QWidget& window, ConfigurationModel& model,
                                   MessagePresenter& messages)
    : window_(window), model_(model), messages_(messages), folder_(QDir::homePath())
{
    document_.Clear(StartSite());
}

void SiteFileCommands::New()
{
    if (!MayDiscard())
        return;
    const Site start = StartSite(); // the configuration the window opens with
    model_.SelectPreset(start.model, start.configuration);
    document_.Clear(start);
    emit DocumentReplaced();
    emit DocumentChanged();
}

void SiteFileCommands::SetDetails(const Site& details)
{
    document_.SetDetails(details);
    emit DocumentChanged();
}

void SiteFileCommands::MarkSent()
{
    document_.MarkSent(model_);
    emit DocumentChanged();
}

QString SiteFileCommands::ShownPath(const QString& path)
{
    const QFileInfo file(path);
    if (file.absoluteDir() == QDir::current())
        return file.fileName();
    return QDir::toNativeSeparators(file.absoluteFilePath());
}

void SiteFileCommands::EditSiteDetails()
{
    SiteDetailsDialog dialog(&window_, document_.SiteToSave(model_));
    if (dialog.exec() != QDialog::Accepted)
        return;
    document_.SetDetails(dialog.Details());
    emit DocumentChanged();
}

QString SiteFileCommands::StartFolder() const
{
    return document_.HasFile() ? QFileInfo(document_.Path()).absolutePath() : folder_;
}

void SiteFileCommands::Open()
{
    if (!MayDiscard())
        return;
    const QString path =
        AskForFile(false, tr("Open Site File"), tr("Kest site files (*.kest)"), {}, {});
    if (!path.isEmpty())
        Load(path);
}

void SiteFileCommands::OpenPath(const QString& path)
{
    if (MayDiscard())
        Load(path);
}

void SiteFileCommands::Load(const QString& path)
{
    const QString name = ShownPath(path);
    const SiteFileReading reading = ReadSiteFile(FileSystemPath(path));
    if (reading.error || !reading.site) {
        const SiteFileNote note = reading.error.value_or(SiteFileNote{});
        Show(ToQString(SiteFileNoteText(name.toStdString(), note)));
        return;
    }
    ApplySite(*reading.site, model_);
    // The file's labels, and the routing as the window now shows it.
    Site shown = SiteFromModel(model_);
    shown.name = reading.site->name;
    shown.sourceLabels = reading.site->sourceLabels;
    shown.outputLabels = reading.site->outputLabels;
    shown.zoneLabels = reading.site->zoneLabels;
    const QFileInfo file(path);
    document_.Bind(file.absoluteFilePath(), reading, shown);
    folder_ = file.absolutePath();
    emit DocumentReplaced();
    emit DocumentChanged();

    if (!reading.warnings.empty()) {
        QStringList lines;
        for (const SiteFileNote& warning : reading.warnings)
            lines << ToQString(SiteFileNoteText(name.toStdString(), warning));
        Show(lines.join('\n'));
    }
}

bool SiteFileCommands::Save()
{
    if (!document_.HasFile())
        return SaveAs();
    return SaveTo(document_.Path());
}

bool SiteFileCommands::SaveAs()
{
    const QString suggested =
        document_.HasFile() ? document_.FileName() : FileNameFor(document_.Details().name);
    const QString path = AskForFile(true, tr("Save Site File"), tr("Kest site files (*.kest)"),
                                    QStringLiteral("kest"), suggested);
    return !path.isEmpty() && SaveTo(path);
}

bool SiteFileCommands::SaveTo(const QString& path)
{
    const Site site = document_.SiteToSave(model_);
    // Never a file the tool would not open again as this site: then the old
    // file stays.
    const SiteSave save = CheckedSiteSave(site, document_.TextToSave(model_));
    const std::string cause =
        save.cause.empty() ? SaveSiteText(FileSystemPath(path), save.text) : save.cause;
    if (!cause.empty()) {
        Show(tr("Could not save %1: %2").arg(ShownPath(path), ToQString(cause)));
        return false;
    }
    document_.Bind(QFileInfo(path).absoluteFilePath(), save.reading, site);
    emit DocumentChanged();
    return true;
}

void SiteFileCommands::ExportRoutingSheet()
{
    // Beside the site file, under its name.
    const QString suggested = (document_.HasFile() ? QFileInfo(document_.Path()).completeBaseName()
                                                   : QStringLiteral("routing-sheet")) +
                              QStringLiteral(".pdf");
    const QString path = AskForFile(true, tr("Export Routing Sheet"), tr("PDF files (*.pdf)"),
                                    QStringLiteral("pdf"), suggested);
    if (path.isEmpty())
        return;
    const QString fingerprint = ToQString(FramesFingerprint(SentFrames(model_)));
    // A sheet of changes not in the file says so: the file's routing differs.
    const QString file = !document_.HasFile() ? QString()
                         : document_.IsModified(model_)
                             ? tr("%1, with changes that are not saved").arg(document_.FileName())
                             : document_.FileName();
    const SheetNotes notes{fingerprint, QDate::currentDate(), file, QString::fromUtf8(ToolNote)};
    const QString cause = WriteRoutingSheet(path, document_.SiteToSave(model_), notes);
    if (cause.isEmpty())
        return;
    Show(tr("Could not write the routing sheet %1: %2").arg(ShownPath(path), cause));
}

bool SiteFileCommands::MayDiscard()
{
    if (!document_.HoldsUnkeptWork(model_))
        return true;
    const QString question =
        document_.HasFile()
            ? tr("%1 has changes that are not saved. Save them?").arg(document_.FileName())
            : tr("The site has changes that are neither saved nor sent. Save them?");
    QMessageBox ask(QMessageBox::Warning, QCoreApplication::applicationName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
    ask.setDefaultButton(QMessageBox::Save);
    ask.setEscapeButton(QMessageBox::Cancel);
    switch (ask.exec()) {
    case QMessageBox::Save:
        return Save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

QString SiteFileCommands::AskForFile(bool save, const QString& caption, const QString& filter,
                                     const QString& suffix, const QString& suggested)
{
    KeepSettingsForThisRunOnly();
    QFileDialog dialog(&window_, caption, StartFolder(), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(suffix);
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    folder_ = dialog.directory().absolutePath();
    return dialog.selectedFiles().constFirst();
}

void SiteFileCommands::Show(const QString& text)
{
    messages_.ShowMessage(text.toStdWString());
}

} // namespace kest
