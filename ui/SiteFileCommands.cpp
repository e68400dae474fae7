#include "SiteFileCommands.h"

#include "ConfigurationModel.h"
#include "MessagePresenter.h"
#include "QtText.h"
#include "RoutingSheet.h"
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

namespace kest {
namespace {

const QString SiteFilter = QStringLiteral("Kest site files (*.kest)");

} // namespace

SiteFileCommands::SiteFileCommands(QWidget& window, ConfigurationModel& model,
                                   MessagePresenter& messages)
    : window_(window), model_(model), messages_(messages), folder_(QDir::homePath())
{
}

void SiteFileCommands::New()
{
    if (!MayDiscard())
        return;
    ConfigurationModel start; // the configuration the window opens with
    start.InitConfigurationModel();
    model_.SelectPreset(start.modelList.Selection(), start.controllerConfigurationList.Selection());
    document_.Clear();
    emit DocumentChanged();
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
    const QString path = AskForFile(false, tr("Open Site File"), SiteFilter, {}, {});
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
    const QString name = QFileInfo(path).fileName();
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
        document_.HasFile() ? document_.FileName() : QStringLiteral("site.kest");
    const QString path =
        AskForFile(true, tr("Save Site File"), SiteFilter, QStringLiteral("kest"), suggested);
    return !path.isEmpty() && SaveTo(path);
}

bool SiteFileCommands::SaveTo(const QString& path)
{
    const Site site = document_.SiteToSave(model_);
    std::string text = document_.TextToSave(model_);
    SiteFileReading saved = ParseSiteText(text);
    // Never a file the tool would not open again as this site.
    if (!saved.site || *saved.site != site) {
        text = SiteText(site);
        saved = ParseSiteText(text);
    }
    const std::string cause = SaveSiteText(FileSystemPath(path), text);
    if (!cause.empty()) {
        Show(tr("Could not save %1: %2").arg(QFileInfo(path).fileName(), ToQString(cause)));
        return false;
    }
    document_.Bind(QFileInfo(path).absoluteFilePath(), saved, site);
    emit DocumentChanged();
    return true;
}

void SiteFileCommands::ExportRoutingSheet()
{
    // Beside the site file, under its name.
    const QString suggested = (document_.HasFile() ? QFileInfo(document_.Path()).completeBaseName()
                                                   : QStringLiteral("routing-sheet")) +
                              QStringLiteral(".pdf");
    const QString path =
        AskForFile(true, tr("Export Routing Sheet"), QStringLiteral("PDF files (*.pdf)"),
                   QStringLiteral("pdf"), suggested);
    if (path.isEmpty())
        return;
    const QString fingerprint = ToQString(FramesFingerprint(SentFrames(model_)));
    const SheetNotes notes{fingerprint, QDate::currentDate(), document_.FileName(),
                           QString::fromUtf8(ToolNote)};
    const QString cause = WriteRoutingSheet(path, document_.SiteToSave(model_), notes);
    if (cause.isEmpty())
        return;
    Show(tr("Could not write the routing sheet %1: %2").arg(QFileInfo(path).fileName(), cause));
}

bool SiteFileCommands::MayDiscard()
{
    if (!document_.IsModified(model_))
        return true;
    QMessageBox ask(QMessageBox::Warning, QCoreApplication::applicationName(),
                    tr("%1 has changes that are not saved. Save them?").arg(document_.FileName()),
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
