/*
 * One table drives each way a command can be run here. AddMenuCommands turns every row into a
 * QAction for the menu bar and puts rows with a group into the window's own menu as well.
 * Triggered actions and, on Windows, native system menu messages both end in OnSysCommand, which
 * looks the row up again by id and calls its member handler. The Port menu is only begun here:
 * FillPortMenu adds the ports each time it opens, so AddMenuCommands has to leave that menu in the
 * shape it expects.
 */
#include "CKestConfigurationToolDlg.h"

#include "CAboutDlg.h"
#include "ControlIds.h"
#include "QtText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The window's menus: its commands, the keys that run them and the menus that
// show them.
namespace kest {

// Every command of the window. The menu bar shows them all; the window's own
// menu (the system menu on Windows, the context menu elsewhere) those with a
// group, a group after the first set off by a separator. The keys are the
// same wherever a command shows.
const std::array<CKestConfigurationToolDlg::MenuCommand, 12>
    CKestConfigurationToolDlg::MenuCommands = {{
        {ids::AboutCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "&About KestConfigurationTool..."),
         Menu::Help,
         {},
         {},
         QKeySequence::HelpContents,
         &CKestConfigurationToolDlg::OnAbout,
         0,
         false},
        {ids::NewCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "&New"),
         Menu::File,
         Qt::CTRL | Qt::Key_N,
         {},
         {},
         &CKestConfigurationToolDlg::OnFileNew,
         1,
         false},
        {ids::OpenCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "&Open..."),
         Menu::File,
         Qt::CTRL | Qt::Key_O,
         {},
         {},
         &CKestConfigurationToolDlg::OnFileOpen,
         1,
         false},
        {ids::OpenBuildingCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "Open &Building..."),
         Menu::File,
         Qt::CTRL | Qt::Key_B,
         {},
         {},
         &CKestConfigurationToolDlg::OnOpenBuilding,
         -1,
         false},
        {ids::SaveCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "&Save"),
         Menu::File,
         Qt::CTRL | Qt::Key_S,
         {},
         {},
         &CKestConfigurationToolDlg::OnFileSave,
         1,
         false},
        {ids::SaveAsCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "Save &As..."),
         Menu::File,
         Qt::CTRL | Qt::SHIFT | Qt::Key_S,
         {},
         {},
         &CKestConfigurationToolDlg::OnFileSaveAs,
         1,
         false},
        {ids::ExportCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "&Export Routing Sheet..."),
         Menu::File,
         Qt::CTRL | Qt::Key_P,
         {},
         {},
         &CKestConfigurationToolDlg::OnExport,
         1,
         true},
        {ids::SiteDetailsCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "Site &Details\u2026"),
         Menu::File,
         Qt::CTRL | Qt::Key_D,
         {},
         {},
         &CKestConfigurationToolDlg::OnSiteDetails,
         1,
         false},
        {ids::CloseCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "&Close"),
         Menu::File,
         {},
         {},
         {},
         &CKestConfigurationToolDlg::OnFileClose,
         -1,
         true},
        {ids::UndoCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "&Undo"),
         Menu::Edit,
         Qt::CTRL | Qt::Key_Z,
         {},
         {},
         &CKestConfigurationToolDlg::OnEditUndo,
         -1,
         false},
        {ids::RedoCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "&Redo"),
         Menu::Edit,
         Qt::CTRL | Qt::Key_Y,
         Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
         {},
         &CKestConfigurationToolDlg::OnEditRedo,
         -1,
         false},
        {ids::SerialServerCommand,
         QT_TRANSLATE_NOOP("kest::CKestConfigurationToolDlg", "Serial Se&rver..."),
         Menu::Port,
         Qt::CTRL | Qt::Key_K,
         {},
         {},
         &CKestConfigurationToolDlg::OnSerialServer,
         1,
         false},
    }};

// Finds a row by id with the four low bits masked off, because Windows uses those bits of a
// WM_SYSCOMMAND parameter itself: 0x0123 is looked up as 0x0120. An id with any of these bits set
// could therefore never be found. Returns null for an unknown command, which callers must check.
const CKestConfigurationToolDlg::MenuCommand*
CKestConfigurationToolDlg::MenuCommandFor(unsigned command)
{
    for (const MenuCommand& entry : MenuCommands) {
        if (entry.id == (command & 0xFFF0))
            return &entry;
    }
    return nullptr;
}

// The table holds only the source text, marked for translation under this class's name; the
// translation is looked up here, at each call, so it follows the translators installed by then.
QString CKestConfigurationToolDlg::MenuText(const MenuCommand& command)
{
    return tr(command.text);
}

namespace {

// A standard key wins over the explicit ones and yields at most its first binding on this
// platform, or none. Otherwise the set combinations come back in order, so Redo gives Ctrl+Y, then
// Ctrl+Shift+Z, and Close gives an empty list. The order matters, as the system menu shows the
// first key.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, QKeyCombination keys,
                           QKeyCombination other)
{
    // A default QKeyCombination is Key_unknown, not "no keys".
    if (standard != QKeySequence::UnknownKey)
        return QKeySequence::keyBindings(standard).mid(0, 1);
    QList<QKeySequence> all;
    for (const QKeyCombination k : {keys, other}) {
        if (k.key() != Qt::Key_unknown)
            all << QKeySequence(k);
    }
    return all;
}

} // namespace

int CKestConfigurationToolDlg::AddMenuCommands()
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // Indexed by the value of Menu, so the order here must match that enumeration.
    QMenu* menus[] = {
        menuBar_->addMenu(tr("&File")),
        menuBar_->addMenu(tr("&Edit")),
        menuBar_->addMenu(tr("&Port")),
        menuBar_->addMenu(tr("&Help")),
    };
    portMenu_ = menus[int(Menu::Port)];
#ifdef Q_OS_WIN
    // FALSE asks for this window's own modifiable copy of the system menu; winId() creates the
    // native window if there is none yet.
    HMENU menu = ::GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
#else
    // With this policy Qt builds the context menu from the window's actions(), which the loop
    // fills with addAction.
    setContextMenuPolicy(Qt::ActionsContextMenu);
#endif
    // No grouped row has -1, so the first one counts as a new group.
    int group = -1;
    for (const MenuCommand& entry : MenuCommands) {
        const QString text = MenuText(entry);
        const QList<QKeySequence> keys = KeysOf(entry.standardKeys, entry.keys, entry.otherKeys);
        // The bar and the context menu share this one action, and with it the enabled state and
        // the keys. Two actions with the same key would make the shortcut ambiguous, and neither
        // would trigger.
        auto* action = new QAction(text, this);
        action->setObjectName(QStringLiteral("command%1").arg(entry.id));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const unsigned command = entry.id;
        connect(action, &QAction::triggered, this, [this, command] { OnSysCommand(command); });
        QMenu* shownIn = menus[int(entry.menu)];
        if (entry.separatedInBar)
            shownIn->addSeparator();
        shownIn->addAction(action);
        // The stack signals only changes, so the starting state is set by hand, which fits an undo
        // stack that is still empty.
        if (entry.id == ids::UndoCommand || entry.id == ids::RedoCommand) {
            action->setEnabled(false);
            connect(&undo_,
                    entry.id == ids::UndoCommand ? &QUndoStack::canUndoChanged
                                                 : &QUndoStack::canRedoChanged,
                    action, &QAction::setEnabled);
        }
        // Skipped before group is updated, so a row for the bar alone does not split a group: Open
        // Building between Open and Save adds no separator.
        if (entry.group < 0)
            continue;
        const bool newGroup = entry.group != group;
        group = entry.group;
#ifdef Q_OS_WIN
        // The system menu's own items come first, so every group is set off.
        if (menu && newGroup)
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        // The tab sets the key apart in the menu's right column. Windows' own system commands
        // start at 0xF000, so ids have to stay below that.
        if (menu) {
            // About keeps the system menu's item text as it always was: no key.
            const QString item =
                keys.isEmpty() || entry.id == ids::AboutCommand
                    ? text
                    : text + '\t' + keys.constFirst().toString(QKeySequence::NativeText);
            ::AppendMenuW(menu, MF_STRING, entry.id, reinterpret_cast<LPCWSTR>(item.utf16()));
        }
#else
        if (newGroup && !actions().isEmpty()) {
            auto* separator = new QAction(this);
            separator->setSeparator(true);
            addAction(separator);
        }
        addAction(action);
#endif
    }
    // FillPortMenu keeps the first two entries, Serial Server and this separator, and deletes the
    // rest. Another Port row in the table would push the separator among the deleted ones.
    portMenu_->addSeparator();
    // The ports as they are when the menu opens; asking the system for
    // them at start-up would only delay the window.
    connect(portMenu_, &QMenu::aboutToShow, this, &CKestConfigurationToolDlg::FillPortMenu);
    return menuBar_->sizeHint().height();
}

#ifdef Q_OS_WIN
// Takes system menu picks that belong to a grouped row; everything else, such as moving or closing
// the window, goes on to QDialog.
bool CKestConfigurationToolDlg::nativeEvent(const QByteArray& eventType, void* message,
                                            qintptr* result)
{
    if (eventType == "windows_generic_MSG") {
        const MSG* msg = static_cast<const MSG*>(message);
        const MenuCommand* entry = MenuCommandFor(static_cast<unsigned>(msg->wParam));
        if (msg->message == WM_SYSCOMMAND && entry && entry->group >= 0) {
            OnSysCommand(static_cast<unsigned>(msg->wParam));
            *result = 0;
            // True ends the handling here, so Windows' default treatment of the command does not
            // follow.
            return true;
        }
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif

// Commands without a row are ignored silently.
void CKestConfigurationToolDlg::OnSysCommand(unsigned command)
{
    if (const MenuCommand* entry = MenuCommandFor(command))
        (this->*entry->handler)();
}

// Blocks in its own event loop until the box closes; Terminate can end it by rejecting the dialog.
void CKestConfigurationToolDlg::OnAbout()
{
    CAboutDlg about(this);
    about.exec();
}

} // namespace kest
