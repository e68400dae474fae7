#include "CKestConfigurationToolDlg.h"

#include "AppIcon.h"
#include "ComboBoxBinding.h"
#include "ControlIds.h"
#include "DialogLayout.h"
#include "LayoutBuilder.h"
#include "MinimisedIcon.h"
#include "ProgressBarAdapter.h"
#include "QtText.h"
#include "RoutingTable.h"
#include "ScreenFit.h"
#include "SiteChange.h"
#include "SiteFileCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace kest {

namespace {

// The one local site file or inventory a drop carries, or empty.
QString DroppedSiteFile(const QMimeData* data)
{
    if (!data || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    const QString path = data->urls().constFirst().toLocalFile();
    return QFileInfo(path).suffix().compare(QStringLiteral("kest"), Qt::CaseInsensitive) == 0 ||
                   CKestConfigurationToolDlg::IsInventoryFile(path)
               ? path
               : QString();
}

} // namespace

// Which handler a user's pick in each control runs. Source lists run nothing;
// each output row's two lists run the handler of their column.
const std::array<CKestConfigurationToolDlg::EventEntry, 4 + 2 * OutputRowCount>
    CKestConfigurationToolDlg::EventTable = [] {
        std::array<EventEntry, 4 + 2 * OutputRowCount> table{};
        std::size_t next = 0;
        table[next++] = {ids::Send, &CKestConfigurationToolDlg::OnBnClickedSend};
        table[next++] = {ids::ComPort, &CKestConfigurationToolDlg::OnCbnSelchangeComPort};
        table[next++] = {ids::Model, &CKestConfigurationToolDlg::OnCbnSelchangeModel};
        for (const int control : ids::OutputControllerLists)
            table[next++] = {control, &CKestConfigurationToolDlg::OnCbnSelchangeOutputController};
        for (const int control : ids::OutputZoneLists)
            table[next++] = {control, &CKestConfigurationToolDlg::OnCbnSelchangeOutputZone};
        table[next++] = {ids::ControllerConfiguration,
                         &CKestConfigurationToolDlg::OnCbnSelchangeControllerConfiguration};
        return table;
    }();

CKestConfigurationToolDlg::Handler CKestConfigurationToolDlg::HandlerFor(int control)
{
    for (const EventEntry& entry : EventTable) {
        if (entry.control == control)
            return entry.handler;
    }
    return nullptr;
}

CKestConfigurationToolDlg::CKestConfigurationToolDlg(QWidget* parent,
                                                     std::shared_ptr<const PortResolver> ports,
                                                     std::shared_ptr<Pause> pause)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      SerialPort(std::move(ports)), pause_(std::move(pause))
{
    OnInitDialog();
}

CKestConfigurationToolDlg::~CKestConfigurationToolDlg() = default;

void CKestConfigurationToolDlg::OnInitDialog()
{
    InstallAccessibleControls(); // before any control is asked for its interface
    const BuiltLayout built = BuildLayout(*this, layout::MainDialog);
    readingOrder_ = built.inOrder;
    const auto combo = [&built](int id) { return qobject_cast<QComboBox*>(built.byId.value(id)); };
    PortList = combo(ids::ComPort);
    ModelList = combo(ids::Model);
    ControllerConfigurationList = combo(ids::ControllerConfiguration);
    for (int i = 0; i < SourceRowCount; ++i)
        SourceLists[i] = combo(ids::SourceLists[i]);
    for (int i = 0; i < OutputRowCount; ++i) {
        OutputControllerLists[i] = combo(ids::OutputControllerLists[i]);
        OutputZoneLists[i] = combo(ids::OutputZoneLists[i]);
    }
    SendButton = qobject_cast<QPushButton*>(built.byId.value(ids::Send));
    ProgressBar = qobject_cast<QProgressBar*>(built.byId.value(ids::Progress));
    auto* closeButton = qobject_cast<QPushButton*>(built.byId.value(ids::Ok));

    // Each row label introduces its list, for keyboard users and screen readers.
    const auto buddy = [&built](int label, QWidget* list) {
        if (auto* l = qobject_cast<QLabel*>(built.byId.value(label)))
            l->setBuddy(list);
    };
    for (int i = 0; i < SourceRowCount; ++i)
        buddy(ids::SourceLabels[i], SourceLists[i]);
    for (int i = 0; i < OutputRowCount; ++i)
        buddy(ids::OutputLabels[i], OutputControllerLists[i]);
    const auto titled = [&built](std::string_view text, QWidget* list) {
        for (QWidget* w : built.inOrder) {
            auto* l = qobject_cast<QLabel*>(w);
            if (l && l->text() == ShownText(text))
                l->setBuddy(list);
        }
    };
    titled(layout::ComPortLabel, PortList);
    titled(layout::ModelLabel, ModelList);
    titled(layout::ControllerConfigurationLabel, ControllerConfigurationList);

    for (auto it = built.byId.cbegin(); it != built.byId.cend(); ++it) {
        auto* box = qobject_cast<QComboBox*>(it.value());
        if (!box)
            continue;
        const Handler handler = HandlerFor(it.key());
        bindings_.push_back(
            std::make_unique<ComboBoxBinding>(ListFor(it.key()), *box, [this, handler] {
                if (handler)
                    (this->*handler)();
                RecordChange(); // one step back, however many rows the pick reset
                ShowSite();     // the pick may have moved the window away from its file
            }));
    }
    connect(SendButton, &QPushButton::clicked, this, [this] { (this->*HandlerFor(ids::Send))(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    NameForScreenReaders(built.byId);

    configuration_.InitConfigurationModel();
    WidenListsToFit(built);

    progress_ = std::make_unique<ProgressBarAdapter>(*ProgressBar);
    progress_->SetRange(0, SendSequence::FrameCount - 1);
    progress_->SetStep(1);
    progress_->Hide();
    sequence_ =
        std::make_unique<SendSequence>(configuration_, SerialPort, *progress_, *pause_, messages_);
    sequence_->StopWhen(&terminate_);
    files_ = std::make_unique<SiteFileCommands>(*this, configuration_, messages_);
    connect(files_.get(), &SiteFileCommands::DocumentChanged, this,
            &CKestConfigurationToolDlg::ShowSite);
    connect(files_.get(), &SiteFileCommands::DocumentReplaced, this, [this] {
        undo_.clear(); // another site: the steps back were this one's
        settled_ = CurrentSite();
        ShowSendLine({});
    });
    settled_ = CurrentSite();
    AddSendLine();
    SetUpPortList();
    PlaceBelow(AddMenuCommands());
    setAcceptDrops(true);
    // The tooltip names the device behind each port as it is when asked.
    PortList->installEventFilter(this);
    closeButton->setFocus();
    fit_ = new ScreenFit(*this, menuBar_);
}

void CKestConfigurationToolDlg::PlaceBelow(int menuBarHeight)
{
    // The controls keep their places, below the menu bar.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != menuBar_ && !control->isWindow())
            control->move(control->pos() + QPoint(0, menuBarHeight));
    }
    const QSize controls = size();
    setFixedSize(controls.width(), controls.height() + menuBarHeight);
    menuBar_->setGeometry(0, 0, controls.width(), menuBarHeight);
    readingOrder_.prepend(menuBar_);
}

void CKestConfigurationToolDlg::AddSendLine()
{
    // Where the progress bar is, which it replaces once a send is over.
    sendLine_ = new QLabel(this);
    sendLine_->setObjectName(QStringLiteral("sendLine"));
    sendLine_->setTextFormat(Qt::PlainText);
    sendLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sendLine_->setGeometry(ProgressBar->geometry());
    sendLine_->setProperty("kestAnnounced", true);
    sendLine_->hide();
    readingOrder_.insert(readingOrder_.indexOf(ProgressBar) + 1, sendLine_);
}

void CKestConfigurationToolDlg::ShowSendLine(const QString& text)
{
    if (text.isEmpty()) {
        sendLine_->hide();
        sendLine_->clear();
        return;
    }
    // Shown anew, so that a screen reader announces it as it does a
    // notification: when it appears.
    sendLine_->hide();
    sendLine_->setText(text);
    sendLine_->setAccessibleName(text);
    sendLine_->show();
}

Site CKestConfigurationToolDlg::CurrentSite() const
{
    return files_->Document().SiteToSave(configuration_);
}

void CKestConfigurationToolDlg::RecordChange()
{
    const Site after = CurrentSite();
    if (after == settled_)
        return;
    ShowSendLine({});
    undo_.push(new SiteChange(settled_, after, [this](const Site& site) { RestoreSite(site); }));
    settled_ = after;
}

void CKestConfigurationToolDlg::RestoreSite(const Site& site)
{
    ApplySite(site, configuration_);
    files_->SetDetails(site);
    settled_ = CurrentSite();
    ShowSendLine({});
    ShowSite();
}

void CKestConfigurationToolDlg::OnEditUndo()
{
    undo_.undo();
}

void CKestConfigurationToolDlg::OnEditRedo()
{
    undo_.redo();
}

void CKestConfigurationToolDlg::OnFileClose()
{
    accept(); // as Close does
}

void CKestConfigurationToolDlg::setVisible(bool visible)
{
    // Sized before Qt centres it on its screen.
    if (visible && !isVisible())
        fit_->FitBeforeShow();
    QDialog::setVisible(visible);
}

SelectionList& CKestConfigurationToolDlg::ListFor(int control)
{
    if (control == ids::ComPort)
        return configuration_.portList;
    if (control == ids::Model)
        return configuration_.modelList;
    if (control == ids::ControllerConfiguration)
        return configuration_.controllerConfigurationList;
    for (int i = 0; i < SourceRowCount; ++i) {
        if (control == ids::SourceLists[i])
            return configuration_.sourceRows[i].input;
    }
    for (int i = 0; i < OutputRowCount; ++i) {
        if (control == ids::OutputControllerLists[i])
            return configuration_.outputRows[i].controller;
        if (control == ids::OutputZoneLists[i])
            return configuration_.outputRows[i].zone;
    }
    throw std::out_of_range("no list for control " + std::to_string(control));
}

void CKestConfigurationToolDlg::NameForScreenReaders(const QHash<int, QWidget*>& controls)
{
    const auto name = [&controls](int id) {
        const auto* label = qobject_cast<const QLabel*>(controls.value(id));
        return label ? label->text() : QString();
    };
    // "Controller:" heads a column; in a name it follows the row's label.
    // French writes a no-break space before the colon, which goes with it.
    const auto column = [](std::string_view heading) {
        return ' ' + ShownText(heading).remove(':').trimmed();
    };
    PortList->setAccessibleName(ShownText(layout::ComPortLabel));
    ModelList->setAccessibleName(ShownText(layout::ModelLabel));
    ControllerConfigurationList->setAccessibleName(ShownText(layout::ControllerConfigurationLabel));
    for (int i = 0; i < SourceRowCount; ++i)
        SourceLists[i]->setAccessibleName(name(ids::SourceLabels[i]));
    for (int i = 0; i < OutputRowCount; ++i) {
        const QString row = name(ids::OutputLabels[i]);
        OutputControllerLists[i]->setAccessibleName(row + column(layout::ControllerHeading));
        OutputZoneLists[i]->setAccessibleName(row + column(layout::ZoneHeading));
    }
    ProgressBar->setAccessibleName(tr("Send progress"));
}

void CKestConfigurationToolDlg::OpenSiteFile(const QString& path)
{
    files_->OpenPath(path);
}

void CKestConfigurationToolDlg::ShowSite()
{
    UpdateTitle();
    // Each row's label where a user looks for it, and a screen reader too.
    const RoutingTable table = RoutingTableOf(files_->Document().SiteToSave(configuration_));
    const auto show = [](QWidget* list, const std::string& label) {
        const QString text = QString::fromStdString(label);
        if (list->toolTip() != text)
            list->setToolTip(text);
        if (list->accessibleDescription() != text)
            list->setAccessibleDescription(text);
    };
    for (int i = 0; i < SourceRowCount; ++i)
        show(SourceLists[i], table.sources[i].label);
    for (int i = 0; i < OutputRowCount; ++i) {
        show(OutputControllerLists[i], table.outputs[i].label);
        show(OutputZoneLists[i], table.outputs[i].label);
    }
}

void CKestConfigurationToolDlg::UpdateTitle()
{
    const QString caption = ShownText(layout::MainDialog.caption);
    const SiteDocument& document = files_->Document();
    if (!document.HasFile()) {
        // The caption alone while nothing is changed; "[*]" stands for the mark.
        const bool modified = document.IsModified(configuration_);
        setWindowTitle(modified ? caption + QStringLiteral("[*]") : caption);
        setWindowModified(modified);
        ShowSiteStateInBuildings();
        return;
    }
    // "[*]" stands for the unsaved-changes mark; a name's own is doubled to show as it is.
    QString name = document.FileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] - ") + caption);
    setWindowModified(document.IsModified(configuration_));
    ShowSiteStateInBuildings();
}

void CKestConfigurationToolDlg::OnFileNew()
{
    files_->New();
}

void CKestConfigurationToolDlg::OnFileOpen()
{
    files_->Open();
}

void CKestConfigurationToolDlg::OnFileSave()
{
    files_->Save();
}

void CKestConfigurationToolDlg::OnFileSaveAs()
{
    files_->SaveAs();
}

void CKestConfigurationToolDlg::OnSiteDetails()
{
    files_->EditSiteDetails();
    RecordChange();
}

void CKestConfigurationToolDlg::OnExport()
{
    files_->ExportRoutingSheet();
}

void CKestConfigurationToolDlg::OnCbnSelchangeModel()
{
    configuration_.ApplyControllerLayout();
}

void CKestConfigurationToolDlg::OnCbnSelchangeOutputController()
{
    configuration_.CouplePairsFromController();
}

void CKestConfigurationToolDlg::OnCbnSelchangeOutputZone()
{
    configuration_.CouplePairsFromZone();
}

void CKestConfigurationToolDlg::OnCbnSelchangeControllerConfiguration()
{
    configuration_.ApplyControllerLayout();
}

void CKestConfigurationToolDlg::done(int result)
{
    // Only a file with unsaved changes holds the window open.
    if (!files_->MayDiscard())
        return;
    QDialog::done(result);
}

void CKestConfigurationToolDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!Sending() && !DroppedSiteFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CKestConfigurationToolDlg::dragMoveEvent(QDragMoveEvent* event)
{
    if (!Sending() && !DroppedSiteFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CKestConfigurationToolDlg::dropEvent(QDropEvent* event)
{
    const QString path = DroppedSiteFile(event->mimeData());
    if (Sending() || path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so its questions and messages do not hold
    // up the program the file came from.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            if (Sending())
                return;
            if (IsInventoryFile(path))
                OpenBuilding(path);
            else
                OpenSiteFile(path);
        },
        Qt::QueuedConnection);
}

void CKestConfigurationToolDlg::TakeIcon()
{
    WindowIcon = AppIcon();
    setWindowIcon(WindowIcon);
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(WindowIcon); // for the boxes and dialogs it opens
}

void CKestConfigurationToolDlg::paintEvent(QPaintEvent* event)
{
    // Decoding the icon's files was most of what start-up did beyond the
    // widgets, and no platform draws it before the window's first paint; the
    // window system takes it as well a moment later.
    if (!iconTaken_) {
        iconTaken_ = true;
        QTimer::singleShot(0, this, &CKestConfigurationToolDlg::TakeIcon);
    }
    if (!isMinimized()) {
        QDialog::paintEvent(event);
        return;
    }
    // Only where the platform paints minimised windows at all.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int extent = style()->pixelMetric(QStyle::PM_LargeIconSize);
    const QSize icon(extent, extent);
    painter.drawPixmap(MinimisedIconPosition(size(), icon), WindowIcon.pixmap(icon));
}

} // namespace kest
