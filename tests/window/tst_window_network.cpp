// The window's send to a serial server: the menu command that asks for it,
// by mouse and by keyboard, the target in the port list, and the frames at
// the server.

#include "FakeSerialServer.h"
#include "PtyPeer.h"
#include "SerialServerDialog.h"
#include "SerialServers.h"
#include "WindowFixture.h"
#include "WindowSystemEvents.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

using namespace kest;
using namespace std::chrono_literals;

namespace {

SerialServerDialog* AddressDialog()
{
    return ModalInFront<SerialServerDialog>();
}

// Fills the connection dialog in by its keys as a user does: the kind (the
// first for RFC 2217, the last for raw TCP), then host and port, then Enter.
void Answer(bool rfc2217, const QString& host, const QString& port)
{
    QWindow* window = AddressDialog()->windowHandle();
    const auto type = [window](const QString& text) {
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    };
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier); // from the host to the kind
    QTest::keyClick(window, rfc2217 ? Qt::Key_Home : Qt::Key_End);
    QTest::keyClick(window, Qt::Key_Tab);
    type(host);
    QTest::keyClick(window, Qt::Key_Tab);
    type(port);
    QTest::keyClick(window, Qt::Key_Return);
}

void Answer(const QString& url)
{
    const QUrl parsed(url);
    Answer(parsed.scheme() == QLatin1String("rfc2217"), parsed.host(),
           QString::number(parsed.port()));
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
    QTRY_COMPARE(w.Combo(ids::ComPort)->currentText(), url);
}

// Clicks `title` in the menu bar, then `item` in the menu it opens.
void PickFromMenuBar(Window& w, const QString& title, const QString& item)
{
    auto* bar = w.dialog.findChild<QMenuBar*>();
    QAction* menu = nullptr;
    for (QAction* a : bar->actions()) {
        if (a->text() == title)
            menu = a;
    }
    QVERIFY(menu);
    When([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
         [item] {
             auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             for (QAction* action : opened->actions()) {
                 if (action->text() == item)
                     QTest::mouseClick(opened->windowHandle(), Qt::LeftButton, {},
                                       opened->actionGeometry(action).center());
             }
         });
    QTest::mouseClick(w.dialog.windowHandle(), Qt::LeftButton, {},
                      bar->mapTo(&w.dialog, bar->actionGeometry(menu).center()));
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
        if (keyboard)
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        else
            PickFromMenuBar(w, "&Port", "Serial Se&rver...");
        QTRY_VERIFY(*asked);
        // An entry of the list after the COM ports, its whole address shown.
        QTRY_COMPARE(ports->currentText(), url);
        QCOMPARE(ports->currentIndex(), 12);
        QCOMPARE(Items(ports).size(), 13);
        QVERIFY(ports->isEnabled());
        QVERIFY2(ports->toolTip().contains(url), qPrintable(ports->toolTip()));
        QCOMPARE(AccessibleText(ports, QAccessible::Value), url);
        QVERIFY(AccessibleText(ports, QAccessible::Description).contains(url));

        if (keyboard)
            KeyAt(w.Button(ids::Send), Qt::Key_Return);
        else
            w.Send();
        QTRY_COMPARE_WITH_TIMEOUT(server.Data().toHex(' '), AllFrames().toHex(' '), 10000);
        QVERIFY(com1.Received().isEmpty());
        const QLabel* line = w.dialog.findChild<QLabel*>("sendLine");
        QTRY_VERIFY(line->isVisible());
        QVERIFY2(QRegularExpression("^Sent to " + QRegularExpression::escape(url) +
                                    " at \\d\\d:\\d\\d: 22 of 22 frames\\.$")
                     .match(line->text())
                     .hasMatch(),
                 qPrintable(line->text()));

        QVERIFY(PickWithMouse(ports, 0));
        QCOMPARE(ports->currentText(), "COM1");
        w.Send();
        QVERIFY(com1.WaitFor(22 * 23, 10s));
        QCOMPARE(com1.Received(), AllFrames());
        QCOMPARE(server.Data(), AllFrames());

        // Picked again like any port: the server gets the next send.
        const int connections = server.Connections();
        QVERIFY(PickWithMouse(ports, 12));
        QCOMPARE(ports->currentText(), url);
        w.Send();
        QTRY_VERIFY(server.Connections() > connections);
        QTRY_VERIFY(line->text().startsWith("Sent to " + url + " at "));
        QCOMPARE(com1.Received(), AllFrames());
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

    // While a send connects the bar says to where; a server that never
    // answers ends in the message, the bar gone and the line saying so.
    void connectingIsShownUntilTheServerAnswers()
    {
        FakeSerialServer server(FakeSerialServer::Behaviour::Silent);
        Window w;
        const QString url = QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.Port());
        Target(w, url);
        QString shown;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (w.Progress()->isVisible() && w.Progress()->isTextVisible())
                shown = w.Progress()->text();
        });
        watch.start(10);
        MessageCatcher message;
        w.Send();
        QTRY_VERIFY_WITH_TIMEOUT(message.seen, 15000);
        QCOMPARE(shown, QStringLiteral("Connecting to 127.0.0.1:%1\u2026").arg(server.Port()));
        QVERIFY(!w.Progress()->isVisible());
        const QLabel* line = w.dialog.findChild<QLabel*>("sendLine");
        QCOMPARE(line->text(), "Not sent: " + message.text.section('\n', 0, 0));
    }

    void connectIsCancelled_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Cancel clicked") << false;
    }

    // A server that takes the connection and never sets its port up: while
    // the send connects, Escape or a click on Cancel (queued as the platform
    // queues them) stops it there. Nothing of the frames reaches the server,
    // no message asks for an answer, the window stays, and the next send is
    // whole.
    void connectIsCancelled()
    {
        QFETCH(bool, escape);
        FakeSerialServer silent(FakeSerialServer::Behaviour::Silent);
        Window w;
        const QString where = QStringLiteral("127.0.0.1:%1").arg(silent.Port());
        Target(w, "rfc2217://" + where);
        QPushButton* cancel = nullptr;
        QString connecting;
        When(
            [&] {
                cancel = w.dialog.findChild<QPushButton*>("cancelConnect");
                return cancel != nullptr && cancel->isVisible() && silent.Connections() > 0;
            },
            [&] {
                connecting = w.Progress()->text();
                QWindow* window = w.dialog.windowHandle();
                if (escape)
                    QueueKeyClick(window, Qt::Key_Escape);
                else
                    QueueClick(window, cancel->mapTo(&w.dialog, cancel->rect().center()));
            });
        // Any message box is noted and answered, so that none holds the send.
        QString message;
        QTimer boxes;
        QObject::connect(&boxes, &QTimer::timeout, [&] {
            if (auto* box = ModalInFront<QMessageBox>()) {
                message = box->text();
                box->accept();
            }
        });
        boxes.start(10);
        w.Send();
        const QLabel* line = w.dialog.findChild<QLabel*>("sendLine");
        QTRY_VERIFY_WITH_TIMEOUT(line->isVisible(), 15000);
        QCOMPARE(line->text(),
                 QStringLiteral("Not sent: the connection to %1 was cancelled.").arg(where));
        QCOMPARE(connecting, QStringLiteral("Connecting to %1\u2026").arg(where));
        QCOMPARE(message, QString());
        QVERIFY(w.dialog.isVisible());
        QVERIFY(!cancel->isVisible());
        QVERIFY(!w.Progress()->isVisible());
        QVERIFY(silent.Data().isEmpty());
        QVERIFY(!silent.Wire().contains(AllFrames().left(23)));

        FakeSerialServer server(FakeSerialServer::Behaviour::Agree);
        Target(w, QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.Port()));
        w.Send();
        QTRY_COMPARE_WITH_TIMEOUT(server.Data().toHex(' '), AllFrames().toHex(' '), 10000);
        QTRY_VERIFY(line->text().startsWith("Sent to rfc2217://127.0.0.1:"));
        QCOMPARE(message, QString());
        QVERIFY(w.dialog.isVisible());
    }

    // A bad host or port is refused in the dialog, with the reason, and the
    // field to mend gets the focus; "HOST:PORT" typed as the host says both;
    // Escape keeps the COM port.
    void badAddressIsRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("mend");
        QTest::newRow("no host") << ""
                                 << "7001"
                                 << "Give the serial server's host, for example 192.168.1.20."
                                 << "serverHost";
        QTest::newRow("a URL as the host")
            << "rfc2217://kest"
            << "7001"
            << "Give the host alone, without a kind or a path, for example 192.168.1.20."
            << "serverHost";
        QTest::newRow("no port") << "kest"
                                 << ""
                                 << "Give the port number of the Kest's line on the server, for "
                                    "example 7001."
                                 << "serverPort";
        QTest::newRow("port out of range")
            << "kest"
            << "99999"
            << "99999 is no port number: a port number is 1 to 65535."
            << "serverPort";
    }

    void badAddressIsRefusedWithTheReason()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, reason);
        QFETCH(QString, mend);
        Window w;
        QComboBox* ports = w.Combo(ids::ComPort);
        QString said, focus;
        bool stillOpen = false;
        When([] { return AddressDialog() != nullptr; },
             [&] {
                 Answer(false, host, port);
                 stillOpen = AddressDialog() != nullptr;
                 if (!stillOpen)
                     return;
                 said = AddressDialog()->findChild<QLabel*>("serverProblem")->text();
                 focus = QApplication::focusWidget()->objectName();
                 QTest::keyClick(AddressDialog()->windowHandle(), Qt::Key_Escape);
             });
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(stillOpen);
        QTRY_VERIFY(!AddressDialog());
        QCOMPARE(said, reason);
        QCOMPARE(focus, mend);
        QCOMPARE(ports->currentText(), "COM1");
        QCOMPARE(Items(ports).size(), 12);
    }

    void hostWithItsPortIsTaken()
    {
        Window w;
        When([] { return AddressDialog() != nullptr; }, [] { Answer(true, "127.0.0.1:7001", ""); });
        QTest::keyClick(w.dialog.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        QTRY_COMPARE(w.Combo(ids::ComPort)->currentText(), "rfc2217://127.0.0.1:7001");
    }
};

QTEST_MAIN(WindowNetworkTest)
#include "tst_window_network.moc"
