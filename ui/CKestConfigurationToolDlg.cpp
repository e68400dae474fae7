#include "CKestConfigurationToolDlg.h"

#include "AppIcon.h"
#include "BusyLook.h"
#include "CAboutDlg.h"
#include "ClaimedSend.h"
#include "ComboBoxBinding.h"
#include "ControlIds.h"
#include "DialogLayout.h"
#include "LayoutBuilder.h"
#include "MinimisedIcon.h"
#include "NetworkLine.h"
#include "PortInventory.h"
#include "ProgressBarAdapter.h"
#include "RoutingTable.h"
#include "ScreenFit.h"
#include "SiteFileCommands.h"
#include "QtText.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kest {

using Dlg = CKestConfigurationToolDlg;

namespace {

// The one local site file a drop carries, or empty.
QString DroppedSiteFile(const QMimeData* data)
{
    if (!data || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    const QString path = data->urls().constFirst().toLocalFile();
    return QFileInfo(path).suffix().compare(QStringLiteral("kest"), Qt::CaseInsensitive) == 0
               ? path
               : QString();
}

} // namespace

// Which handler a user's pick in each control runs. Source lists run nothing.
const std::array<Dlg::EventEntry, 20> Dlg::EventTable = {{
    {ids::Send, &Dlg::OnBnClickedSend},
    {ids::ComPort, &Dlg::OnCbnSelchangeComPort},
    {ids::Model, &Dlg::OnCbnSelchangeModel},
    {ids::OutputControllerLists[0], &Dlg::OnCbnSelchangeOutputController},
    {ids::OutputControllerLists[1], &Dlg::OnCbnSelchangeOutputController},
    {ids::OutputControllerLists[2], &Dlg::OnCbnSelchangeOutputController},
    {ids::OutputControllerLists[3], &Dlg::OnCbnSelchangeOutputController},
    {ids::OutputControllerLists[4], &Dlg::OnCbnSelchangeOutputController},
    {ids::OutputControllerLists[5], &Dlg::OnCbnSelchangeOutputController},
    {ids::OutputControllerLists[6], &Dlg::OnCbnSelchangeOutputController},
    {ids::OutputControllerLists[7], &Dlg::OnCbnSelchangeOutputController},
    {ids::OutputZoneLists[0], &Dlg::OnCbnSelchangeOutputZone},
    {ids::OutputZoneLists[1], &Dlg::OnCbnSelchangeOutputZone},
    {ids::OutputZoneLists[2], &Dlg::OnCbnSelchangeOutputZone},
    {ids::OutputZoneLists[3], &Dlg::OnCbnSelchangeOutputZone},
    {ids::OutputZoneLists[4], &Dlg::OnCbnSelchangeOutputZone},
    {ids::OutputZoneLists[5], &Dlg::OnCbnSelchangeOutputZone},
    {ids::OutputZoneLists[6], &Dlg::OnCbnSelchangeOutputZone},
    {ids::OutputZoneLists[7], &Dlg::OnCbnSelchangeOutputZone},
    {ids::ControllerConfiguration, &Dlg::OnCbnSelchangeControllerConfiguration},
}};

Dlg::Handler Dlg::HandlerFor(int control)
{
    for (const EventEntry& entry : EventTable) {
        if (entry.control == control)
            return entry.handler;
    }
    return nullptr;
}

Dlg::CKestConfigurationToolDlg(QWidget* parent, std::shared_ptr<const PortResolver> ports,
                               std::shared_ptr<Pause> pause)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      SerialPort(std::move(ports)), pause_(std::move(pause))
{
    OnInitDialog();
}

Dlg::~CKestConfigurationToolDlg() = default;

void Dlg::OnInitDialog()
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
    const auto titled = [&built](std::wstring_view text, QWidget* list) {
        for (QWidget* w : built.inOrder) {
            auto* l = qobject_cast<QLabel*>(w);
            if (l && l->text() == ToQString(text))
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
                ShowSite(); // the pick may have moved the window away from its file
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
    connect(files_.get(), &SiteFileCommands::DocumentChanged, this, &Dlg::ShowSite);
    AddMenuCommands();
    setAcceptDrops(true);
    // The tooltip names the device behind each port as it is when asked.
    PortList->installEventFilter(this);
    closeButton->setFocus();
    fit_ = new ScreenFit(*this);
}

void Dlg::setVisible(bool visible)
{
    // Sized before Qt centres it on its screen.
    if (visible && !isVisible())
        fit_->FitBeforeShow();
    QDialog::setVisible(visible);
}

SelectionList& Dlg::ListFor(int control)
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

void Dlg::NameForScreenReaders(const QHash<int, QWidget*>& controls)
{
    const auto name = [&controls](int id) {
        const auto* label = qobject_cast<const QLabel*>(controls.value(id));
        return label ? label->text() : QString();
    };
    // "Controller:" heads a column; in a name it follows the row's label.
    const auto column = [](std::wstring_view heading) {
        return ' ' + ToQString(heading).remove(':');
    };
    PortList->setAccessibleName(ToQString(layout::ComPortLabel));
    ModelList->setAccessibleName(ToQString(layout::ModelLabel));
    ControllerConfigurationList->setAccessibleName(ToQString(layout::ControllerConfigurationLabel));
    for (int i = 0; i < SourceRowCount; ++i)
        SourceLists[i]->setAccessibleName(name(ids::SourceLabels[i]));
    for (int i = 0; i < OutputRowCount; ++i) {
        const QString row = name(ids::OutputLabels[i]);
        OutputControllerLists[i]->setAccessibleName(row + column(layout::ControllerHeading));
        OutputZoneLists[i]->setAccessibleName(row + column(layout::ZoneHeading));
    }
    ProgressBar->setAccessibleName(tr("Send progress"));
}

// The window's menu: the system menu on Windows, the context menu elsewhere,
// with the same keys on both. A group after the first starts with a separator.
const std::array<Dlg::MenuCommand, 8> Dlg::MenuCommands = {{
    {ids::AboutCommand, layout::AboutItemText, {}, QKeySequence::HelpContents, &Dlg::OnAbout, 0},
    {ids::NewCommand, layout::NewItemText, Qt::CTRL | Qt::Key_N, {}, &Dlg::OnFileNew, 1},
    {ids::OpenCommand, layout::OpenItemText, Qt::CTRL | Qt::Key_O, {}, &Dlg::OnFileOpen, 1},
    {ids::SaveCommand, layout::SaveItemText, Qt::CTRL | Qt::Key_S, {}, &Dlg::OnFileSave, 1},
    {ids::SaveAsCommand,
     layout::SaveAsItemText,
     Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     {},
     &Dlg::OnFileSaveAs,
     1},
    {ids::SiteDetailsCommand, layout::SiteDetailsItemText, {}, {}, &Dlg::OnSiteDetails, 1},
    {ids::ExportCommand, layout::ExportItemText, Qt::CTRL | Qt::Key_P, {}, &Dlg::OnExport, 1},
    {ids::SerialServerCommand,
     layout::SerialServerItemText,
     Qt::CTRL | Qt::Key_K,
     {},
     &Dlg::OnSerialServer,
     1},
}};

const Dlg::MenuCommand* Dlg::MenuCommandFor(unsigned command)
{
    for (const MenuCommand& entry : MenuCommands) {
        if (entry.id == (command & 0xFFF0))
            return &entry;
    }
    return nullptr;
}

void Dlg::AddMenuCommands()
{
#ifdef Q_OS_WIN
    HMENU menu = ::GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
#else
    setContextMenuPolicy(Qt::ActionsContextMenu);
#endif
    int group = -1;
    for (const MenuCommand& entry : MenuCommands) {
        const QString text = ToQString(entry.text);
        // A default QKeyCombination is Key_unknown, not "no keys".
        QKeySequence keys;
        if (entry.standardKeys != QKeySequence::UnknownKey)
            keys = QKeySequence(entry.standardKeys);
        else if (entry.keys.key() != Qt::Key_unknown)
            keys = QKeySequence(entry.keys);
        const bool newGroup = entry.group != group;
        group = entry.group;
#ifdef Q_OS_WIN
        // The system menu's own items come first, so every group is set off.
        if (menu && newGroup)
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        if (menu) {
            // About keeps the system menu's item text as it always was: no key.
            const QString item = keys.isEmpty() || entry.id == ids::AboutCommand
                                     ? text
                                     : text + '\t' + keys.toString(QKeySequence::NativeText);
            ::AppendMenuW(menu, MF_STRING, entry.id, reinterpret_cast<LPCWSTR>(item.utf16()));
        }
        // The system menu alone runs About, as it always has there.
        if (entry.id == ids::AboutCommand)
            continue;
#else
        if (newGroup && !actions().isEmpty()) {
            auto* separator = new QAction(this);
            separator->setSeparator(true);
            addAction(separator);
        }
#endif
        // The keys work everywhere; the menu that shows them is the platform's.
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const unsigned command = entry.id;
        connect(action, &QAction::triggered, this, [this, command] { OnSysCommand(command); });
        addAction(action);
    }
}

void Dlg::OpenSiteFile(const QString& path)
{
    files_->OpenPath(path);
}

void Dlg::ShowSite()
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

void Dlg::UpdateTitle()
{
    const QString caption = ToQString(layout::MainDialog.caption);
    const SiteDocument& document = files_->Document();
    if (!document.HasFile()) {
        setWindowModified(false);
        setWindowTitle(caption);
        return;
    }
    // "[*]" stands for the unsaved-changes mark; a name's own is doubled to show as it is.
    QString name = document.FileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] - ") + caption);
    setWindowModified(document.IsModified(configuration_));
}

#ifdef Q_OS_WIN
bool Dlg::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (eventType == "windows_generic_MSG") {
        const MSG* msg = static_cast<const MSG*>(message);
        const unsigned command = static_cast<unsigned>(msg->wParam) & 0xFFF0;
        if (msg->message == WM_SYSCOMMAND && MenuCommandFor(command)) {
            OnSysCommand(static_cast<unsigned>(msg->wParam));
            *result = 0;
            return true;
        }
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif

void Dlg::OnSysCommand(unsigned command)
{
    if (const MenuCommand* entry = MenuCommandFor(command))
        (this->*entry->handler)();
}

void Dlg::OnAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void Dlg::OnFileNew()
{
    files_->New();
}

void Dlg::OnFileOpen()
{
    files_->Open();
}

void Dlg::OnFileSave()
{
    files_->Save();
}

void Dlg::OnFileSaveAs()
{
    files_->SaveAs();
}

void Dlg::OnSiteDetails()
{
    files_->EditSiteDetails();
}

void Dlg::OnExport()
{
    files_->ExportRoutingSheet();
}

void Dlg::OnBnClickedSend()
{
    // Input stays out while the send runs, painting goes on (the pause keeps
    // the event loop turning); what the user did meanwhile is dropped below.
    QString error;
    {
        BusyLook busy(*this);
        busy_ = &busy;
        const auto forget = qScopeGuard([this] { busy_ = nullptr; });
        qApp->installEventFilter(this);
        error = RunClaimedSend(SerialPort, *sequence_).error;
        QCoreApplication::processEvents(); // delivers the held-back input, to the filter
        qApp->removeEventFilter(this);
    }

    if (!error.isEmpty() && !terminate_.requested)
        messages_.ShowMessage(error.toStdWString());
    if (closeRequested_) {
        closeRequested_ = false;
        if (terminate_.requested)
            QDialog::done(Rejected);
        else
            reject();
    }
}

void Dlg::Terminate()
{
    terminate_.requested = true;
    if (Sending()) {
        closeRequested_ = true; // once the send has stopped
        busy_->MarkClosing();
        return;
    }
    // Whatever the window shows or asks goes unanswered, unsaved changes
    // included: no one is there to answer. Each box returns as cancelled.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog != this && dialog->isVisible())
            dialog->reject();
    }
    QDialog::done(Rejected);
}

void Dlg::TerminateOn(const StopSignals& stops)
{
#ifdef Q_OS_WIN
    (void)stops; // Windows ends a session by messages, not by signals
#else
    auto* notifier = new QSocketNotifier(stops.WakeFd(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        notifier->setEnabled(false); // once is enough; a second signal ends the program
        Terminate();
    });
#endif
}

void Dlg::OnCbnSelchangeComPort()
{
    SerialPort.SetCommPort(static_cast<std::int16_t>(configuration_.portList.Selection() + 1));
    if (!SerialPort.NetworkTarget().isEmpty()) {
        SerialPort.SetNetworkTarget({});
        ShowSendTarget();
    }
}

void Dlg::OnSerialServer()
{
    QString url = SerialPort.NetworkTarget();
    for (;;) {
        bool ok = false;
        url = QInputDialog::getText(
                  this,
                  ToQString(layout::SerialServerItemText).remove('&').remove(QLatin1String("...")),
                  QStringLiteral("The serial server's port the Kest is wired to:\n"
                                 "rfc2217://HOST:PORT where the tool sets the port up,\n"
                                 "socket://HOST:PORT where it is set up on the server.\n"
                                 "Picking a COM port sends there again."),
                  QLineEdit::Normal, url.isEmpty() ? QStringLiteral("rfc2217://") : url, &ok)
                  .trimmed();
        if (!ok)
            return;
        QString error;
        if (const std::optional<NetworkAddress> address = ParseNetworkAddress(url, error)) {
            SerialPort.SetNetworkTarget(address->Url());
            ShowSendTarget();
            return;
        }
        messages_.ShowMessage(
            (QStringLiteral("Not a serial server's port: ") + error + '.').toStdWString());
    }
}

// A serial server's port shows in the port list without being one of its
// entries: as the text of a list with nothing picked, its tooltip and its
// description.
void Dlg::ShowSendTarget()
{
    const QString url = SerialPort.NetworkTarget();
    {
        const QSignalBlocker blocker(PortList);
        PortList->setPlaceholderText(url);
        PortList->setCurrentIndex(url.isEmpty() ? configuration_.portList.Selection() : -1);
    }
    const QString about =
        url.isEmpty() ? QString()
                      : QStringLiteral("Sends to the serial server's port %1; pick a COM port to "
                                       "send there instead.")
                            .arg(url);
    PortList->setToolTip(about);
    PortList->setAccessibleDescription(about);
    QAccessibleValueChangeEvent changed(PortList, url.isEmpty() ? PortList->currentText() : url);
    QAccessible::updateAccessibility(&changed);
}

void Dlg::OnCbnSelchangeModel()
{
    configuration_.ApplyControllerLayout();
}

void Dlg::OnCbnSelchangeOutputController()
{
    configuration_.CouplePairsFromController();
}

void Dlg::OnCbnSelchangeOutputZone()
{
    configuration_.CouplePairsFromZone();
}

void Dlg::OnCbnSelchangeControllerConfiguration()
{
    configuration_.ApplyControllerLayout();
}

bool Dlg::IsOwnInput(QObject* watched, const QEvent* event) const
{
    // A shortcut is no input event of its own, but acts on one.
    if (!event->isInputEvent() && event->type() != QEvent::Shortcut)
        return false;
    // Message boxes shown during the send are other windows and take input.
    if (auto* widget = qobject_cast<QWidget*>(watched))
        return widget->window() == this;
    if (auto* window = qobject_cast<QWindow*>(watched))
        return window == windowHandle();
    return false;
}

bool Dlg::eventFilter(QObject* watched, QEvent* event)
{
    if (Sending() && IsOwnInput(watched, event))
        return true;
    if (watched == PortList && event->type() == QEvent::ToolTip &&
        SerialPort.NetworkTarget().isEmpty())
        PortList->setToolTip(PortInventoryText(PortInventory(SerialPort.Resolver()), PortCount));
    return QDialog::eventFilter(watched, event);
}

void Dlg::closeEvent(QCloseEvent* event)
{
    if (Sending()) {
        closeRequested_ = true; // honoured once the send is over
        busy_->MarkClosing();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Dlg::done(int result)
{
    // Only a file with unsaved changes holds the window open.
    if (!files_->MayDiscard())
        return;
    QDialog::done(result);
}

void Dlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!Sending() && !DroppedSiteFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Dlg::dragMoveEvent(QDragMoveEvent* event)
{
    if (!Sending() && !DroppedSiteFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Dlg::dropEvent(QDropEvent* event)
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
            if (!Sending())
                OpenSiteFile(path);
        },
        Qt::QueuedConnection);
}

void Dlg::TakeIcon()
{
    WindowIcon = AppIcon();
    setWindowIcon(WindowIcon);
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(WindowIcon); // for the boxes and dialogs it opens
}

void Dlg::paintEvent(QPaintEvent* event)
{
    // Decoding the icon's files was most of what start-up did beyond the
    // widgets, and no platform draws it before the window's first paint; the
    // window system takes it as well a moment later.
    if (!iconTaken_) {
        iconTaken_ = true;
        QTimer::singleShot(0, this, &Dlg::TakeIcon);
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
