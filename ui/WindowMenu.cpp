#include "CKestConfigurationToolDlg.h"

#include "CAboutDlg.h"
#include "ControlIds.h"
#include "QtText.h"

#include <QAction>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The window's menu: its commands, the keys that run them and the menus that
// show them.
namespace kest {

using Dlg = CKestConfigurationToolDlg;

// The window's menu: the system menu on Windows, the context menu elsewhere,
// with the same keys on both. A group after the first starts with a separator.
const std::array<Dlg::MenuCommand, 8> Dlg::MenuCommands = {{
    {ids::AboutCommand,
     L"&About KestConfigurationTool...",
     {},
     QKeySequence::HelpContents,
     &Dlg::OnAbout,
     0},
    {ids::NewCommand, L"&New", Qt::CTRL | Qt::Key_N, {}, &Dlg::OnFileNew, 1},
    {ids::OpenCommand, L"&Open...", Qt::CTRL | Qt::Key_O, {}, &Dlg::OnFileOpen, 1},
    {ids::SaveCommand, L"&Save", Qt::CTRL | Qt::Key_S, {}, &Dlg::OnFileSave, 1},
    {ids::SaveAsCommand,
     L"Save &As...",
     Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     {},
     &Dlg::OnFileSaveAs,
     1},
    {ids::SiteDetailsCommand, L"Site &Details\u2026", {}, {}, &Dlg::OnSiteDetails, 1},
    {ids::ExportCommand, L"&Export Routing Sheet...", Qt::CTRL | Qt::Key_P, {}, &Dlg::OnExport, 1},
    {ids::SerialServerCommand,
     L"Serial Se&rver...",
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

} // namespace kest
