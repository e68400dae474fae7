/*
 * Drives the real main dialog with mouse, keyboard, wheel and system events and checks what its
 * controls then show, where they lie and what a screen reader is told. Most tests build a fresh
 * Window, act on it through the fixture's helpers and compare snapshots, which hold one text per
 * list in the order of AllLists. Slots ending in _data supply the rows for the slot of the same
 * name. Where an action opens a modal box or a menu, the reaction is registered before the action,
 * because the box may keep control until it is closed. The font tests build the dialog directly,
 * as the application font has to be changed before the dialog is constructed.
 */
#include "CAboutDlg.h"
#include "CKestConfigurationToolDlg.h"
#include "ControlIds.h"
#include "DialogUnits.h"
#include "MinimisedIcon.h"
#include "NumberEntries.h"
#include "WindowFixture.h"
#include "WindowSystemEvents.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionComboBox>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace kest;
using namespace std::chrono_literals;

// One object runs all the slots and has no fields, so edits to the lists vanish with the window on
// each test's stack. The application font is different: it belongs to the whole process and
// outlives a test.
class MainDialogTest : public QObject {
    Q_OBJECT

private slots:
    void startState()
    {
        Window w;
        QCOMPARE(w.dialog.windowTitle(), "Kest Configuration Tool");
        const Qt::WindowFlags flags = w.dialog.windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(w.dialog.minimumSize(), w.dialog.maximumSize());

        QStringList ports;
        for (int i = 1; i <= 12; ++i)
            ports << QString("COM%1").arg(i);
        QCOMPARE(Items(w.Combo(ids::ComPort)), ports);
        QCOMPARE(w.Combo(ids::ComPort)->currentText(), "COM1");
        QCOMPARE(Items(w.Combo(ids::Model)), QStringList({"Kest-4", "Kest-8"}));
        QCOMPARE(w.Combo(ids::Model)->currentText(), "Kest-8");
        QCOMPARE(w.Combo(ids::ControllerConfiguration)->count(), 5);
        QCOMPARE(w.Combo(ids::ControllerConfiguration)->currentText(), "8 Sources, 8 Zones");
        // The start configuration has eight sources, so rows 1 to 8 show their own number, while
        // rows 9 to 12 are disabled and show "None". The disabled lists still hold the full set of
        // entries.
        for (int r = 1; r <= 12; ++r) {
            QCOMPARE(Items(w.Source(r)), NumberEntries(8));
            QCOMPARE(w.Source(r)->currentText(), r <= 8 ? QString::number(r) : "None");
            QCOMPARE(w.Source(r)->isEnabled(), r <= 8);
        }
        // Eight zones fit on one controller, so each output starts on controller 1 with the zone
        // of its own number.
        for (int r = 1; r <= 8; ++r) {
            QCOMPARE(Items(w.Controller(r)), NumberEntries(6));
            QCOMPARE(Items(w.Zone(r)), NumberEntries(8));
            QCOMPARE(w.Controller(r)->currentText(), "1");
            QCOMPARE(w.Zone(r)->currentText(), QString::number(r));
            QVERIFY(w.Controller(r)->isEnabled() && w.Zone(r)->isEnabled());
        }
        QVERIFY(!w.Progress()->isVisible());
        // Other tests count their Tab presses from this button, so they depend on it having the
        // focus at the start.
        QCOMPARE(QApplication::focusWidget(), w.Button(ids::Ok));
        QVERIFY(w.Button(ids::Ok)->isDefault());
        QCOMPARE(w.Button(ids::Send)->text(), "Send Confiuration to Kest");

        // Each row label is its list's buddy, so the list is announced by it.
        const auto buddyText = [&w](QWidget* list) {
            for (QLabel* label : w.dialog.findChildren<QLabel*>()) {
                if (label->buddy() == list)
                    return label->text();
            }
            // A list without a label yields an empty text, which fails the comparisons below.
            return QString();
        };
        QCOMPARE(buddyText(w.Source(3)), "Source 3:");
        QCOMPARE(buddyText(w.Controller(5)), "Kest Output 5:");

        // The icon, from title-bar size up, a moment after the first paint;
        // the boxes and dialogs the window opens have it too.
        QTRY_VERIFY(!w.dialog.windowIcon().isNull());
        const QList<QSize> sizes = w.dialog.windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(64, 64)));
        // Icons have no equality operator, so the list of sizes stands in for comparing the two
        // icons.
        QCOMPARE(QGuiApplication::windowIcon().availableSizes(), sizes);
    }

    void layoutChangesResetEveryRow_data()
    {
        // A row names a layout list by its control id and the index of the entry to pick in it.
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("entry");
        QTest::newRow("model to Kest-4") << ids::Model << 0;
        QTest::newRow("configuration to 6 Sources") << ids::ControllerConfiguration << 3;
        QTest::newRow("configuration to Stand-Alone") << ids::ControllerConfiguration << 4;
        // Same source and zone counts: the edits still go.
        QTest::newRow("configuration picked again") << ids::ControllerConfiguration << 1;
    }

    void layoutChangesResetEveryRow()
    {
        QFETCH(int, list);
        QFETCH(int, entry);
        // The reference window gets the layout pick alone. The second window is edited first and
        // then gets the same pick, so equal snapshots mean that no edit survived it.
        Window reference;
        QVERIFY(PickWithMouse(reference.Combo(list), entry));

        Window w;
        // One edit of each kind: source 2 goes to "7", zone 4 to "None", which takes its
        // controller along, and controller 6 to "3".
        QVERIFY(PickWithMouse(w.Source(2), 7));
        QVERIFY(PickWithMouse(w.Zone(4), 0));
        QVERIFY(PickWithMouse(w.Controller(6), 3));
        // Without this check the test would also pass if the edits had never taken effect.
        QVERIFY(w.Snapshot() != reference.Snapshot());
        QVERIFY(PickWithMouse(w.Combo(list), entry));
        QCOMPARE(w.Snapshot(), reference.Snapshot());
    }

    void sixZoneConfigurationRebuildsZoneLists()
    {
        Window w;
        // Six zones per controller make the later outputs spill over to the next one. Output 8
        // gets controller (8 - 1) / 6 + 1 = 2 and zone (8 - 1) % 6 + 1 = 2; output 7 is the first
        // one on controller 2.
        QVERIFY(PickWithMouse(w.Combo(ids::ControllerConfiguration), 2));
        for (int r = 1; r <= 8; ++r)
            QCOMPARE(Items(w.Zone(r)), NumberEntries(6));
        QCOMPARE(w.Controller(7)->currentText(), "2");
        QCOMPARE(w.Zone(8)->currentText(), "2");
        // Source 8 is switched off here but keeps its number, unlike sources 9 to 12 at the start,
        // which show "None".
        QVERIFY(!w.Source(8)->isEnabled());
        QCOMPARE(w.Source(8)->currentText(), "8");
        // Going back to an eight-zone configuration must lengthen the zone lists again, so the
        // entries are rebuilt on each change and not only cut down.
        QVERIFY(PickWithMouse(w.Combo(ids::ControllerConfiguration), 0));
        QCOMPARE(Items(w.Zone(1)), NumberEntries(8));
    }

    void noneCouplesControllerAndZone_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("zone");
        // Eight rows picked from either side give 16 cases, so a handler wired to the wrong row or
        // in one direction only is caught.
        for (int r = 1; r <= 8; ++r) {
            QTest::addRow("zone of row %d", r) << r << true;
            QTest::addRow("controller of row %d", r) << r << false;
        }
    }

    void noneCouplesControllerAndZone()
    {
        QFETCH(int, row);
        QFETCH(bool, zone);
        Window w;
        QComboBox* picked = zone ? w.Zone(row) : w.Controller(row);
        QComboBox* other = zone ? w.Controller(row) : w.Zone(row);
        // Another entry than "None" changes nothing else.
        QStringList before = w.Snapshot();
        // Entry 0 is "None", so entry 3 is the number 3. For the zone of row 3 that is the entry
        // already shown, and picking it again must change nothing either.
        QVERIFY(PickWithMouse(picked, 3));
        // The picked list is allowed to differ, so its new text is copied into the old snapshot;
        // any other difference still fails.
        before[w.AllLists().indexOf(picked)] = w.Snapshot()[w.AllLists().indexOf(picked)];
        QCOMPARE(w.Snapshot(), before);

        QVERIFY(PickWithMouse(picked, 0));
        QCOMPARE(other->currentText(), "None");
        QCOMPARE(picked->currentText(), "None");
    }

    void couplingSweepsEveryRowOnTheNextPick()
    {
        // The coupling runs from the list that was picked to its partner. A controller pick can
        // therefore leave a row half set, with controller 4 beside zone "None", until a zone pick
        // goes through the rows again.
        Window w;
        QVERIFY(PickWithMouse(w.Zone(2), 0));       // row 2: None / None
        QVERIFY(PickWithMouse(w.Controller(2), 4)); // controller back, zone stays None
        QCOMPARE(w.Zone(2)->currentText(), "None");
        QVERIFY(PickWithMouse(w.Zone(7), 2)); // any zone pick sweeps all rows
        QCOMPARE(w.Controller(2)->currentText(), "None");
        // Row 7 has a real zone, so the sweep leaves its controller alone.
        QCOMPARE(w.Controller(7)->currentText(), "1");
    }

    void sourcePickChangesNothingElse()
    {
        Window w;
        // Source lists have no partner: setting one to "None" must leave the other sources and the
        // outputs as they were.
        QStringList expected = w.Snapshot();
        QVERIFY(PickWithMouse(w.Source(3), 0));
        const int at = w.AllLists().indexOf(w.Source(3));
        // Proves that the pick changed the list before its new text is taken over into the
        // expected snapshot.
        QVERIFY(expected[at] != w.Snapshot()[at]);
        expected[at] = w.Snapshot()[at];
        QCOMPARE(w.Snapshot(), expected);
        QCOMPARE(w.Source(3)->currentText(), "None");
    }

    void keyboardPickIsAPickToo()
    {
        Window w;
        // Home moves a closed list to its first entry without opening it. The controller must
        // follow as it does after a mouse pick, so the coupling cannot hang on the popup.
        KeyAt(w.Zone(5), Qt::Key_Home); // "None"
        QCOMPARE(w.Zone(5)->currentText(), "None");
        QCOMPARE(w.Controller(5)->currentText(), "None");
    }

    // The wheel changes a list only while it has the keyboard focus: turned
    // while the pointer merely passes over a list, it changes nothing and
    // gives no focus; on the focused list it is a pick like any other.
    void wheelChangesOnlyTheFocusedList_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("tabs"); // from "Close" to the list
        // From "Close", the stops are Send, Com Port and then Kest Model, which makes three.
        QTest::newRow("Kest Model") << ids::Model << 3;
        // The first controller is stop 4, the eight controllers take stops 4 to 11 and the first
        // zone is stop 12, so the zone of output 2 is stop 13.
        QTest::newRow("Kest Output 2 zone") << ids::OutputZoneLists[1] << 4 + 8 + 1;
    }

    void wheelChangesOnlyTheFocusedList()
    {
        QFETCH(int, control);
        QFETCH(int, tabs);
        Window w;
        QWindow* window = w.dialog.windowHandle();
        QComboBox* list = w.Combo(control);
        const QStringList before = w.Snapshot();
        // The wheel event goes to the window at the list's position and not straight to the list,
        // so Qt's own delivery decides who gets it.
        WheelAt(window, InWindow(list), 1);
        QCOMPARE(w.Snapshot(), before);
        QVERIFY(!list->hasFocus());

        // The focus is moved by Tab because a click would open the list.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(list->hasFocus());
        const int index = list->currentIndex();
        WheelAt(window, InWindow(list), 1); // up: the entry above
        QCOMPARE(list->currentIndex(), index - 1);
        // The model goes from entry 1 to entry 0. The disabled controller 5 shows that the wheel
        // also applied the new model's layout and did not merely change the text.
        if (control == ids::Model) {
            QCOMPARE(list->currentText(), "Kest-4");
            QVERIFY(!w.Controller(5)->isEnabled()); // the layout of the new model
        } else {
            // Zone 2 steps from "2" to "1". That is not "None", so the controller beside it keeps
            // its "1".
            QCOMPARE(list->currentText(), "1");
            QCOMPARE(w.Controller(2)->currentText(), "1");
        }
    }

    void tabOrder()
    {
        Window w;
        // Tab skips disabled lists, so sources 9 to 12 have to be enabled before they can appear
        // in the order.
        QVERIFY(PickWithMouse(w.Combo(ids::ControllerConfiguration), 0)); // all rows enabled
        // The pick above moved the focus, so it is put back on the button where the expected order
        // begins.
        w.Button(ids::Ok)->setFocus();
        QList<QWidget*> expected{w.Button(ids::Ok), w.Button(ids::Send), w.Combo(ids::ComPort),
                                 w.Combo(ids::Model)};
        for (int r = 1; r <= 8; ++r)
            expected << w.Controller(r);
        for (int r = 1; r <= 8; ++r)
            expected << w.Zone(r);
        for (int r = 1; r <= 12; ++r)
            expected << w.Source(r);
        // The first button is expected once more at the end, which proves that the order closes
        // into a ring.
        expected << w.Combo(ids::ControllerConfiguration) << w.Button(ids::Ok);
        QList<QWidget*> visited{QApplication::focusWidget()};
        // The starting widget is already in the list, so there is one key press fewer than
        // entries: 33 presses for 34 stops.
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
    }

    void enterAndEscapeEndTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        // A closed list that cannot be edited does not use Enter itself, so the key reaches the
        // dialog and triggers its default button.
        QTest::newRow("Enter on a closed list") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void enterAndEscapeEndTheWindow()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        Window w;
        KeyAt(w.Combo(ids::Model), Qt::Key(key));
        // The result is read after the window has closed, and the two keys must leave different
        // results behind.
        QVERIFY(!w.dialog.isVisible());
        QCOMPARE(w.dialog.result(), result);
    }

    void closeButtonEndsTheWindow()
    {
        Window w;
        ClickAt(w.Button(ids::Ok));
        QVERIFY(!w.dialog.isVisible());
        QCOMPARE(w.dialog.result(), int(QDialog::Accepted));
    }

    void aboutBox_data()
    {
        QTest::addColumn<QString>("openBy");
        QTest::addColumn<QString>("closeBy");
#ifdef Q_OS_WIN
        // Windows has the item in the window's system menu only.
        for (const char* close : {"OK", "Enter", "Escape", "close"})
            QTest::addRow("system menu, %s", close) << "system menu" << close;
#else
        QTest::newRow("F1, OK") << "F1"
                                << "OK";
        QTest::newRow("F1, Enter") << "F1"
                                   << "Enter";
        QTest::newRow("F1, Escape") << "F1"
                                    << "Escape";
        QTest::newRow("context menu, close box") << "menu"
                                                 << "close";
#endif
    }

    void aboutBox()
    {
        QFETCH(QString, openBy);
        QFETCH(QString, closeBy);
        Window w;
        // The edit makes the lists differ from the start state, so a reset caused by opening or
        // closing the box would show in the comparison at the end.
        QVERIFY(PickWithMouse(w.Source(1), 5));
        const QStringList before = w.Snapshot();

        QString title, text;
        bool okIsDefault = false, hadIcon = false;
        // The reaction reads what it needs while the box exists and stores it in the locals above,
        // which it holds by reference. They are checked only after the box has gone.
        When([] { return ModalInFront<CAboutDlg>(); },
             [&] {
                 auto* about = ModalInFront<CAboutDlg>();
                 title = about->windowTitle();
                 // The text and the icon may sit in different labels, so each label is asked for
                 // both. Empty labels are skipped so that they do not wipe out the text.
                 for (QLabel* label : about->findChildren<QLabel*>()) {
                     if (!label->text().isEmpty())
                         text = label->text();
                     hadIcon = hadIcon || !label->pixmap().isNull();
                 }
                 auto* ok = about->findChild<QPushButton*>();
                 okIsDefault = ok->isDefault() && ok->text() == "OK";
                 if (closeBy == "OK")
                     ClickAt(ok);
                 else if (closeBy == "Enter")
                     QTest::keyClick(about->windowHandle(), Qt::Key_Return);
                 else if (closeBy == "Escape")
                     QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
                 else
                     about->close();
             });
        if (openBy == "system menu") {
#ifdef Q_OS_WIN
            // What the system sends when the user picks the item.
            const auto window = reinterpret_cast<HWND>(w.dialog.winId());
            wchar_t item[64] = {};
            QVERIFY(::GetMenuStringW(::GetSystemMenu(window, FALSE), ids::AboutCommand, item, 64,
                                     MF_BYCOMMAND) > 0);
            QCOMPARE(QString::fromWCharArray(item), "&About KestConfigurationTool...");
            // Posting returns at once and leaves the message to the event loop. Sending it would
            // keep the test inside the call for as long as the modal box is open.
            QVERIFY(::PostMessageW(window, WM_SYSCOMMAND, ids::AboutCommand, 0));
#endif
        } else if (openBy == "F1") {
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_F1);
        } else {
            // Two reactions are now waiting: this one clicks the menu item, and the one registered
            // earlier then closes the box which that click opens.
            When([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                 [] {
                     auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                     QAction* about = menu->actions().value(0);
                     // A failed check in here leaves only this function. The box then never opens,
                     // and the wait for the title below runs out.
                     QVERIFY(about && about->text() == "&About KestConfigurationTool...");
                     ClickAt(menu, Qt::LeftButton, menu->actionGeometry(about).center());
                 });
            // Through the window, as the platform delivers a right-click.
            QTest::mouseClick(w.dialog.windowHandle(), Qt::RightButton, {}, QPoint(5, 5));
        }
        // The title is filled in by the reaction, so waiting for it means waiting until the box
        // has been seen. The next wait lets it close before the remaining values are checked.
        QTRY_COMPARE(title, QString("About Kest Configuration Tool"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(text, "Kest Configuration Tool Version 2.00.00");
        QVERIFY(okIsDefault);
        QVERIFY(hadIcon);
        QVERIFY(w.dialog.isVisible());
        QCOMPARE(w.Snapshot(), before);
    }

#ifdef Q_OS_WIN
    // The site file items follow About in the system menu, with their keys.
    void fileItemsInTheSystemMenu()
    {
        Window w;
        // FALSE asks for the window's own copy of the system menu as it is; TRUE would reset it
        // and throw the added items away.
        const HMENU menu = ::GetSystemMenu(reinterpret_cast<HWND>(w.dialog.winId()), FALSE);
        // The tab character separates the item's name from the shortcut shown at the right edge of
        // the menu.
        const QList<QPair<unsigned, QString>> items = {
            {ids::NewCommand, "&New\tCtrl+N"},
            {ids::OpenCommand, "&Open...\tCtrl+O"},
            {ids::SaveCommand, "&Save\tCtrl+S"},
            {ids::SaveAsCommand, "Save &As...\tCtrl+Shift+S"},
            {ids::ExportCommand, "&Export Routing Sheet...\tCtrl+P"},
            {ids::SiteDetailsCommand, "Site &Details\u2026\tCtrl+D"},
            {ids::SerialServerCommand, "Serial Se&rver...\tCtrl+K"},
        };
        const int count = ::GetMenuItemCount(menu);
        // The seven items must be the last ones in the menu. If it had 12 entries, they would
        // start at index 5 and About would be at index 3, with one entry between them.
        const int first = count - int(items.size());
        // Keeps the index of About, two places earlier, from going below zero.
        QVERIFY(first >= 2);
        QCOMPARE(::GetMenuItemID(menu, first - 2), UINT(ids::AboutCommand));
        for (int i = 0; i < items.size(); ++i) {
            wchar_t text[64] = {};
            QVERIFY(::GetMenuStringW(menu, items[i].first, text, 64, MF_BYCOMMAND) > 0);
            QCOMPARE(QString::fromWCharArray(text), items[i].second);
            QCOMPARE(::GetMenuItemID(menu, first + i), UINT(items[i].first));
        }
        QCOMPARE(w.dialog.windowTitle(), "Kest Configuration Tool");
    }

#endif
    void portTooltipNamesTheDevicesAsTheyAreNow()
    {
        Window w;
        QComboBox* ports = w.Combo(ids::ComPort);
        // The tooltip event is sent before the text is read, because the text is brought up to
        // date when the user hovers and not when the window opens.
        const auto tooltip = [ports] {
            QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), ports->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(ports, &hover);
            return ports->toolTip();
        };
        // The key is the port number, so 1 stands for COM1. The map is changed after the window
        // was built, as it is when a device is plugged in later.
        w.ports->devices[1] = "/dev/ttyUSB0";
        QString text = tooltip();
        QVERIFY2(text.contains("COM1 is /dev/ttyUSB0") && text.contains("COM2: no device") &&
                     text.contains("COM12: no device"),
                 qPrintable(text));
        w.ports->devices[2] = "/dev/ttyACM0"; // plugged in while the window is open
        text = tooltip();
        QVERIFY2(text.contains("COM2 is /dev/ttyACM0"), qPrintable(text));
        // The device shows up in the tooltip only; the list entry keeps its plain port name.
        QCOMPARE(ports->itemText(1), "COM2");
    }

    // Every control a user can click takes the click at its place in the
    // window, whatever frames are stacked above it.
    void clickReachesEveryControl_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<bool>("takesIt");
        QTest::newRow("Com Port") << ids::ComPort << true;
        QTest::newRow("Kest Model") << ids::Model << true;
        QTest::newRow("Controller Configuration") << ids::ControllerConfiguration << true;
        for (int r = 1; r <= 12; ++r) // 9 to 12 are disabled by the start configuration
            QTest::addRow("Source %d", r) << ids::SourceLists[r - 1] << (r <= 8);
        for (int r = 1; r <= 8; ++r) {
            QTest::addRow("Output %d controller", r) << ids::OutputControllerLists[r - 1] << true;
            QTest::addRow("Output %d zone", r) << ids::OutputZoneLists[r - 1] << true;
        }
        QTest::newRow("Send button") << ids::Send << true;
        QTest::newRow("Close button") << ids::Ok << true;
    }

    void clickReachesEveryControl()
    {
        QFETCH(int, control);
        QFETCH(bool, takesIt);
        Window w;
        if (control == ids::Send) {
            // With no device behind COM1 the send ends in its message at once:
            // the message shows that the click started it.
            MessageCatcher message;
            w.Send();
            QTRY_VERIFY(message.seen);
            QVERIFY2(message.text.startsWith("Could not open COM1"), qPrintable(message.text));
            return;
        }
        if (control == ids::Ok) {
            ClickAt(w.Button(ids::Ok));
            QVERIFY(!w.dialog.isVisible());
            QCOMPARE(w.dialog.result(), int(QDialog::Accepted));
            return;
        }
        QComboBox* box = w.Combo(control);
        // The entry after the current one, or the first after the last: Kest Model stands at index
        // 1 of 2, so (1 + 1) % 2 picks index 0. The pick is thus a visible change.
        const int entry = (box->currentIndex() + 1) % box->count();
        // A disabled list must swallow the click: neither its own popup nor another one may open,
        // and no list may change.
        if (!takesIt) {
            const QStringList before = w.Snapshot();
            ClickAt(box);
            QVERIFY(!box->view()->isVisible());
            QVERIFY(!QApplication::activePopupWidget());
            QCOMPARE(w.Snapshot(), before);
            return;
        }
        QVERIFY2(PickWithMouse(box, entry), "the click did not open the list");
        QCOMPARE(box->currentIndex(), entry);
        // A click that landed on one of the buttons by mistake could have ended the dialog, so it
        // must still be open.
        QVERIFY(w.dialog.isVisible());
    }

    // The closed controller-configuration list shows its longest entry whole,
    // growing to the left within its frame.
    void widestEntryShowsWhole_data()
    {
        QTest::addColumn<int>("pixelSize");
        // Zero stands for leaving the application font as it is.
        QTest::newRow("default font") << 0;
        // A point is 1/72 inch, so 8 pt at 144 dpi is 8 * 144 / 72 = 16 pixels.
        QTest::newRow("8 pt at 144 dpi") << 16;
        QTest::newRow("24 px") << 24;
    }

    void widestEntryShowsWhole()
    {
        QFETCH(int, pixelSize);
        const QFont original = QApplication::font();
        QFont font = original;
        if (pixelSize > 0)
            font.setPixelSize(pixelSize);
        // The larger font is in force only while the dialog is constructed, which is when it has
        // to take its measurements. It is taken back before the checks, so that a failing one
        // cannot leave it to later tests.
        QApplication::setFont(font);
        CKestConfigurationToolDlg dialog(nullptr, std::make_shared<MapPortResolver>());
        QApplication::setFont(original); // QFont() would be the font just set
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto control = [&dialog](int id) {
            // Controls are found by object name, which is "control" followed by the id, as in
            // "control1001".
            return dialog.findChild<QWidget*>(QStringLiteral("control%1").arg(id));
        };
        const DialogUnits units{QFontMetrics(font)};
        for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
            QStyleOptionComboBox option;
            // This fills in only what is common to widgets, such as size, state and font. The
            // style also needs the two settings below to work out the text field of a closed list
            // with a frame.
            option.initFrom(box);
            option.editable = false;
            option.frame = true;
            // The edit field is what remains for the text once the style has taken off the frame
            // and the arrow, so it and not the full width is the limit.
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            // Any entry may become the one shown, so the longest has to fit and not just the
            // current one.
            for (const QString& item : Items(box)) {
                QVERIFY2(box->fontMetrics().horizontalAdvance(item) <= field.width(),
                         qPrintable(QString("%1 shows \"%2\" in %3 px")
                                        .arg(box->objectName(), item)
                                        .arg(field.width())));
            }
        }
        const QWidget* configuration = control(ids::ControllerConfiguration);
        const QRect zone = control(ids::OutputZoneLists[0])->geometry();
        // The right edges line up and the left edge stays clear of the model list, so extra width
        // can only have come from moving the left edge.
        QCOMPARE(configuration->geometry().right(), zone.right());
        QVERIFY(configuration->geometry().left() > control(ids::Model)->geometry().right());
        // Inside "Configuration Settings", over nothing else.
        // Below the menu bar, unless the controls lie in a scroll area under it.
        const int bar =
            configuration->parentWidget() == &dialog ? dialog.findChild<QMenuBar*>()->height() : 0;
        QVERIFY(
            units.ToPixels(7, 61, 288, 272).translated(0, bar).contains(configuration->geometry()));
        // Its siblings: on a screen too small for the window they lie in a scroll area.
        for (QWidget* other :
             configuration->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The frames surround the list and overlap it on purpose, and hidden widgets cover
            // nothing, so both are left out.
            if (other != configuration && !qobject_cast<QGroupBox*>(other) && other->isVisible())
                QVERIFY2(!other->geometry().intersects(configuration->geometry()),
                         qPrintable(other->objectName()));
        }
    }

    // What a screen reader gets of every list: its purpose as the name, the
    // entry the window shows as the value.
    void listsAreAnnouncedByPurposeAndValue_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("at start") << "";
        QTest::newRow("after a pick") << "pick";
        QTest::newRow("after a model change") << "model";
        QTest::newRow("after a configuration change") << "configuration";
    }

    void listsAreAnnouncedByPurposeAndValue()
    {
        QFETCH(QString, change);
        Window w;
        // The names must hold and the values must follow after each kind of change, including
        // those where the program and not the user sets the other lists.
        if (change == "pick")
            QVERIFY(PickWithMouse(w.Zone(3), 0));
        else if (change == "model")
            QVERIFY(PickWithMouse(w.Combo(ids::Model), 0));
        else if (change == "configuration")
            QVERIFY(PickWithMouse(w.Combo(ids::ControllerConfiguration), 2));

        QMap<QComboBox*, QString> names{
            {w.Combo(ids::ComPort), "Com Port"},
            {w.Combo(ids::Model), "Kest Model:"},
            {w.Combo(ids::ControllerConfiguration), "Controller Configuration:"}};
        for (int r = 1; r <= 12; ++r)
            names.insert(w.Source(r), QString("Source %1:").arg(r));
        for (int r = 1; r <= 8; ++r) {
            // An output has two lists but its row label names only the output, so the spoken name
            // adds which of the two it is.
            names.insert(w.Controller(r), QString("Kest Output %1: Controller").arg(r));
            names.insert(w.Zone(r), QString("Kest Output %1: Zone").arg(r));
        }
        // 3 + 12 + 8 + 8 = 31. The map is keyed by widget, so a list returned twice by the helpers
        // would lower the count.
        QCOMPARE(names.size(), 31);
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(it.key());
            QVERIFY(list);
            QCOMPARE(list->role(), QAccessible::ComboBox);
            QCOMPARE(list->text(QAccessible::Name), it.value());
            QCOMPARE(list->text(QAccessible::Value), it.key()->currentText());
            // What screen readers read as a closed list's value.
            QAccessibleTextInterface* text = list->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), it.key()->currentText());
            // Disabled lists are announced too, so their state has to come across along with their
            // value.
            QCOMPARE(list->state().disabled, !it.key()->isEnabled());
            // Announced by its own name, not replaced by the label's.
            QVERIFY(list->relations(QAccessible::Label).isEmpty());
        }
        if (change == "pick")
            QCOMPARE(QAccessible::queryAccessibleInterface(w.Zone(3))->text(QAccessible::Value),
                     "None");
        // Each label names its list, so it is not read again on its own.
        for (QLabel* label : w.dialog.findChildren<QLabel*>()) {
            if (!label->buddy())
                continue;
            const auto related =
                QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
            QCOMPARE(related.size(), 1);
            // The relation must lead back to the very widget that is the label's buddy, and to
            // that one only.
            QCOMPARE(related.first().first->object(), label->buddy());
            // The spoken name may be longer than the label but must begin with it: "Kest Output 5:
            // Controller" begins with "Kest Output 5:". A buddy that is not one of the lists gives
            // an empty name and fails.
            QVERIFY(
                names.value(qobject_cast<QComboBox*>(label->buddy())).startsWith(label->text()));
        }

        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.Progress());
        QCOMPARE(bar->text(QAccessible::Name), "Send progress");
        QCOMPARE(bar->valueInterface()->minimumValue().toInt(), 0);
        QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 21);
    }

    // The list's own action opens it, as its stock interface does.
    void accessibleActionOpensTheList()
    {
        Window w;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.Zone(1));
        QVERIFY(list->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
        list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(w.Zone(1)->view()->isVisible());
        QVERIFY(list->state().expanded);
        // The open list is a window of its own, so Escape is sent to that window. Sent to the
        // dialog's window, the key would be addressed to the dialog.
        QTest::keyClick(w.Zone(1)->view()->window()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!w.Zone(1)->view()->isVisible());
    }

    // The accessible tree reads in tab order, whatever the stacking, and the
    // titled frames hold their controls.
    void accessibleTreeFollowsTheTabOrder()
    {
        Window w;
        QList<QWidget*> focusable;
        QMap<QWidget*, QString> frameOf; // control -> the titled frame it is read in
        // The function type is spelled out because the lambda calls itself for nested frames,
        // which it could not do through an auto variable.
        const std::function<void(QAccessibleInterface*, const QString&)> walk =
            [&](QAccessibleInterface* node, const QString& frame) {
                for (int i = 0; i < node->childCount(); ++i) {
                    QAccessibleInterface* child = node->child(i);
                    QVERIFY(child);
                    // Going down to a child and asking for its index or its parent must lead back
                    // to the same place, or a screen reader would lose its way.
                    QCOMPARE(node->indexOfChild(child), i);
                    QCOMPARE(child->parent()->object(), node->object());
                    auto* widget = qobject_cast<QWidget*>(child->object());
                    QVERIFY(widget);
                    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                        QVERIFY(!group->title().isEmpty()); // no empty frames
                        QCOMPARE(child->role(), QAccessible::Grouping);
                        QCOMPARE(child->text(QAccessible::Name), group->title());
                        // The frame itself is not recorded. Its children are, under its title, and
                        // they take their place in the order where the frame stands.
                        walk(child, group->title());
                        continue;
                    }
                    frameOf.insert(widget, frame);
                    if (widget->focusPolicy() & Qt::TabFocus)
                        focusable << widget;
                }
            };
        // The empty title means no frame, so controls that lie directly in the dialog are recorded
        // with an empty text.
        walk(QAccessible::queryAccessibleInterface(&w.dialog), QString());

        QList<QWidget*> tabOrder{w.Button(ids::Ok)};
        // The focus chain is a ring that also runs through widgets Tab does not stop at and
        // through inner parts of the controls. Only tab stops placed directly in the dialog are
        // kept, and the walk ends on returning to the start.
        for (QWidget* next = w.Button(ids::Ok)->nextInFocusChain(); next != w.Button(ids::Ok);
             next = next->nextInFocusChain()) {
            if (next->focusPolicy() & Qt::TabFocus && next->parentWidget() == &w.dialog)
                tabOrder << next;
        }
        QCOMPARE(focusable, tabOrder);
        QCOMPARE(frameOf.value(w.Combo(ids::ComPort)), "Communication Setting");
        QCOMPARE(frameOf.value(w.Zone(8)), "Configuration Settings");
        QCOMPARE(frameOf.value(w.Source(1)), "Configuration Settings");
        QCOMPARE(frameOf.value(w.Button(ids::Send)), QString());
        // Every control but the four frames, the hidden progress bar and the
        // send line, hidden until a send ends; the menu bar first.
        const int controls =
            int(w.dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
        // The six left out are the four frames, the progress bar and the send line.
        QCOMPARE(frameOf.size(), controls - 6);
        // The fallback "none" tells a menu bar that was never visited from one that was found
        // outside the frames, which gives an empty text.
        QCOMPARE(frameOf.value(w.dialog.findChild<QMenuBar*>(), "none"), QString());
    }

    void minimisedIconPosition_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("position");
        // The positions fit (client - icon + 1) / 2 in whole numbers with a 32-pixel icon: (100 -
        // 32 + 1) / 2 = 34 and (60 - 32 + 1) / 2 = 14.
        QTest::newRow("100 x 60") << QSize(100, 60) << QPoint(34, 14);
        // The icon sticks out on both sides: (20 - 32 + 1) / 2 is -11 / 2, which C++ rounds toward
        // zero to -5.
        QTest::newRow("narrower than the icon") << QSize(20, 60) << QPoint(-5, 14);
        QTest::newRow("odd sizes") << QSize(33, 33) << QPoint(1, 1);
    }

    void minimisedIconPosition()
    {
        QFETCH(QSize, client);
        QFETCH(QPoint, position);
        // The position is a plain calculation from two sizes, so it is tested without a window.
        QCOMPARE(MinimisedIconPosition(client, QSize(32, 32)), position);
    }

    // Sizes come from the font's dialog units, so the window keeps its
    // proportions at any font size.
    void layoutFollowsTheFont_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("12 px") << 12;
        QTest::newRow("24 px") << 24;
    }

    void layoutFollowsTheFont()
    {
        QFETCH(int, pixelSize);
        QFont font = QApplication::font();
        font.setPixelSize(pixelSize);
        QApplication::setFont(font);
        CKestConfigurationToolDlg dialog(nullptr, std::make_shared<MapPortResolver>());
        QApplication::setFont(QFont());
        // The expected sizes are measured from the same font the dialog was built with, so they
        // grow along with it.
        const DialogUnits units{QFontMetrics(font)};
        // Makes sure that the units really follow the font, with at least 4 pixels at 12 px and 8
        // at 24 px. Otherwise the comparisons below could agree on a wrong scale.
        QVERIFY(units.BaseWidth() >= pixelSize / 3);
        // The layout below the menu bar, which takes the window's width.
        const QMenuBar* bar = dialog.findChild<QMenuBar*>();
        QVERIFY(bar && bar->height() > 0);
        QCOMPARE(bar->geometry(), QRect(0, 0, units.ToPixels(302, 374).width(), bar->height()));
        // The layout is 302 by 374 dialog units. The menu bar's height is added in pixels, because
        // the style sets it and not the dialog units.
        QCOMPARE(dialog.size(), units.ToPixels(302, 374) + QSize(0, bar->height()));
        // The controls keep their dialog-unit places and are all moved down by the bar's height,
        // as the button and the progress bar show here.
        QCOMPARE(dialog.findChild<QPushButton*>("control1001")->geometry(),
                 units.ToPixels(86, 352, 130, 16).translated(0, bar->height()));
        QCOMPARE(dialog.findChild<QProgressBar*>()->geometry(),
                 units.ToPixels(7, 337, 288, 11).translated(0, bar->height()));
    }
};

// Supplies a main function with a QApplication, which widgets need. The moc output is included
// after the class because a class with Q_OBJECT that is declared in a source file has no header to
// generate it from.
QTEST_MAIN(MainDialogTest)
#include "tst_main_dialog.moc"
