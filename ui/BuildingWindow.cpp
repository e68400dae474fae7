#include "BuildingWindow.h"

#include "AtomicFile.h"
#include "CKestConfigurationToolDlg.h"
#include "FleetInventory.h"
#include "FleetReport.h"
#include "FleetResults.h"
#include "PortInventory.h"
#include "QtText.h"
#include "RoutingSheet.h"
#include "RunOnlySettings.h"
#include "SentFrames.h"
#include "SiteReading.h"
#include "ToolVersion.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

#include <deque>

namespace kest {
namespace {

QString DisplayPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString BuildingWindow::SendProgramBesideThis()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("kest-config.exe");
#else
    const QString name = QStringLiteral("kest-config");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

BuildingWindow::BuildingWindow(QWidget* parent, QString sendProgram)
    : QWidget(parent, Qt::Window), program_(std::move(sendProgram)), model_(this)
{
    setObjectName(QStringLiteral("buildingWindow"));
    setAttribute(Qt::WA_DeleteOnClose);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("buildingHeading"));
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("buildingTable"));
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab moves on to the buttons
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(tr("Kests of the building"));
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (edit_ && index.isValid())
            edit_(model_.Rows()[std::size_t(index.row())].planned.sitePath);
    });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BuildingWindow::UpdateButtons);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("buildingSummary"));
    summary_->setWordWrap(true);
    summary_->hide();

    const auto button = [this](const QString& text, const char* name,
                               void (BuildingWindow::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    sendAll_ = button(tr("Send to &All..."), "sendToAll", &BuildingWindow::SendToAll);
    sendSelected_ =
        button(tr("Send to &Selected..."), "sendToSelected", &BuildingWindow::SendToSelected);
    retry_ = button(tr("&Retry Failed..."), "retryFailed", &BuildingWindow::RetryFailed);
    cancel_ = button(tr("&Cancel Sends"), "cancelSends", &BuildingWindow::Cancel);
    saveReport_ = button(tr("Save Re&port..."), "saveReport", &BuildingWindow::SaveReport);
    sheets_ = button(tr("&Export Routing Sheets..."), "exportSheets",
                     &BuildingWindow::ExportRoutingSheets);
    close_ = new QPushButton(tr("C&lose"), this);
    close_->setObjectName(QStringLiteral("closeBuilding"));
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* sends = new QHBoxLayout;
    for (QPushButton* b : {sendAll_, sendSelected_, retry_, cancel_})
        sends->addWidget(b);
    sends->addStretch();
    auto* files = new QHBoxLayout;
    for (QPushButton* b : {saveReport_, sheets_})
        files->addWidget(b);
    files->addStretch();
    files->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(table_, 1);
    layout->addWidget(summary_);
    layout->addLayout(sends);
    layout->addLayout(files);

    UpdateButtons();
}

BuildingWindow::~BuildingWindow() = default;

QString BuildingWindow::PortText(const fleet::Target& t) const
{
    const QString given = ToQString(t.row.port);
    if (!t.notSent.first.isEmpty())
        return given;
    PortFacts facts;
    facts.device = t.resolved;
    facts.adapter = t.adapter;
    // As the opened port list shows a port: what is behind it beside its name.
    const QString behind = CKestConfigurationToolDlg::PortFactsEntry(facts);
    if (behind == given)
        return given;
    return QCoreApplication::translate("kest::CKestConfigurationToolDlg", "%1 \u2014 %2")
        .arg(given, behind);
}

bool BuildingWindow::Open(const QString& inventory)
{
    if (Running())
        return false;
    const QString path = QFileInfo(inventory).absoluteFilePath();
    fleet::FleetPlanning plan = fleet::PlanFleet(path);
    if (!plan.faults.empty()) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                        tr("%1 cannot be opened as a building.").arg(DisplayPath(path)),
                        QMessageBox::Ok, isVisible() ? this : parentWidget());
        box.setInformativeText(
            fleet::InventoryFaultLines(DisplayPath(path), std::move(plan.faults)).join('\n'));
        box.exec();
        return false;
    }
    std::vector<BuildingModel::Row> rows;
    for (fleet::Target& t : plan.targets) {
        BuildingModel::Row r;
        r.port = PortText(t);
        r.status = BuildingModel::NotSentYet();
        r.planned = std::move(t);
        rows.push_back(std::move(r));
    }
    inventory_ = path;
    runTargets_.clear();
    run_.reset();
    model_.Reset(std::move(rows));
    table_->resizeColumnsToContents();
    heading_->setText(tr("Inventory: %1").arg(DisplayPath(path)));
    summary_->hide();
    UpdateTitle();
    UpdateButtons();
    // Within the screen's work area, such as 1366 x 768 at 125 %; the table
    // scrolls what does not fit.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen()) {
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        resize(sizeHint().expandedTo(QSize(900, 420)).boundedTo(room));
        const QRect area = screen->availableGeometry();
        if (!area.contains(QRect(pos(), size())))
            move(area.center() - rect().center());
    }
    if (model_.rowCount() > 0)
        table_->selectRow(0);
    table_->setFocus();
    return true;
}

void BuildingWindow::UpdateTitle()
{
    const QString name = QFileInfo(inventory_).fileName();
    //: %1 is the inventory's file name.
    QString title = tr("%1 - Building - Kest Configuration Tool").arg(name);
    if (closeWhenDone_)
        //: %1 is the window's title.
        title = tr("%1 (closes when the sends are done)").arg(title);
    setWindowTitle(title);
}

void BuildingWindow::UpdateButtons()
{
    const bool running = Running();
    const bool rows = model_.rowCount() > 0;
    bool failed = false;
    for (const BuildingModel::Row& r : model_.Rows())
        failed = failed || (!r.result.isEmpty() && !fleet::Succeeded(r.result));
    sendAll_->setEnabled(!running && rows);
    sendSelected_->setEnabled(!running && table_->selectionModel()->hasSelection());
    retry_->setEnabled(!running && failed);
    cancel_->setEnabled(running && !cancelled_);
    saveReport_->setEnabled(!running && !runTargets_.empty());
    sheets_->setEnabled(rows);
}

void BuildingWindow::Tell(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, this);
    box.exec();
}

void BuildingWindow::Announce(const QString& text)
{
    summary_->hide();
    summary_->setText(text);
    summary_->setAccessibleName(text);
    summary_->show();
    QAccessibleEvent alert(summary_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void BuildingWindow::SendToAll()
{
    Send({});
}

void BuildingWindow::SendToSelected()
{
    QSet<QString> ports;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        ports.insert(ToQString(model_.Rows()[std::size_t(index.row())].planned.row.port));
    if (ports.isEmpty())
        return;
    Send([ports](QString&) { return std::optional(ports); });
}

void BuildingWindow::RetryFailed()
{
    QSet<QString> ports;
    for (const BuildingModel::Row& r : model_.Rows()) {
        if (!r.result.isEmpty() && !fleet::Succeeded(r.result))
            ports.insert(ToQString(r.planned.row.port));
    }
    if (ports.isEmpty())
        return;
    Send([ports](QString&) { return std::optional(ports); });
}

bool BuildingWindow::Confirm(const std::vector<fleet::Target>& targets)
{
    QStringList ports;
    for (const fleet::Target& t : targets)
        ports << ToQString(t.row.port);
    QMessageBox ask(QMessageBox::Question, QCoreApplication::applicationName(),
                    tr("Send its site file to each of %n Kest(s)?", nullptr, int(targets.size())),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("confirmSend"));
    //: %1 lists the ports, separated by commas.
    ask.setInformativeText(tr("Ports: %1").arg(ports.join(QStringLiteral(", "))));
    ask.button(QMessageBox::Ok)->setText(tr("Send"));
    ask.setDefaultButton(QMessageBox::Ok);
    ask.setEscapeButton(QMessageBox::Cancel);
    return ask.exec() == QMessageBox::Ok;
}

void BuildingWindow::Send(const fleet::PortChoice& only)
{
    if (Running())
        return;
    if (!QFileInfo(program_).isExecutable()) {
        Tell(tr("Cannot send: %1, which sends to each Kest, is not there. Install the command "
                "line with the window.")
                 .arg(DisplayPath(program_)));
        return;
    }
    // Planned afresh: ports and site files are as they are now, not as when
    // the inventory opened.
    fleet::FleetPlanning plan = fleet::PlanFleet(inventory_, only, DisplayPath(inventory_));
    if (!plan.faults.empty()) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                        tr("Nothing was sent: %1 is no longer a building that can be sent.")
                            .arg(DisplayPath(inventory_)),
                        QMessageBox::Ok, this);
        box.setInformativeText(
            fleet::InventoryFaultLines(DisplayPath(inventory_), std::move(plan.faults)).join('\n'));
        box.exec();
        return;
    }
    if (!plan.mismatch.isEmpty() || !plan.nothingLeft.isEmpty()) {
        Tell(plan.mismatch.isEmpty() ? plan.nothingLeft : plan.mismatch);
        return;
    }
    if (plan.targets.empty() || !Confirm(plan.targets))
        return;

    run_.reset();
    runTargets_ = std::move(plan.targets);
    for (const fleet::Target& t : runTargets_)
        model_.ShowWaiting(model_.RowOfLine(t.row.line));
    cancelled_ = false;
    summary_->hide();
    options_ = {};
    options_.inventory = inventory_;
    started_ = QDateTime::currentDateTimeUtc();
    run_ = std::make_unique<fleet::FleetRun>(
        runTargets_, options_, program_,
        fleet::FleetWatchers{[this](const fleet::Target& t) {
                                 model_.ShowProgress(model_.RowOfLine(t.row.line), 0);
                             },
                             [this](const fleet::Target& t) {
                                 model_.ShowProgress(model_.RowOfLine(t.row.line), t.progress);
                             },
                             [this](const fleet::Target& t) { Ended(t); },
                             // After the call that ended the last send has returned.
                             [this] {
                                 QMetaObject::invokeMethod(this, &BuildingWindow::Finished,
                                                           Qt::QueuedConnection);
                             }});
    UpdateButtons();
    run_->Start();
}

void BuildingWindow::Ended(const fleet::Target& t)
{
    model_.ShowOutcome(model_.RowOfLine(t.row.line), t);
}

void BuildingWindow::Finished()
{
    int sent = 0;
    for (const fleet::Target& t : runTargets_)
        sent += fleet::Succeeded(t.result) ? 1 : 0;
    const int count = int(runTargets_.size());
    //: %1 is how many were sent, %n how many Kests the send had.
    Announce(sent == count
                 ? tr("Sent to all %n Kest(s).", nullptr, count)
                 : tr("%1 of %n Kest(s) sent; the others say why in their row.", nullptr, count)
                       .arg(sent));
    UpdateButtons();
    emit RunEnded();
    if (closeWhenDone_)
        close();
}

void BuildingWindow::Cancel()
{
    if (!Running() || cancelled_)
        return;
    cancelled_ = true;
    // As Ctrl+C stops send --inventory: each send stops after its frame and
    // lets its port go; none starts any more.
    run_->Stop(0, tr("Not sent: the sends were cancelled before this Kest's turn."));
    UpdateButtons();
}

void BuildingWindow::closeEvent(QCloseEvent* event)
{
    if (Running()) {
        closeWhenDone_ = true;
        UpdateTitle();
        Cancel();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void BuildingWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (Running())
            Cancel();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString BuildingWindow::StartFolder() const
{
    return QFileInfo(inventory_).absolutePath();
}

void BuildingWindow::SaveReport()
{
    if (Running() || runTargets_.empty())
        return;
    KeepSettingsForThisRunOnly();
    const QString suggested =
        QDir(StartFolder())
            .filePath(QFileInfo(inventory_).completeBaseName() + QStringLiteral("-report.json"));
    QFileDialog dialog(this, tr("Save Report"), StartFolder(), tr("Reports (*.json)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QByteArray report = fleet::FleetReportText(options_, runTargets_, started_,
                                                     fleet::AggregateStatus(runTargets_));
    const std::string cause = SaveFileAtomically(
        FileSystemPath(path), std::string_view(report.constData(), std::size_t(report.size())));
    if (!cause.empty())
        Tell(tr("Could not write the report %1: %2").arg(DisplayPath(path), ToQString(cause)));
}

void BuildingWindow::ExportRoutingSheets()
{
    KeepSettingsForThisRunOnly();
    QFileDialog dialog(this, tr("Export Routing Sheets"), StartFolder(), tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(
        QDir(StartFolder())
            .filePath(QFileInfo(inventory_).completeBaseName() + QStringLiteral(".pdf")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString pdf = dialog.selectedFiles().constFirst();
    // The files as they are now, a page each, as kest-config sheet --inventory writes them.
    std::deque<Site> sites; // the pages point into it
    std::vector<RoutingSheetPage> pages;
    const QDate today = QDate::currentDate();
    for (const BuildingModel::Row& r : model_.Rows()) {
        const fleet::SiteReading reading = fleet::ReadSiteNoted(r.planned.sitePath);
        if (!reading.site) {
            Tell(reading.error);
            return;
        }
        sites.push_back(*reading.site);
        const SheetNotes notes{
            ToQString(FramesFingerprint(SentFrames(fleet::ModelOf(sites.back())))), today,
            QFileInfo(r.planned.sitePath).fileName(), QString::fromUtf8(ToolNote)};
        pages.push_back({&sites.back(), notes, fleet::TargetName(r.planned)});
    }
    if (const QString cause = WriteRoutingSheets(pdf, pages); !cause.isEmpty())
        Tell(tr("Could not write the routing sheets %1: %2").arg(DisplayPath(pdf), cause));
}

void BuildingWindow::ShowUnsaved(const QString& path, bool unsaved)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    for (std::size_t i = 0; i < model_.Rows().size(); ++i) {
        if (QFileInfo(model_.Rows()[i].planned.sitePath).absoluteFilePath() == file)
            model_.ShowUnsaved(int(i), unsaved);
    }
}

} // namespace kest
