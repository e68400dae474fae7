// The window's send to a serial server: the menu command that asks for it,
// by mouse and by keyboard, the target in the port list, and the frames at
// the server.

#include "FakeSerialServer.h"
#include "PtyPeer.h"
#include "SerialServers.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>

using namespace kest;
using namespace std::chrono_literals;

namespace {

QInputDialog* AddressDialog()
{
    return qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
}

// Types `text` over what the address field holds, then Enter.
void Answer(const QString& text)
{
    QInputDialog* dialog = AddressDialog();
    QWindow* window = dialog->windowHandle();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
    QTest::keyClick(window, Qt::Key_Return);
}

// Makes `url` the window's target by its keys, as a user would.
void Target(Window& w, const QString& url)
{
    // The keys act on the active window, which a closed message box may
    // not have handed back yet.
    w.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    const auto asked = std::make_shared<bool>(false);
    When([] { return AddressDialog() != nullptr; },
         [asked, url] {
             *asked = true;
             Answer(url);
         });
    QTest::keyClick(w.dialog.windowHandle(), Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(*asked);
    QTRY_COMPARE(w.Combo(ids::ComPort)->placeholderText(), url);
}

QString AccessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(kind) : QString();
}

} // namespace

class WindowNetworkTest : public QObject {
    Q_OBJECT

private slots:
    void sendToAServer_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("telnet");
        QTest::newRow("mouse, rfc2217") << false << true;
        QTest::newRow("keyboard, socket") << true << false;
    }

    // The server's port is the send's target until a COM port is picked
    // again; the COM port's device gets nothing meanwhile.
    void sendToAServer()
    {
        QFETCH(bool, keyboard);
        QFETCH(bool, telnet);
        FakeSerialServer server(telnet ? FakeSerialServer::Behaviour::Agree
                                       : FakeSerialServer::Behaviour::Raw);
        PtyPeer com1;
        Window w;
        w.ports->devices[1] = com1.Path();
        QComboBox* ports = w.Combo(ids::ComPort);
        const QString url = QStringLiteral("%1://127.0.0.1:%2")
                                .arg(telnet ? "rfc2217" : "socket")
                                .arg(server.Port());

        const auto asked = std::make_shared<bool>(false);
        When([] { return AddressDialog() != nullptr; },
             [asked, url] {
                 *asked = true;
                 Answer(url);
             });
        if (keyboard) {
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        } else {
            When([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
                 [] {
                     auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                     for (QAction* action : menu->actions()) {
                         if (action->text() == QLatin1String("Serial Se&rver..."))
                             QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                                               menu->actionGeometry(action).center());
                     }
                 });
            QTest::mouseClick(w.dialog.windowHandle(), Qt::RightButton, {}, QPoint(5, 5));
        }
        QTRY_VERIFY(*asked);
        QTRY_COMPARE(ports->placeholderText(), url);
        QCOMPARE(ports->currentIndex(), -1);
        QCOMPARE(Items(ports).size(), 12); // the twelve COM entries stay
        QVERIFY2(ports->toolTip().contains(url), qPrintable(ports->toolTip()));
        QCOMPARE(AccessibleText(ports, QAccessible::Value), url);
        QVERIFY(AccessibleText(ports, QAccessible::Description).contains(url));

        if (keyboard)
            KeyAt(w.Button(ids::Send), Qt::Key_Return);
        else
            w.Send();
        QTRY_COMPARE_WITH_TIMEOUT(server.Data().toHex(' '), AllFrames().toHex(' '), 10000);
        QVERIFY(com1.Received().isEmpty());

        QVERIFY(PickWithMouse(ports, 0));
        QCOMPARE(ports->placeholderText(), QString());
        QCOMPARE(ports->currentText(), "COM1");
        w.Send();
        QVERIFY(com1.WaitFor(22 * 23, 10s));
        QCOMPARE(com1.Received(), AllFrames());
        QCOMPARE(server.Data(), AllFrames());
    }

    // A server that is not there: the window says so, names the address,
    // and goes on; the next send to a server that is there works.
    void refusedConnectionIsShownAndTheNextSendWorks()
    {
        Window w;
        const QString gone = QStringLiteral("socket://127.0.0.1:%1").arg(ClosedPort());
        Target(w, gone);
        {
            MessageCatcher message;
            w.Send();
            QTRY_VERIFY(message.seen);
            QCOMPARE(message.text, QStringLiteral("Could not connect to %1: the connection was "
                                                  "refused. Check the address and that the "
                                                  "serial server is running, then send again.")
                                       .arg(gone));
        }
        FakeSerialServer server(FakeSerialServer::Behaviour::Agree);
        Target(w, QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.Port()));
        w.Send();
        QTRY_COMPARE_WITH_TIMEOUT(server.Data().toHex(' '), AllFrames().toHex(' '), 10000);
    }

    // A text that is no serial server's port is refused, saying why, and
    // asked for again; cancelling keeps the COM port.
    void badAddressIsAskedAgain()
    {
        Window w;
        QComboBox* ports = w.Combo(ids::ComPort);
        QStringList asked;
        QString said;
        std::function<void()> answer = [&] {
            asked << AddressDialog()->textValue();
            if (asked.size() == 1) {
                When([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                     [&] {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         said = box->text();
                         QTest::keyClick(box->windowHandle(), Qt::Key_Enter);
                         When([] { return AddressDialog() != nullptr; }, answer);
                     });
                Answer(QStringLiteral("telnet://kest:23"));
            } else {
                AddressDialog()->reject();
            }
        };
        When([] { return AddressDialog() != nullptr; }, answer);
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        QTRY_COMPARE(asked.size(), 2);
        QCOMPARE(asked, QStringList({"rfc2217://", "telnet://kest:23"}));
        QCOMPARE(said, "Not a serial server's port: telnet://kest:23: unknown kind of port "
                       "'telnet'; a network port is rfc2217://HOST:PORT or socket://HOST:PORT.");
        QTRY_VERIFY(!AddressDialog());
        QCOMPARE(ports->placeholderText(), QString());
        QCOMPARE(ports->currentText(), "COM1");
    }
};

QTEST_MAIN(WindowNetworkTest)
#include "tst_window_network.moc"
