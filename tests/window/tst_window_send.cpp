#include "AnsweredPaints.h"
#include "PtyPeer.h"
#include "WindowFixture.h"
#include "WindowSystemEvents.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace kest;
using namespace std::chrono_literals;

// Sends through the main window, as a user starts them, into test devices.
class WindowSendTest : public QObject {
    Q_OBJECT

private slots:
    void sendReachesTheDeviceWithProgressAtEachFrame()
    {
        PtyPeer peer;
        Window w(Pacing::AsTheProgram);
        w.ports->devices[1] = peer.Path();

        // Progress as the window shows it while the send runs.
        const QList<int> seen = w.SendWatchingProgress();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received(), AllFrames());
        QCOMPARE(seen, EveryFramePosition());
        QVERIFY(!w.Progress()->isVisible());
        QCOMPARE(w.Progress()->value(), 0);
    }

    // The window claims the port for its whole send: between two frames
    // (where the bar moves on, after one close and before the next open) the
    // tool's lock file is there, and once the send is done it is gone.
    void sendKeepsItsLockFileBetweenFrames()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        QFile lock("/run/lock/LCK.." + QFileInfo(peer.Path()).fileName());
        // Terminal numbers come back: one left by a program killed while it
        // held this number's port may lie there, naming no live process.
        if (lock.open(QIODevice::ReadOnly)) {
            const pid_t holder = lock.readAll().trimmed().toInt();
            lock.close();
            QVERIFY2(holder > 0 && ::kill(holder, 0) != 0 && errno == ESRCH,
                     qPrintable(QString("a live process %1 holds the new terminal").arg(holder)));
        }
        QStringList atGaps;
        connect(w.Progress(), &QProgressBar::valueChanged, this, [&](int value) {
            if (value == 0 || value == 22)
                return;
            atGaps << (lock.open(QIODevice::ReadOnly) ? QString(lock.readAll().trimmed())
                                                      : QStringLiteral("no lock file"));
            lock.close();
        });
        w.Send();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(atGaps, QStringList(21, QString::number(QCoreApplication::applicationPid())));
        QVERIFY(!lock.exists());
    }

    void enterOnTheSendButtonSends()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        KeyAt(w.Button(ids::Send), Qt::Key_Return);
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QVERIFY(w.dialog.isVisible());
    }

    void portPickChoosesTheDevice()
    {
        PtyPeer com1, com7;
        Window w;
        w.ports->devices[1] = com1.Path();
        w.ports->devices[7] = com7.Path();
        QVERIFY(PickWithMouse(w.Combo(ids::ComPort), 6));
        QCOMPARE(w.Combo(ids::ComPort)->currentText(), "COM7");
        w.Send();
        QVERIFY(com7.WaitFor(22 * 23, 2s));
        QCOMPARE(com7.Received(), AllFrames());
        QVERIFY(com1.Received().isEmpty());
    }

    void serialErrorIsShownAndTheWindowGoesOn()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[2] = peer.Path(); // nothing behind COM1
        QVERIFY(PickWithMouse(w.Source(4), 0));
        const QStringList before = w.Snapshot();

        MessageCatcher message;
        w.Send();
        QTRY_VERIFY(message.seen);
        QCOMPARE(message.caption, QCoreApplication::applicationName());
        QVERIFY2(message.text.contains("COM1") && message.text.contains("COM2 is " + peer.Path()),
                 qPrintable(message.text));
        QCOMPARE(w.Snapshot(), before);
        // No bar left standing; the line says briefly what the message said.
        QVERIFY(!w.Progress()->isVisible());
        const QLabel* line = w.dialog.findChild<QLabel*>("sendLine");
        QVERIFY(line && line->isVisible());
        QCOMPARE(line->text(), "Not sent: " + message.text.section('\n', 0, 0));

        QVERIFY(PickWithMouse(w.Combo(ids::ComPort), 1));
        w.Send();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received().at(9 * 23 + 16), char(0xFF)); // source 4 on "None"
        QVERIFY(!w.Progress()->isVisible());
    }

    void inputDuringASendIsDropped()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        const QStringList before = w.Snapshot();
        bool tried = false;
        w.pause->during = [&](int gap) {
            if (gap != 3)
                return;
            ClickAt(w.Button(ids::Send));
            ClickAt(w.Combo(ids::Model));
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Home);
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Escape);
            QCoreApplication::postEvent(w.Button(ids::Send),
                                        new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                        QPointF(5, 5), Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
            tried = true;
        };
        w.Send();
        QVERIFY(tried);
        QTest::qWait(300);
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received().size(), 22 * 23); // one send, not two
        QVERIFY(w.dialog.isVisible());
        QCOMPARE(w.Snapshot(), before);
    }

    void closeDuringASendEndsTheWindowAfterIt()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        bool shownAfterTheClose = false;
        w.pause->during = [&](int gap) {
            if (gap != 3)
                return;
            w.dialog.close();
            shownAfterTheClose = w.dialog.isVisible();
        };
        w.Send();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received(), AllFrames());
        QVERIFY(shownAfterTheClose);
        QVERIFY(!w.dialog.isVisible());
    }

    // A logout's SIGTERM during a send: the send ends after the frame it was
    // writing, without a message box no one would answer, the port is
    // released (lock file gone, exclusive flag cleared), and the window
    // closes.
    void terminateDuringASendStopsAtAFramesEnd()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        const StopSignals stops;
        w.dialog.TerminateOn(stops);
        // A box shown anyway would block the send's end: noted and closed.
        bool asked = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* box = ModalInFront()) {
                asked = true;
                box->close();
            }
        });
        watch.start(10);
        // In the gap after frame 3, its port still open.
        w.pause->during = [](int gap) {
            if (gap == 3)
                std::raise(SIGTERM);
        };
        w.Send();
        QVERIFY(!w.dialog.isVisible());
        QVERIFY(!asked);
        QVERIFY(peer.WaitFor(3 * 23, 2s));
        QVERIFY(!peer.WaitFor(4 * 23, 100ms)); // and nothing after it
        QCOMPARE(peer.Received(), AllFrames().left(3 * 23));
        QVERIFY(!QFileInfo::exists("/run/lock/LCK.." + QFileInfo(peer.Path()).fileName()));
        const int fd = ::open(QFile::encodeName(peer.Path()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(fd >= 0);
        int exclusive = -1;
        QCOMPARE(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
        ::close(fd);
        QCOMPARE(exclusive, 0);
        QVERIFY(!peer.HeldOpenByThisProcess());
    }

    // Between sends the signal closes the window at once, and a message
    // box it shows goes too: nobody is there to answer it.
    void terminateBetweenSendsClosesTheWindow()
    {
        Window w;
        const StopSignals stops;
        w.dialog.TerminateOn(stops);
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.kest"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("format = 1\nmodel = \"Kest-9\"\n");
        file.close();
        bool boxShown = false;
        When([] { return ModalInFront<QMessageBox>() != nullptr; },
             [&] {
                 boxShown = true;
                 std::raise(SIGTERM);
             });
        w.dialog.OpenSiteFile(broken); // returns once its message box is gone
        QVERIFY(boxShown);
        QTRY_VERIFY(!w.dialog.isVisible());
        QCOMPARE(w.dialog.result(), int(QDialog::Rejected));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // While a write waits for a device that takes no data, the window goes
    // on painting and timers go on firing.
    void windowPaintsWhileAWriteWaits()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        bool stalled = false;
        w.pause->during = [&](int gap) {
            if (gap != 1)
                return;
            QVERIFY(peer.WaitFor(23, 2s));
            peer.StopTakingData(); // the first frame is in; the port is open
            stalled = true;
        };
        AnsweredPaints paints(&w.dialog);
        QTimer tick;
        tick.setInterval(20);
        connect(&tick, &QTimer::timeout, [&] {
            // Frame 1 is done, so frame 2's write is the one waiting.
            if (stalled && w.Progress()->value() == 1 && peer.HeldOpenByThisProcess())
                paints.Ask();
        });
        tick.start();
        MessageCatcher message;
        w.Send();
        tick.stop();
        QTRY_VERIFY(message.seen);
        QVERIFY2(message.text.contains("still waiting after 2000 ms"), qPrintable(message.text));
        QVERIFY2(paints.Count() > 0, "the window did not paint while the write waited");
    }

    // After an error in mid-send the user learns that the Kest holds only
    // part of the configuration.
    void sendStoppedMidwaySaysHowFarItGot()
    {
        PtyPeer peer(4 * 23); // unplugged once four frames are in
        Window w(Pacing::AsTheProgram);
        w.ports->devices[1] = peer.Path();
        QCOMPARE(w.Progress()->minimum(), 0);
        QCOMPARE(w.Progress()->maximum(), 21);
        MessageCatcher message;
        w.Send();
        QTRY_VERIFY(message.seen);
        // At the fourth frame's close, or the fifth's open if the hang-up came late.
        const bool atClose = message.text.startsWith("Could not close COM1 (" + peer.Path() + ")");
        QVERIFY2(atClose || message.text.startsWith("Could not open COM1 (" + peer.Path() + ")"),
                 qPrintable(message.text));
        QVERIFY2(message.text.endsWith(" The Kest received 4 of the 22 frames: send the whole "
                                       "configuration again to leave it in a known state."),
                 qPrintable(message.text));
        QCOMPARE(w.Progress()->value(), atClose ? 3 : 4);

        // The next send runs the bar from the start again.
        PtyPeer replugged;
        w.ports->devices[1] = replugged.Path();
        const QList<int> seen = w.SendWatchingProgress();
        QVERIFY(replugged.WaitFor(22 * 23, 2s));
        QCOMPARE(replugged.Received(), AllFrames());
        QCOMPARE(seen, EveryFramePosition());
    }

    void sendThatFailsAtTheFirstOpenGivesOnlyThePortsError()
    {
        Window w;
        w.ports->devices[1] = "/dev/pts/kest-missing";
        MessageCatcher message;
        w.Send();
        QTRY_VERIFY(message.seen);
        QVERIFY2(message.text.startsWith("Could not open COM1 (/dev/pts/kest-missing)") &&
                     !message.text.contains("frames"),
                 qPrintable(message.text));
    }

    // Each send looks the device up afresh: what stands behind the port
    // number now is what the send reaches.
    void eachSendReachesTheDeviceBehindThePortNow()
    {
        PtyPeer first, second;
        Window w;
        w.ports->devices[1] = first.Path();
        w.Send();
        QVERIFY(first.WaitFor(22 * 23, 2s));
        w.ports->devices[1] = second.Path();
        w.Send();
        QVERIFY(second.WaitFor(22 * 23, 2s));
        QCOMPARE(second.Received(), AllFrames());
        QCOMPARE(first.Received().size(), 22 * 23);
    }

    // While a send runs the pointer over the window and its controls is the
    // wait cursor; after the send, one that ended in an error too, it is the
    // ordinary pointer again, already while the error shows.
    void sendShowsTheWaitCursorUntilItEnds()
    {
        PtyPeer peer(4 * 23); // unplugged once four frames are in
        Window w;
        w.ports->devices[1] = peer.Path();
        const QPoint send = InWindow(w.Button(ids::Send));
        QList<Qt::CursorShape> during;
        w.pause->during = [&](int gap) {
            if (gap == 2)
                during << w.dialog.windowHandle()->cursor().shape()
                       << w.dialog.childAt(send)->cursor().shape();
            else if (gap == 4)
                QVERIFY(peer.WaitForHangUp(2s)); // so the send ends at frame 4 or 5
        };
        Qt::CursorShape withTheError = Qt::WaitCursor;
        When([] { return ModalInFront<QMessageBox>(); },
             [&] { withTheError = w.dialog.windowHandle()->cursor().shape(); });
        MessageCatcher message;
        w.Send();
        QTRY_VERIFY(message.seen);
        QCOMPARE(during, QList<Qt::CursorShape>({Qt::WaitCursor, Qt::WaitCursor}));
        QCOMPARE(withTheError, Qt::ArrowCursor);
        QCOMPARE(w.dialog.windowHandle()->cursor().shape(), Qt::ArrowCursor);
    }

    // A close pressed in the title bar during a send shows that it was taken:
    // the title says the window closes when the send is done, and it does.
    void closeBoxDuringASendIsShownInTheTitle()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        const QString title = w.dialog.windowTitle();
        QString afterTheClose;
        w.pause->during = [&](int gap) {
            if (gap != 3)
                return;
            CloseBoxOf(w.dialog.windowHandle());
            afterTheClose = w.dialog.windowTitle();
        };
        w.Send();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(afterTheClose, title + " (closes when the send is done)");
        QCOMPARE(peer.Received(), AllFrames());
        QVERIFY(!w.dialog.isVisible());
        QCOMPARE(w.dialog.windowTitle(), title);
    }
};

QTEST_MAIN(WindowSendTest)
#include "tst_window_send.moc"
