// The window as an installer on site uses it: its menu bar and keys, the
// question before work is lost, Undo and Redo, the line a send leaves, Site
// Details on a small screen and the port list's facts, all driven with the
// mouse and the keys and read back as a user or a screen reader reads them.

#include "PtyPeer.h"
#include "QtText.h"
#include "SiteFile.h"
#include "Watch.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

using namespace kest;
using namespace std::chrono_literals;

namespace {

QMessageBox* Question()
{
    auto* box = ModalInFront<QMessageBox>();
    return box && box->button(QMessageBox::Discard) ? box : nullptr;
}

// The window, active as after a user's click, so that its keys reach it.
void Activate(Window& w)
{
    w.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    // On X the focus comes back from a closed list's popup when the server
    // says so, and until then the keys go to the popup's window.
    QTRY_COMPARE(QGuiApplication::focusWindow(), w.dialog.windowHandle());
}

QString ShownTitle(const Window& w)
{
    return w.dialog.windowHandle()->title();
}

// Names and roles of an interface's children.
QStringList ChildNames(QAccessibleInterface* parent)
{
    QStringList names;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

// Each item of `menu` as "text keys", "-" for a separator.
QStringList ItemsOf(const QMenu* menu)
{
    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + ' ' + action->shortcut().toString());
    return items;
}

// Types `text` into Site Details' field `name` and presses Enter.
void TypeDetail(const QString& name, const QString& text)
{
    QWidget* dialog = ModalInFront();
    auto* field = dialog->findChild<QLineEdit*>(name);
    QVERIFY2(field, qPrintable(name));
    ClickAt(field);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(dialog->windowHandle(), c.toLatin1());
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
}

// Gives Source 1 a label through Ctrl+D, as a user does.
void LabelSourceOne(Window& w, const QString& label)
{
    bool done = false;
    Watch watch1([] { return ModalInFront() != nullptr; },
                 [&done, label] {
                     TypeDetail("sourceLabel1", label);
                     done = true;
                 });
    Activate(w);
    QTest::keyClick(w.dialog.windowHandle(), Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY(done);
}

} // namespace

class WindowMenusTest : public QObject {
    Q_OBJECT

private slots:
    // The menu bar as a screen reader finds it: first in the window, its four
    // menus by name; Alt and the mnemonic open one with its items and keys.
    void menuBarIsReadAndOpensByItsMnemonics()
    {
        Window w;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w.dialog);
        QAccessibleInterface* bar = window->child(0);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::MenuBar);
        QCOMPARE(ChildNames(bar), QStringList({"File", "Edit", "Port", "Help"}));

        Activate(w);
        QStringList file;
        Watch watch2(
            [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
            [&file] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                file = ItemsOf(menu);
                QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
            });
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(
            file, QStringList({"&New Ctrl+N", "&Open... Ctrl+O", "Open &Building... Ctrl+B",
                               "&Save Ctrl+S", "Save &As... Ctrl+Shift+S", "-",
                               "&Export Routing Sheet... Ctrl+P", "Site &Details\u2026 Ctrl+D",
                               "-", "&Close "}));
        QStringList edit;
        Watch watch3(
            [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
            [&edit] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                edit = ItemsOf(menu);
                QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
            });
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(edit, QStringList({"&Undo Ctrl+Z", "&Redo Ctrl+Y"}));
        QCOMPARE(w.dialog.findChild<QAction*>("command176")->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        // Escape closes the menu, not the window.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(w.dialog.isVisible());
    }

    // Each command's key opens what its menu item opens.
    void keysOpenTheirCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("opens"); // the dialog's title
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << "Open Site File";
        QTest::newRow("Ctrl+Shift+S")
            << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Save Site File";
        QTest::newRow("Ctrl+S, no file yet")
            << int(Qt::Key_S) << int(Qt::ControlModifier) << "Save Site File";
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier)
                                << "Export Routing Sheet";
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier) << "Site Details";
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << int(Qt::ControlModifier) << "Serial Server";
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "About Kest Configuration Tool";
    }

    void keysOpenTheirCommands()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, opens);
        Window w;
        const QStringList before = w.Snapshot();
        QString title;
        Watch watch4([] { return ModalInFront() != nullptr; },
                     [&title] {
                         QWidget* dialog = ModalInFront();
                         title = dialog->windowTitle();
                         QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
                     });
        Activate(w);
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(title, opens);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.dialog.isVisible());
        QCOMPARE(w.Snapshot(), before);
    }

    // The same command picked with the mouse from the menu bar.
    void menuBarItemRunsItsCommand()
    {
        Window w;
        auto* bar = w.dialog.findChild<QMenuBar*>();
        QAction* help = bar->actions().value(3);
        QVERIFY(help);
        QString title;
        Watch watch5(
            [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
            [&title] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                When([] { return ModalInFront() != nullptr; },
                     [&title] {
                         title = ModalInFront()->windowTitle();
                         ModalInFront()->close();
                     });
                ClickAt(menu, Qt::LeftButton,
                        menu->actionGeometry(menu->actions().value(0)).center());
            });
        QTest::mouseClick(w.dialog.windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(&w.dialog, bar->actionGeometry(help).center()));
        QTRY_COMPARE(title, "About Kest Configuration Tool");
    }

    // Enter, Escape, Close and the close box close the window at once while
    // it holds nothing that would be lost; otherwise they ask, Save first.
    void noWorkLostByAKey_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("by");
        QTest::addColumn<bool>("asks");
        const QStringList ways = {"Enter", "Escape", "Close", "close box"};
        for (const QString& by : ways) {
            QTest::addRow("nothing changed, %s", qPrintable(by)) << "none" << by << false;
            QTest::addRow("a row, %s", qPrintable(by)) << "row" << by << true;
            QTest::addRow("a label, %s", qPrintable(by)) << "label" << by << true;
        }
        QTest::newRow("a row, sent") << "row sent"
                                     << "Enter" << false;
        QTest::newRow("a label, sent") << "label sent"
                                       << "Escape" << true;
        QTest::newRow("a row, undone") << "row undone"
                                       << "Enter" << false;
    }

    void noWorkLostByAKey()
    {
        QFETCH(QString, work);
        QFETCH(QString, by);
        QFETCH(bool, asks);
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        if (work.startsWith("row"))
            QVERIFY(PickWithMouse(w.Source(2), 5));
        if (work.startsWith("label"))
            LabelSourceOne(w, "Kitchen");
        if (work.endsWith("sent")) {
            w.Send();
            QVERIFY(peer.WaitFor(22 * 23, 2s));
        }
        if (work.endsWith("undone")) {
            // On a real X server the picked list's popup may still be
            // closing, and would take the key.
            QTRY_VERIFY(!QApplication::activePopupWidget());
            Activate(w);
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(ShownTitle(w), work == "none" || work.endsWith("undone")
                                    ? QString("Kest Configuration Tool")
                                    : QString("Kest Configuration Tool*"));

        bool asked = false;
        QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
        Watch watch7([] { return Question() != nullptr; },
                     [&] {
                         asked = true;
                         byDefault = Question()->standardButton(Question()->defaultButton());
                         ClickAt(Question()->button(QMessageBox::Cancel));
                     });
        Activate(w);
        if (by == "Enter")
            KeyAt(w.Combo(ids::Model), Qt::Key_Return);
        else if (by == "Escape")
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Escape);
        else if (by == "Close")
            ClickAt(w.Button(ids::Ok));
        else
            w.dialog.close(); // what the window system's close box sends
        if (!asks) {
            QTRY_VERIFY(!w.dialog.isVisible());
            QVERIFY(!asked);
            return;
        }
        QTRY_VERIFY(asked);
        QCOMPARE(byDefault, QMessageBox::Save);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.dialog.isVisible()); // Cancel kept it, and the work
        if (work.startsWith("row"))
            QCOMPARE(w.Source(2)->currentText(), "5");
    }

    // A preset pick that reset every row is one step back; Redo makes it
    // again; a send after the Undo writes the start's frames byte for byte.
    void undoTakesBackAPresetPick()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        const QStringList start = w.Snapshot();
        QVERIFY(PickWithMouse(w.Source(3), 9));
        const QStringList edited = w.Snapshot();
        QVERIFY(PickWithMouse(w.Combo(ids::ControllerConfiguration), 4)); // Stand-Alone
        const QStringList standAlone = w.Snapshot();
        QVERIFY(standAlone != edited);

        Activate(w);
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Snapshot(), edited);
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Snapshot(), standAlone);
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.Snapshot(), standAlone); // nothing more to redo
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Snapshot(), start);
        QVERIFY(!w.dialog.findChild<QAction*>("command160")->isEnabled()); // Undo

        w.Send();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received(), AllFrames());
    }

    // A label typed in Site Details is one step too, and comes back by Redo.
    void undoTakesBackALabel()
    {
        Window w;
        LabelSourceOne(w, "Kitchen");
        QCOMPARE(w.Source(1)->toolTip(), "Kitchen");
        Activate(w);
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Source(1)->toolTip(), QString());
        QCOMPARE(ShownTitle(w), "Kest Configuration Tool");
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Source(1)->toolTip(), "Kitchen");
    }

    // After a good send a quiet line says what went where, a notification
    // that shows for a screen reader; the next change takes it away.
    void sendLineSaysWhatWentWhere()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[3] = peer.Path();
        QVERIFY(PickWithMouse(w.Combo(ids::ComPort), 2));
        int boxes = 0;
        Watch watch8([] { return ModalInFront() != nullptr; }, [&boxes] { ++boxes; });
        w.Send();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received(), AllFrames());
        auto* line = w.dialog.findChild<QLabel*>("sendLine");
        QTRY_VERIFY(line->isVisible());
        const QRegularExpression said("^Sent to COM3 \\(" +
                                      QRegularExpression::escape(peer.Path()) +
                                      "\\) at \\d\\d:\\d\\d: 22 of 22 frames\\.$");
        QVERIFY2(said.match(line->text()).hasMatch(), qPrintable(line->text()));
        QVERIFY(!w.Progress()->isVisible());
        QTest::qWait(50);
        QCOMPARE(boxes, 0); // no box

        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(line);
        QCOMPARE(shown->role(), QAccessible::Notification);
        QCOMPARE(shown->text(QAccessible::Name), line->text());
        QVERIFY(
            ChildNames(QAccessible::queryAccessibleInterface(&w.dialog)).contains(line->text()));
        QVERIFY(!shown->state().invisible);

        // The next change, from the keyboard.
        Activate(w);
        KeyAt(w.Source(1), Qt::Key_Down);
        QCOMPARE(w.Source(1)->currentText(), "2");
        QVERIFY(!line->isVisible());
    }

    // Site Details with 48 named zones fits the screen: the rows scroll, OK
    // and Cancel stay in view, and Tab brings each field into view.
    void siteDetailsFitsTheScreen()
    {
        Window w;
        // Six controllers' eight zones named, in a file opened in the window.
        ConfigurationModel start;
        start.InitConfigurationModel();
        Site site = SiteFromModel(start);
        for (int c = 1; c <= 6; ++c) {
            for (int z = 1; z <= 8; ++z)
                site.zoneLabels[{c, z}] = "Zone " + std::to_string(c) + "." + std::to_string(z);
        }
        QTemporaryDir dir; // of its own: another user's run may have left a file in /tmp
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("kest-48-zones.kest");
        QVERIFY(SaveSiteText(FileSystemPath(path), SiteText(site)).empty());
        w.dialog.OpenSiteFile(path);
        QCOMPARE(ShownTitle(w), "kest-48-zones.kest - Kest Configuration Tool");
        bool fits = false, okShows = false, lastShows = false;
        Watch watch9([] { return ModalInFront() != nullptr; },
                     [&] {
                         QWidget* dialog = ModalInFront();
                         const QRect area = dialog->screen()->availableGeometry();
                         fits = area.contains(dialog->frameGeometry());
                         auto* buttons = dialog->findChild<QDialogButtonBox*>();
                         QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
                         okShows = ok->isVisible() &&
                                   area.contains(QRect(ok->mapToGlobal(QPoint()), ok->size()));
                         QLineEdit* last = nullptr;
                         for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
                             if (field->objectName().startsWith("zoneLabel"))
                                 last = field;
                         }
                         QWidget* focus = QApplication::focusWidget();
                         for (int tabs = 0; tabs < 100 && focus != last; ++tabs) {
                             QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
                             focus = QApplication::focusWidget();
                         }
                         auto* scroll = dialog->findChild<QScrollArea*>("siteDetailsRows");
                         const QRect seen(scroll->viewport()->mapToGlobal(QPoint()),
                                          scroll->viewport()->size());
                         lastShows = focus == last &&
                                     seen.contains(last->mapToGlobal(last->rect().center()));
                         ClickAt(ok);
                     });
        Activate(w);
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(fits);
        QVERIFY(okShows);
        QVERIFY(lastShows);
    }

    // The opened port list says what is behind each port, as it is each
    // time it opens; the closed list shows the port's name alone.
    void openedPortListSaysWhatIsBehindEachPort()
    {
        PtyPeer peer;
        Window w;
        QComboBox* ports = w.Combo(ids::ComPort);
        w.ports->devices[3] = peer.Path();
        QVERIFY(OpenWithMouse(ports));
        const auto entry = [ports](int row) { return ports->view()->model()->index(row, 0); };
        QCOMPARE(entry(2).data(Qt::AccessibleTextRole).toString(), "COM3, " + peer.Path());
        QCOMPARE(entry(0).data(Qt::AccessibleTextRole).toString(), "COM1, no device");
        QTest::keyClick(ports->view()->window()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!ports->view()->isVisible());
        QCOMPARE(ports->currentText(), "COM1");

        w.ports->devices.remove(3);
        w.ports->devices[1] = peer.Path();
        QVERIFY(PickWithMouse(ports, 2));
        QCOMPARE(ports->currentText(), "COM3");
        QCOMPARE(entry(2).data(Qt::AccessibleTextRole).toString(), "COM3, no device");
        QCOMPARE(entry(0).data(Qt::AccessibleTextRole).toString(), "COM1, " + peer.Path());
    }
};

QTEST_MAIN(WindowMenusTest)
#include "tst_window_menus.moc"
