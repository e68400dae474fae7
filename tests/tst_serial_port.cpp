#include "CMscomm1.h"
#include "ConfigurationModel.h"
#include "EventLoopPause.h"
#include "MapPortResolver.h"
#include "PortMessages.h"
#include "PtyPeer.h"
#include "RecordingDevice.h"
#include "SendSequence.h"
#include "SerialPortError.h"
#include "WorkedExample.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <mutex>

#include <dlfcn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kest;
using namespace std::chrono_literals;

// Pseudo-terminals force 8 data bits and no parity whatever they are asked,
// so here they keep every setting they are given, as a real UART does: what
// the component asks for is what the peer reads back while the frames arrive.
namespace {
std::mutex keptLock;
QMap<QString, termios> keptSettings;

QString DeviceOf(int fd)
{
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}
} // namespace

extern "C" int tcsetattr(int fd, int actions, const termios* settings)
{
    using Real = int (*)(int, int, const termios*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "tcsetattr"));
    const int result = real(fd, actions, settings);
    if (result == 0) {
        const std::lock_guard lock(keptLock);
        keptSettings.insert(DeviceOf(fd), *settings);
    }
    return result;
}

extern "C" int tcgetattr(int fd, termios* settings)
{
    using Real = int (*)(int, termios*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "tcgetattr"));
    const int result = real(fd, settings);
    if (result == 0) {
        const std::lock_guard lock(keptLock);
        const auto kept = keptSettings.constFind(DeviceOf(fd));
        if (kept != keptSettings.cend())
            *settings = *kept;
    }
    return result;
}

namespace {

// Forwards to the real port and counts what the send sequence asks of it.
class CountingPort : public SerialPortComponent {
public:
    explicit CountingPort(SerialPortComponent& port) : port_(port) {}
    int opens = 0, closes = 0, closedAfterClose = 0;
    void SetCommPort(std::int16_t n) override { port_.SetCommPort(n); }
    void SetPortOpen(bool open) override
    {
        port_.SetPortOpen(open);
        open ? ++opens : ++closes;
        if (!open && !port_.GetPortOpen())
            ++closedAfterClose;
    }
    bool GetPortOpen() const override { return port_.GetPortOpen(); }
    void SetOutput(const std::vector<std::uint8_t>& b) override { port_.SetOutput(b); }

private:
    SerialPortComponent& port_;
};

struct RealSend {
    std::shared_ptr<MapPortResolver> resolver = std::make_shared<MapPortResolver>();
    CMscomm1 serial{resolver};
    CountingPort port{serial};
    RecordingLog log;
    ConfigurationModel model;
    RecordingProgress progress{log};
    EventLoopPause pause;
    RecordingMessages messages{log};
    SendSequence sequence{model, port, progress, pause, messages};

    explicit RealSend(const QString& device)
    {
        resolver->devices[1] = device;
        model.InitConfigurationModel();
    }
};

QByteArray Concatenated(const QList<QByteArray>& frames)
{
    QByteArray all;
    for (const QByteArray& f : frames)
        all += f;
    return all;
}

QString ProbePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/serial_probe");
}

// Runs the probe as an unprivileged user when we are root, since root passes
// every permission check and exclusive open.
QProcess* StartProbe(QObject* parent, const QStringList& args)
{
    auto* probe = new QProcess(parent);
    if (::geteuid() == 0)
        probe->start(QStringLiteral("setpriv"),
                     QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", ProbePath()} +
                         args);
    else
        probe->start(ProbePath(), args);
    return probe;
}

QString ProbeOutput(QProcess* probe)
{
    probe->waitForFinished(10000);
    return QString::fromLocal8Bit(probe->readAllStandardOutput()).trimmed();
}

} // namespace

class SerialPortTest : public QObject {
    Q_OBJECT

private slots:
    void wholeSendReachesTheDevice()
    {
        PtyPeer peer;
        RealSend send(peer.Path());
        send.sequence.SendConfiguration();

        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received(), Concatenated(StartConfigurationFrames()));
        QCOMPARE(send.port.opens, 22);
        QCOMPARE(send.port.closes, 22);
        QCOMPARE(send.port.closedAfterClose, 22);
        QVERIFY(!peer.HeldOpenByThisProcess());
        QVERIFY(send.messages.shown.isEmpty());

        // The line while the frames arrive.
        for (const PtyPeer::Arrival& a : peer.Arrivals()) {
            QCOMPARE(cfgetospeed(&a.line), speed_t(B19200));
            QCOMPARE(cfgetispeed(&a.line), speed_t(B19200));
            QCOMPARE(a.line.c_cflag & CSIZE, tcflag_t(CS8));
            QCOMPARE(a.line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
            QCOMPARE(a.line.c_iflag & (IXON | IXOFF), tcflag_t(0));
        }
    }

    // The pause between frames really waits (what the fake clock of the
    // sequence tests cannot show); how long it takes beyond that is measured
    // by the benchmark, not here.
    void pauseWaitsAtLeastItsDuration()
    {
        EventLoopPause pause;
        QElapsedTimer timer;
        timer.start();
        pause.Wait(100ms);
        QVERIFY2(timer.elapsed() >= 100, qPrintable(QString::number(timer.elapsed())));
    }

    // The device behind a port number is looked up once for a send: when the
    // system renumbers its ports midway, the rest of the send still goes to
    // the device it began on.
    void renumberingInMidSendDoesNotSwitchDevices()
    {
        PtyPeer first, second;
        RealSend send(first.Path());
        QTimer::singleShot(350, [&] { send.resolver->devices[1] = second.Path(); });
        send.sequence.SendConfiguration();
        QVERIFY(first.WaitFor(22 * 23, 2s));
        QCOMPARE(first.Received(), Concatenated(StartConfigurationFrames()));
        QVERIFY(second.Received().isEmpty());

        send.serial.ForgetDevice(); // as the window does before every send
        send.sequence.SendConfiguration();
        QVERIFY(second.WaitFor(22 * 23, 2s));
        QCOMPARE(first.Received().size(), 22 * 23);
    }

    void portNumberWithoutDevice()
    {
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = QStringLiteral("/dev/ttyUSB7");
        resolver->devices[2] = QStringLiteral("/dev/ttyACM0");
        CMscomm1 port(resolver);
        port.SetCommPort(5);
        try {
            port.SetPortOpen(true);
            QFAIL("opened a port with no device");
        } catch (const SerialPortError& e) {
            QVERIFY2(e.text().contains("COM5") && e.text().contains("no serial port number 5") &&
                         e.text().contains("COM1 is /dev/ttyUSB7") &&
                         e.text().contains("COM2 is /dev/ttyACM0"),
                     qPrintable(e.text()));
        }
        QVERIFY(!port.GetPortOpen());
    }

    void vanishedDevice()
    {
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = QStringLiteral("/dev/pts/kest-missing");
        CMscomm1 port(resolver);
        QVERIFY_THROWS_EXCEPTION(SerialPortError, port.SetPortOpen(true));
        try {
            port.SetPortOpen(true);
        } catch (const SerialPortError& e) {
            QVERIFY2(e.text().startsWith("Could not open COM1 (/dev/pts/kest-missing)") &&
                         e.text().contains("unplugged") && !e.text().contains("Unknown error"),
                     qPrintable(e.text()));
        }
    }

    void refusedDevices_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no permission") << "permission"
                                       << "Permission denied";
        QTest::newRow("locked by another program") << "locked"
                                                   << "in use by another program";
        QTest::newRow("exclusive open") << "exclusive"
                                        << "in use by another program";
    }

    void refusedDevices()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        PtyPeer peer;
        const QByteArray path = peer.Path().toLocal8Bit();
        QScopedPointer<QProcess> holder;
        QString text;
        if (how == "permission") {
            if (::geteuid() != 0)
                QVERIFY(::chmod(path.constData(), 0) == 0);
            QScopedPointer<QProcess> probe(StartProbe(nullptr, {peer.Path()}));
            text = ProbeOutput(probe.data());
            // The group to join: the device's own, or dialout where it tells nothing.
            QVERIFY2(text.contains("Your user account may not use this device"), qPrintable(text));
        } else if (how == "locked") {
            // Another program holds the port; this one tries it.
            holder.reset(new QProcess);
            holder->start(ProbePath(), {peer.Path(), "hold"});
            QVERIFY(holder->waitForReadyRead(10000));
            QCOMPARE(holder->readLine().trimmed(), QByteArray("opened"));
            auto resolver = std::make_shared<MapPortResolver>();
            resolver->devices[1] = peer.Path();
            CMscomm1 port(resolver);
            try {
                port.SetPortOpen(true);
            } catch (const SerialPortError& e) {
                text = e.text();
            }
            QVERIFY(!port.GetPortOpen());
            holder->closeWriteChannel();
            QVERIFY(holder->waitForFinished(10000));
            QCOMPARE(holder->exitCode(), 0);
        } else {
            if (::geteuid() != 0)
                QSKIP("an exclusive open binds only users without root's bypass; needs root "
                      "to run the opener as another user");
            QVERIFY(::chmod(path.constData(), 0666) == 0);
            QVERIFY(::ioctl(peer.HolderFd(), TIOCEXCL) == 0);
            QScopedPointer<QProcess> probe(StartProbe(nullptr, {peer.Path()}));
            text = ProbeOutput(probe.data());
        }
        QVERIFY2(text.startsWith("Could not open COM1 (" + peer.Path() + ")"), qPrintable(text));
        QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY2(!text.contains("Unknown error"), qPrintable(text));
        QVERIFY(!peer.HeldOpenByThisProcess());
    }

    // Another program's hold on the port, by lock file (either format) or by
    // an exclusive open: refused for an ordinary user and for root alike, and
    // the hold is left exactly as it was. A lock whose process is gone is
    // taken over.
    void holdsOfAnotherProgram_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::addColumn<bool>("asRoot");
        for (const char* hold : {"ascii-lock", "binary-lock", "stale-lock", "exclusive"}) {
            QTest::addRow("%s, ordinary user", hold) << QString(hold) << false;
            QTest::addRow("%s, root", hold) << QString(hold) << true;
        }
    }

    void holdsOfAnotherProgram()
    {
        QFETCH(QString, hold);
        QFETCH(bool, asRoot);
        const bool root = ::geteuid() == 0;
        if (asRoot && !root)
            QSKIP("needs the test to run as root");
        PtyPeer peer;
        QVERIFY(::chmod(peer.Path().toLocal8Bit().constData(), 0666) == 0);
        // Lock files by the device's own name ("LCK..3"), as terminal programs
        // write them, and by its path below /dev ("LCK..pts_3"), as Qt does.
        const QString lockDir = QStringLiteral("/var/lock/");
        const QString lockFile = lockDir + "LCK.." +
                                 (hold == "ascii-lock" ? QFileInfo(peer.Path()).fileName()
                                                       : peer.Path().mid(5).replace('/', '_'));
        QFile::remove(lockFile);

        QProcess holder;
        long long holderPid = 0;
        if (hold == "stale-lock") {
            const pid_t gone = ::fork();
            if (gone == 0)
                ::_exit(0);
            ::waitpid(gone, nullptr, 0);
            QFile stale(lockFile);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write(QByteArray::number(gone).rightJustified(10, ' ') + '\n');
            stale.close();
            if (root) // left by the same user's earlier program
                QVERIFY(::chown(lockFile.toLocal8Bit().constData(), 65534, 65534) == 0);
        } else {
            holder.start(QCoreApplication::applicationDirPath() + "/port_holder",
                         {hold, hold == "exclusive" ? peer.Path() : lockFile});
            QVERIFY(holder.waitForReadyRead(10000));
            QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));
            holderPid = holder.processId();
        }
        const auto release = qScopeGuard([&] {
            holder.closeWriteChannel();
            holder.waitForFinished(10000);
            QFile::remove(lockFile);
        });
        QFile lock(lockFile);
        const QByteArray lockBefore =
            lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray();
        lock.close();

        QString text;
        bool sent = false;
        if (asRoot || !root) {
            RealSend send(peer.Path());
            try {
                send.sequence.SendConfiguration();
                sent = peer.WaitFor(22 * 23, 2s) &&
                       peer.Received() == Concatenated(StartConfigurationFrames());
            } catch (const SerialPortError& e) {
                text = e.text();
            }
        } else {
            QScopedPointer<QProcess> probe(StartProbe(nullptr, {peer.Path()}));
            text = ProbeOutput(probe.data());
            sent = text == "opened";
        }

        if (hold == "stale-lock") {
            QVERIFY2(sent, qPrintable(text));
            return;
        }
        const QString start =
            "Could not open COM1 (" + peer.Path() + "): the port is in use by another program";
        const QString end = ". Close that program, then send again.";
        QVERIFY2(!sent && text.startsWith(start) && text.endsWith(end), qPrintable(text));
        if (hold != "exclusive" || asRoot) // an ordinary user may not see who has it open
            QCOMPARE(text, start + QString(" (process %1)").arg(holderPid) + end);
        QVERIFY(peer.Received().isEmpty());
        QVERIFY(!peer.HeldOpenByThisProcess());

        // The other program's hold is untouched.
        int exclusive = 0;
        QVERIFY(::ioctl(peer.HolderFd(), TIOCGEXCL, &exclusive) == 0);
        QCOMPARE(exclusive != 0, hold == "exclusive");
        if (hold != "exclusive") {
            QVERIFY(lock.open(QIODevice::ReadOnly));
            QCOMPARE(lock.readAll(), lockBefore);
        }
    }

    // Busy and refused are told apart by what the system reports, so a
    // system that words its errors in another language gets the same advice.
    void adviceDoesNotDependOnTheErrorsWording_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("English") << "Device or resource busy";
        QTest::newRow("German") << "Das Gerät oder die Ressource ist belegt";
        QTest::newRow("French") << "Périphérique ou ressource occupé";
    }

    void adviceDoesNotDependOnTheErrorsWording()
    {
        QFETCH(QString, cause);
        PtyPeer peer;
        QVERIFY(::chmod(peer.Path().toLocal8Bit().constData(), 0666) == 0);
        const QString text =
            PortErrorText("COM1", peer.Path(), "open", PortFault::Permission, cause);
        QCOMPARE(text, "Could not open COM1 (" + peer.Path() + "): " + cause +
                           ". The port is in use by another program. Close that program, then "
                           "send again.");
    }

    // The device goes away in mid-send, then comes back behind the same port
    // number: the next send works without a restart.
    void unplugAndReplug()
    {
        PtyPeer peer(4 * 23);
        RealSend send(peer.Path());
        try {
            send.sequence.SendConfiguration();
            QFAIL("the send went on after the device hung up");
        } catch (const SerialPortError& e) {
            QVERIFY2(e.text().contains("COM1") && e.text().contains("unplugged") &&
                         !e.text().contains("Unknown error"),
                     qPrintable(e.text()));
        }
        QCOMPARE(peer.Received(), Concatenated(StartConfigurationFrames().mid(0, 4)));
        QVERIFY(send.progress.visible);
        QCOMPARE(send.progress.counter.Position(), 4);
        QVERIFY(!send.serial.GetPortOpen());
        QVERIFY(!peer.HeldOpenByThisProcess());

        PtyPeer replugged;
        send.resolver->devices[1] = replugged.Path();
        send.sequence.SendConfiguration();
        QVERIFY(replugged.WaitFor(22 * 23, 2s));
        QCOMPARE(replugged.Received(), Concatenated(StartConfigurationFrames()));
        QVERIFY(!send.progress.visible);
    }

    // A write the device does not take in time is an error, never a hang.
    void stalledDeviceGivesAWriteError()
    {
        PtyPeer peer;
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = peer.Path();
        CMscomm1 port(resolver);
        port.SetPortOpen(true);
        peer.StopTakingData();
        // The error itself shows the write gave up; a hang would end in the
        // test runner's own timeout, so no clock is read here.
        try {
            port.SetOutput(std::vector<std::uint8_t>(23, 0x55));
            QFAIL("the write returned without the device taking the data");
        } catch (const SerialPortError& e) {
            QVERIFY2(e.text().startsWith("Could not write to COM1 (" + peer.Path() + ")") &&
                         e.text().contains("still waiting after 2000 ms"),
                     qPrintable(e.text()));
        }
        port.SetPortOpen(false);
        QVERIFY(!peer.HeldOpenByThisProcess());
    }

    void writeAfterCloseIsAnError()
    {
        CMscomm1 port(std::make_shared<MapPortResolver>());
        QVERIFY_THROWS_EXCEPTION(SerialPortError, port.SetOutput({1, 2, 3}));
    }
};

QTEST_GUILESS_MAIN(SerialPortTest)
#include "tst_serial_port.moc"
