#include "CliRun.h"
#include "ConfigurationModel.h"
#include "ExitStatus.h"
#include "LockFile.h"
#include "PortHold.h"
#include "PortMessages.h"
#include "PtyPeer.h"
#include "RoutingTable.h"
#include "SentBytes.h"
#include "SentFrames.h"
#include "Site.h"
#include "SiteFile.h"
#include "TerminalRun.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <csignal>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace kest;
using namespace std::chrono_literals;

namespace {

// A site with rows away from every preset, and names for some of them.
Site EditedSite()
{
    ConfigurationModel m;
    m.InitConfigurationModel();
    m.controllerConfigurationList.Select(2);
    m.ApplyControllerLayout();
    m.sourceRows[0].input.Select(5);
    m.sourceRows[6].input.Select(0);
    m.outputRows[3].controller.Select(3);
    m.outputRows[3].zone.Select(6);
    Site site = SiteFromModel(m);
    site.name = "Halden Road";
    site.sourceLabels[0] = "TV";
    return site;
}

ConfigurationModel ModelOf(const Site& site)
{
    ConfigurationModel m;
    m.InitConfigurationModel();
    ApplySite(site, m);
    return m;
}

// Bytes into a terminal device, as a sender on the line would put them.
bool WriteTo(const QString& device, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return ok;
}

// kest-config sending without its pause between frames, for the tests that
// are about something else than pacing (see line_faults.cpp).
QProcessEnvironment Unpaced()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", QStringLiteral(LINE_FAULTS));
    // A sanitized build wants its runtime first; the module only forwards.
    env.insert("ASAN_OPTIONS",
               env.value("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    env.insert("KEST_FAULT_NO_PAUSE", "1");
    return env;
}

// The line faults kest-config is to meet: a send unpaced, stopping after
// each frame until GoOn() lets it go on, and a close of `device` that fails.
QProcessEnvironment WithLineFaults(const QString& device = {}, int closeFails = 0)
{
    QProcessEnvironment env = Unpaced();
    env.insert("KEST_FAULT_STEP_WAIT", "1");
    if (!device.isEmpty())
        env.insert("KEST_FAULT_DEVICE", device);
    if (closeFails > 0)
        env.insert("KEST_FAULT_CLOSE_FAILS", QString::number(closeFails));
    return env;
}

// A running kest-config whose output is read while it runs.
struct Running {
    QProcess process;
    QByteArray err; // read so far by AfterFrame
    explicit Running(const QStringList& arguments,
                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        process.setProcessEnvironment(env);
        process.start(CliProgram(), arguments);
    }
    QByteArray FirstLine()
    {
        while (!process.canReadLine() && process.waitForReadyRead(CliGuardMs)) {
        }
        return process.readLine().trimmed();
    }
    // Under WithLineFaults: waits until the send has closed the port after
    // frame n, where it stops; false if it ended before.
    bool AfterFrame(int n)
    {
        const QByteArray line = "frame " + QByteArray::number(n) + " of 22\n";
        process.setReadChannel(QProcess::StandardError);
        while (!err.endsWith(line)) {
            while (!process.canReadLine()) {
                if (!process.waitForReadyRead(CliGuardMs)) {
                    process.setReadChannel(QProcess::StandardOutput);
                    return false;
                }
            }
            err += process.readLine();
        }
        process.setReadChannel(QProcess::StandardOutput);
        return true;
    }
    void GoOn() { process.write("\n"); }
    CliResult Finish(const QByteArray& outSoFar = {})
    {
        process.closeWriteChannel(); // no more stops
        CliResult r;
        r.finished =
            process.waitForFinished(CliGuardMs) && process.exitStatus() == QProcess::NormalExit;
        if (!r.finished)
            process.kill();
        r.exitCode = process.exitCode();
        r.out = outSoFar + process.readAllStandardOutput();
        r.err = err + process.readAllStandardError();
        return r;
    }
};

// What refuses a port held by an exclusive open: the holder, or the peer's
// own descriptor of the device, which is another program's open too. A port
// given by its path is named by that path alone.
QList<QByteArray> ExclusiveHoldTexts(const QString& device, qint64 holder)
{
    return {InUseText(device, device, PortHold{holder, "port_holder", {}, {}}).toUtf8(),
            InUseText(device, device, PortHold{::getpid(), "tst_cli_ports", {}, {}}).toUtf8()};
}

// The lock file that programs which honour lock files take for `device`.
QString LockFileOf(const QString& device)
{
    return QStringLiteral("/run/lock/LCK..") + QFileInfo(device).fileName();
}

// A file's content and modification time, to the nanosecond.
QByteArray Snapshot(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "absent";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    return file.readAll() + QByteArrayLiteral(" @") +
           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

// Dates `path` back, as a lock taken that long ago.
bool Age(const QString& path, std::chrono::seconds age)
{
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= time_t(age.count());
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) ==
           0;
}

int FramesWritten(const QByteArray& report)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Frames written: (\\d+) of 22"))
            .match(QString::fromUtf8(report));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class CliPortsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString site_;
    QByteArray frames_;
    std::string fingerprint_;

    // Runs kest-config where the machine's serial ports are out of sight.
    CliResult WithoutSerialPorts(const QStringList& arguments)
    {
        return RunCli(
            QStringList{QStringLiteral(KEST_SOURCE_DIR "/scripts/windows/without-serial-ports.sh"),
                        CliProgram()} +
                arguments,
            QStringLiteral("sh"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        site_ = dir_.filePath(QStringLiteral("halden-road.kest"));
        QVERIFY(SaveSiteFile(std::filesystem::path(site_.toStdString()), EditedSite()).empty());
        const std::vector<FrameBytes> frames = SentFrames(ModelOf(EditedSite()));
        frames_ = Concatenated(frames);
        fingerprint_ = FramesFingerprint(frames);
    }

    void sendWritesEveryFrameToTheDevice()
    {
        PtyPeer peer;
        const CliResult r = RunCli({"send", site_, "--port", peer.Path()});
        QVERIFY2(r.finished && r.exitCode == 0, Said(r));
        QVERIFY(peer.WaitFor(frames_.size(), 2s));
        QCOMPARE(peer.Received(), frames_);
        QVERIFY(!peer.HeldOpenByThisProcess());
        QVERIFY2(r.out.contains("Port: " + peer.Path().toUtf8() + "\nAdapter: none reported\n"),
                 r.out);
        QVERIFY2(r.out.contains("File: " + site_.toUtf8() + ", fingerprint " +
                                QByteArray::fromStdString(fingerprint_) + "\n"),
                 r.out);
        QCOMPARE(FramesWritten(r.out), 22);
        QVERIFY2(r.out.contains("Bytes: 506\n") && r.out.contains("Result: sent\n"), r.out);
        // Not a terminal: one line per frame.
        QStringList progress;
        for (int n = 1; n <= 22; ++n)
            progress << QStringLiteral("frame %1 of 22").arg(n);
        QCOMPARE(QString::fromUtf8(r.err).trimmed(), progress.join('\n'));
    }

    // A terminal gets a bar, redrawn in place, and the line ends after it.
    void progressBarOnATerminal()
    {
        PtyPeer peer;
        const TerminalResult r = RunOnTerminal({"send", site_, "--port", peer.Path()}, Unpaced());
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 0);
        const QByteArray& shown = r.shown;
        QByteArray expected;
        for (int n = 1; n <= 22; ++n)
            expected += "\r[" + QByteArray(n, '#') + QByteArray(22 - n, '-') + "] " +
                        QByteArray::number(n) + "/22";
        QCOMPARE(shown, expected + "\r\n"); // the terminal turns the line end into CR LF
        QVERIFY(peer.WaitFor(frames_.size(), 2s));
        QCOMPARE(peer.Received(), frames_);
    }

    void sendReportAsJson()
    {
        PtyPeer peer;
        Running running({"send", site_, "--port", peer.Path(), "--json"}, Unpaced());
        const CliResult r = running.Finish();
        QVERIFY2(r.exitCode == 0, Said(r));
        QJsonParseError error{};
        const QJsonObject report = QJsonDocument::fromJson(r.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(report["device"].toString(), peer.Path());
        QCOMPARE(report["framesWritten"].toInt(), 22);
        QCOMPARE(report["frames"].toInt(), 22);
        QCOMPARE(report["bytes"].toInt(), 506);
        QCOMPARE(report["result"].toString(), "sent");
        QCOMPARE(report["fingerprint"].toString().toStdString(), fingerprint_);
        QVERIFY(report["error"].isNull());
        QCOMPARE(report["message"].toString(), "sent");
        QVERIFY(report["adapter"].isNull()); // none for a pseudo-terminal, as in every answer
        QVERIFY(peer.WaitFor(frames_.size(), 2s));
        QCOMPARE(peer.Received(), frames_);
    }

    void dryRunWritesNothing()
    {
        PtyPeer peer;
        const CliResult r = RunCli({"send", site_, "--port", peer.Path(), "--dry-run"});
        QVERIFY2(r.exitCode == 0 &&
                     r.out.contains("Result: dry run: the port is free, nothing was written"),
                 Said(r));
        QCOMPARE(FramesWritten(r.out), 0);
        QVERIFY(!peer.WaitFor(1, 200ms));
    }

    // The device goes away after a frame: the send stopped midway, even
    // after the first. The send goes to it by a link that goes first, so
    // that no other program's terminal, given the freed number, can be
    // written to.
    void deviceUnplugged_data()
    {
        QTest::addColumn<int>("frames");
        QTest::newRow("after frame 1") << 1;
        QTest::newRow("after frame 4") << 4;
    }
    void deviceUnplugged()
    {
        QFETCH(int, frames);
        PtyPeer peer;
        const QString link = dir_.filePath(QStringLiteral("ttyUSB-kest"));
        QVERIFY(QFile::link(peer.Path(), link));
        const auto removeLink = qScopeGuard([&] { QFile::remove(link); });
        Running send({"send", site_, "--port", link}, WithLineFaults());
        for (int n = 1; n < frames; ++n) {
            QVERIFY(send.AfterFrame(n));
            send.GoOn();
        }
        QVERIFY(send.AfterFrame(frames));
        QVERIFY(peer.WaitFor(frames * 23, 20s));
        QVERIFY(QFile::remove(link));
        peer.HangUp();
        send.GoOn();
        const CliResult r = send.Finish();
        QVERIFY2(r.exitCode == ExitStatus::StoppedMidway, Said(r));
        QCOMPARE(peer.Received(), frames_.left(frames * 23));
        QCOMPARE(FramesWritten(r.out), frames);
        QVERIFY2(
            r.err.contains(" " + link.toUtf8() + ": ") && !r.err.contains("COM1") &&
                r.err.contains("unplugged") &&
                r.err.trimmed().endsWith(QStringLiteral("The Kest received %1 of the 22 frames: "
                                                        "send the whole configuration again to "
                                                        "leave it in a known state.")
                                             .arg(frames)
                                             .toUtf8()),
            Said(r));
        QVERIFY2(r.out.contains("Result: stopped midway\n"), r.out);
    }

    // Between every two frames the port stays claimed: another program that
    // honours lock files is refused at each gap, and is free once the send is
    // over. An error at the very last close still fails the send.
    void sendClaimsThePortAtEveryGap()
    {
        PtyPeer peer;
        const QString lockFile = LockFileOf(peer.Path());
        if (QFileInfo::exists(lockFile))
            QSKIP("another program has a lock file of this pseudo-terminal");
        QProcess other;
        other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/port_holder"),
                    {"try", peer.Path()});
        const auto end = qScopeGuard([&] {
            other.closeWriteChannel();
            other.waitForFinished(CliGuardMs);
        });
        QVERIFY(other.waitForReadyRead(CliGuardMs));
        QCOMPARE(other.readLine().trimmed(), "ready");
        const auto tryPort = [&other] {
            other.write("try\n");
            return other.waitForReadyRead(CliGuardMs) ? other.readLine().trimmed()
                                                      : QByteArray("no answer");
        };

        Running send({"send", site_, "--port", peer.Path()}, WithLineFaults(peer.Path(), 22));
        QList<QByteArray> answers;
        for (int n = 1; n <= 21; ++n) {
            QVERIFY(send.AfterFrame(n));
            answers << tryPort();
            send.GoOn();
        }
        const CliResult r = send.Finish();
        QCOMPARE(answers, QList<QByteArray>(21, "refused by lock"));
        QVERIFY2(r.exitCode == ExitStatus::StoppedMidway, Said(r));
        QCOMPARE(FramesWritten(r.out), 22);
        QVERIFY2(r.out.contains("Result: stopped midway\n") && !r.out.contains("Result: sent"),
                 Said(r));
        QVERIFY2(r.err.contains("Could not close " + peer.Path().toUtf8() +
                                ": Input/output error."),
                 Said(r));
        QVERIFY(peer.WaitFor(frames_.size(), 2s));
        QCOMPARE(peer.Received(), frames_);
        QVERIFY(!QFileInfo::exists(lockFile));
        QCOMPARE(tryPort(), "free");
    }

    // A signal during a send ends it after the frame being written: the
    // report says how far it got, the status is the stopped send's, and the
    // port is free again, lock file, flock and exclusive flag alike.
    void signalStopsTheSendAtAFramesEnd_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::newRow("Ctrl+C") << int(SIGINT) << "SIGINT";
        QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM";
        QTest::newRow("SIGHUP") << int(SIGHUP) << "SIGHUP";
    }
    void signalStopsTheSendAtAFramesEnd()
    {
        QFETCH(int, signal);
        QFETCH(QString, name);
        PtyPeer peer;
        const QString lockFile = LockFileOf(peer.Path());
        if (QFileInfo::exists(lockFile))
            QSKIP("another program has a lock file of this pseudo-terminal");
        Running send({"send", site_, "--port", peer.Path(), "--json"});
        QVERIFY(peer.WaitFor(3 * 23, 20s));
        QVERIFY(QFileInfo::exists(lockFile)); // the send's claim, between the frames too
        QCOMPARE(::kill(pid_t(send.process.processId()), signal), 0);
        const CliResult r = send.Finish();
        QVERIFY2(r.finished && r.exitCode == 5, Said(r));
        const QJsonObject report = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(report["result"].toString(), "stopped");
        QCOMPARE(report["signal"].toString(), name);
        const int written = report["framesWritten"].toInt();
        QVERIFY2(written >= 3 && written < 22, r.out);
        // Whole frames only, as many as the report says.
        QVERIFY(peer.WaitFor(written * 23, 2s));
        QCOMPARE(peer.Received(), frames_.left(written * 23));
        QVERIFY2(r.err.trimmed().endsWith(
                     QStringLiteral("Stopped by %1. The Kest received %2 of the 22 frames: send "
                                    "the whole configuration again to leave it in a known state.")
                         .arg(name)
                         .arg(written)
                         .toUtf8()),
                 Said(r));
        QVERIFY(!QFileInfo::exists(lockFile));
        // No exclusive flag left on the line, and no flock: another program
        // opens it, and takes it as the send would.
        const int fd = ::open(QFile::encodeName(peer.Path()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(fd >= 0);
        int exclusive = -1;
        QCOMPARE(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
        ::close(fd);
        QCOMPARE(exclusive, 0);
        const CliResult again = RunCli({"send", site_, "--port", peer.Path(), "--dry-run"});
        QVERIFY2(again.exitCode == 0, Said(again));
    }

    // The monitor on a signal: the line restored and released, and the end
    // it would have at its timeout.
    void signalEndsTheMonitor()
    {
        int master = -1, slave = -1;
        char name[128] = {};
        termios raw{};
        cfmakeraw(&raw);
        cfsetspeed(&raw, B9600);
        QCOMPARE(openpty(&master, &slave, name, &raw, nullptr), 0);
        const auto closeAll = qScopeGuard([&] {
            ::close(master);
            ::close(slave);
        });
        const QString device = QString::fromLocal8Bit(name);
        const QString lockFile = LockFileOf(device);
        if (QFileInfo::exists(lockFile))
            QSKIP("another program has a lock file of this pseudo-terminal");
        Running monitor({"monitor", "--port", device, "--sequences", "1"});
        monitor.process.setReadChannel(QProcess::StandardError);
        QVERIFY(monitor.process.waitForReadyRead(CliGuardMs)); // "Reading …" once it is open
        monitor.process.setReadChannel(QProcess::StandardOutput);
        QVERIFY(QFileInfo::exists(lockFile));
        QVERIFY(::write(master, frames_.constData(), 5 * 23) == 5 * 23);
        QVERIFY(monitor.process.waitForReadyRead(CliGuardMs)); // it has seen them
        QCOMPARE(::kill(pid_t(monitor.process.processId()), SIGTERM), 0);
        const CliResult r = monitor.Finish();
        QVERIFY2(r.finished && r.exitCode == 6, Said(r)); // an incomplete configuration
        QVERIFY2(r.out.endsWith("5 frames, 0 bad; 0 whole configurations, 1 incomplete\n"),
                 Said(r));
        QVERIFY2(r.err.contains("Stopped by SIGTERM."), Said(r));
        QVERIFY(!QFileInfo::exists(lockFile));
        termios after{};
        QCOMPARE(tcgetattr(slave, &after), 0);
        QCOMPARE(cfgetispeed(&after), speed_t(B9600));
        int exclusive = -1;
        QCOMPARE(::ioctl(slave, TIOCGEXCL, &exclusive), 0);
        QCOMPARE(exclusive, 0);
    }

    // A second signal does not wait for the frame's end: the program ends by
    // it. (Two of the same kind sent at once would be one to the system.)
    void secondSignalEndsAtOnce()
    {
        PtyPeer peer;
        Running send({"send", site_, "--port", peer.Path()});
        QVERIFY(peer.WaitFor(2 * 23, 20s));
        peer.StopTakingData(); // the frame being written waits for the device
        const pid_t pid = pid_t(send.process.processId());
        QCOMPARE(::kill(pid, SIGINT), 0);
        QCOMPARE(::kill(pid, SIGTERM), 0);
        QVERIFY(send.process.waitForFinished(CliGuardMs));
        QCOMPARE(send.process.exitStatus(), QProcess::CrashExit);
        QVERIFY2(send.process.readAllStandardOutput().isEmpty(), "a report after all");
        const QString lockFile = LockFileOf(peer.Path());
        if (ReadLockFile(lockFile).pid == pid)
            QFile::remove(lockFile); // what the killed send could not remove
    }

    void stalledDevice()
    {
        PtyPeer peer;
        Running send({"send", site_, "--port", peer.Path()});
        QVERIFY(peer.WaitFor(3 * 23, 20s));
        peer.StopTakingData();
        const CliResult r = send.Finish();
        QVERIFY2(r.exitCode == ExitStatus::StoppedMidway, Said(r));
        const int written = FramesWritten(r.out);
        QVERIFY2(written >= 3 && written < 22, r.out);
        QVERIFY2(
            r.err.contains("still waiting after 2000 ms. Check that the cable is connected and "
                           "the Kest is switched on.") &&
                r.err.contains(
                    QStringLiteral("The Kest received %1 of the 22 frames").arg(written).toUtf8()),
            Said(r));
    }

    void noDeviceAtThePath()
    {
        const QString device = dir_.filePath(QStringLiteral("ttyUSB-gone"));
        for (const QStringList& args :
             {QStringList{"send", site_, "--port", device},
              QStringList{"send", site_, "--port", device, "--dry-run"},
              QStringList{"monitor", "--port", device, "--timeout", "1"}}) {
            const CliResult r = RunCli(args);
            QVERIFY2(r.exitCode == ExitStatus::PortNotUsable, Said(r));
            QVERIFY2(r.err.startsWith("Could not open " + device.toUtf8() + ": ") &&
                         r.err.contains("unplugged") && !r.err.contains("COM1"),
                     Said(r));
            QVERIFY2(!r.err.contains("The Kest received"), Said(r));
            if (args.front() == "send")
                QCOMPARE(FramesWritten(r.out), 0);
        }
    }

    // Another program's exclusive hold: refused by send, dry run and monitor
    // alike, with the window's words, and the holder keeps the port.
    void portHeldByAnotherProgram()
    {
        PtyPeer peer;
        QProcess holder;
        holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/port_holder"),
                     {"exclusive", peer.Path()});
        QVERIFY(holder.waitForReadyRead(CliGuardMs));
        QCOMPARE(holder.readLine().trimmed(), "holding");
        // The peer's own descriptor is another program's open too, so either
        // process may be the one named.
        const QList<QByteArray> says = ExclusiveHoldTexts(peer.Path(), holder.processId());
        for (const QStringList& args :
             {QStringList{"send", site_, "--port", peer.Path()},
              QStringList{"send", site_, "--port", peer.Path(), "--dry-run"},
              QStringList{"monitor", "--port", peer.Path(), "--timeout", "1"}}) {
            const CliResult r = RunCli(args);
            QVERIFY2(r.exitCode == ExitStatus::PortNotUsable && says.contains(r.err.trimmed()),
                     Said(r));
        }
        QVERIFY(!peer.WaitFor(1, 200ms));
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(CliGuardMs));
        QCOMPARE(holder.exitCode(), 0);
    }

    // The monitor reads only a port that no other program holds, by any of
    // the means the send honours, and leaves the holder's lock file as it was,
    // however old it is and whatever it holds.
    void monitorRefusesAHeldPort_data()
    {
        QTest::addColumn<QStringList>("holderArguments"); // empty: a lock file of no program
        QTest::addColumn<QByteArray>("lockContent");      // that file's content
        QTest::addColumn<int>("lockAge");                 // seconds
        QTest::addColumn<bool>("exclusive");
        const QStringList none;
        QTest::newRow("live lock file")
            << QStringList{"lock", "ascii10"} << QByteArray() << 0 << false;
        QTest::newRow("live lock older than 30 s")
            << QStringList{"lock", "lockdev"} << QByteArray() << 60 << false;
        QTest::newRow("live binary lock older than 30 s")
            << QStringList{"lock", "binary8"} << QByteArray() << 60 << false;
        QTest::newRow("lock file holding no process id")
            << none << QByteArray("no process here\n") << 60 << false;
        QTest::newRow("flock") << QStringList{"flock"} << QByteArray() << 0 << false;
        QTest::newRow("shared flock") << QStringList{"shared-flock"} << QByteArray() << 0 << false;
        QTest::newRow("exclusive open") << QStringList{"exclusive"} << QByteArray() << 0 << true;
    }
    void monitorRefusesAHeldPort()
    {
        QFETCH(QStringList, holderArguments);
        QFETCH(QByteArray, lockContent);
        QFETCH(int, lockAge);
        QFETCH(bool, exclusive);
        PtyPeer peer;
        const QString lockFile = LockFileOf(peer.Path());
        if (QFileInfo::exists(lockFile))
            QSKIP("another program has a lock file of this pseudo-terminal");
        const bool byLockFile = !lockContent.isEmpty() || holderArguments.value(0) == "lock";
        QProcess holder;
        qint64 holderPid = 0;
        bool madeLockFile = false;
        // Whatever fails, the holder ends and no lock file of this test stays.
        const auto cleanUp = qScopeGuard([&] {
            if (holder.state() != QProcess::NotRunning) {
                holder.closeWriteChannel();
                if (!holder.waitForFinished(CliGuardMs))
                    holder.kill();
            }
            if (madeLockFile || (holderPid > 0 && ReadLockFile(lockFile).pid == holderPid))
                QFile::remove(lockFile);
        });
        if (!lockContent.isEmpty()) {
            QFile file(lockFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
            madeLockFile = true;
            QCOMPARE(file.write(lockContent), lockContent.size());
            file.close();
        } else {
            holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/port_holder"),
                         holderArguments + QStringList{byLockFile ? lockFile : peer.Path()});
            holderPid = holder.processId();
            QVERIFY(holder.waitForReadyRead(CliGuardMs));
            QCOMPARE(holder.readLine().trimmed(), "holding");
        }
        if (lockAge > 0)
            QVERIFY(Age(lockFile, std::chrono::seconds(lockAge)));
        const QByteArray before = Snapshot(lockFile);

        QList<QByteArray> says;
        if (exclusive)
            says = ExclusiveHoldTexts(peer.Path(), holderPid);
        else if (!lockContent.isEmpty())
            says << InUseText(peer.Path(), peer.Path(),
                              PortHold{0, {}, lockFile, QStringLiteral("holds no process id")})
                        .toUtf8();
        else
            says << InUseText(peer.Path(), peer.Path(), PortHold{holderPid, "port_holder", {}, {}})
                        .toUtf8();
        const CliResult r = RunCli({"monitor", "--port", peer.Path(), "--timeout", "1"});
        QVERIFY2(r.exitCode == ExitStatus::PortNotUsable && says.contains(r.err.trimmed()),
                 Said(r));
        QVERIFY2(!r.err.contains("Reading"), Said(r));
        QCOMPARE(Snapshot(lockFile), before);
        if (!byLockFile)
            QCOMPARE(before, QByteArray("absent"));
        if (holder.state() != QProcess::NotRunning) {
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(CliGuardMs));
            QCOMPARE(holder.exitCode(), 0);
        }
    }

    // Port numbers are the system's, the same for ports and send; the
    // machine's own serial ports are out of reach, in name only.
    void portNumbersAreTheSystems()
    {
        if (RunCli({KEST_SOURCE_DIR "/scripts/windows/without-serial-ports.sh", "true"},
                   QStringLiteral("sh"))
                .exitCode != 0)
            QSKIP("no private mount namespace here to hide the machine's serial ports in");
        const CliResult json = WithoutSerialPorts({"ports", "--json"});
        QVERIFY2(json.exitCode == 0, Said(json));
        QJsonParseError error{};
        const QJsonArray list = QJsonDocument::fromJson(json.out, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QMap<int, QString> ports;
        QStringList lines;
        for (const QJsonValue& port : list) {
            // The adapter in the shape of every answer: an object or null.
            QCOMPARE(port.toObject().keys(),
                     (QStringList{"adapter", "device", "heldBy", "inUse", "port"}));
            QVERIFY(port["adapter"].isNull() ||
                    port["adapter"].toObject().keys() ==
                        (QStringList{"description", "manufacturer", "productId", "serialNumber",
                                     "vendorId"}));
            const int number = port["port"].toString().mid(3).toInt();
            ports.insert(number, port["device"].toString());
            lines << QStringLiteral("COM%1 is %2").arg(number).arg(port["device"].toString());
        }
        QCOMPARE(ports.size(), list.size());
        const CliResult text = WithoutSerialPorts({"ports"});
        QVERIFY2(text.exitCode == 0, Said(text));
        QCOMPARE(QString::fromUtf8(text.out).trimmed(),
                 lines.isEmpty() ? QStringLiteral("This computer reports no serial ports.")
                                 : lines.join('\n'));
        const int missing = int(ports.size()) + 1;
        if (missing > 12)
            QSKIP("every port number has a device here");
        for (const QStringList& more : {QStringList{}, QStringList{"--dry-run"}}) {
            const CliResult send = WithoutSerialPorts(
                QStringList{"send", site_, "--port", QStringLiteral("COM%1").arg(missing)} + more);
            QVERIFY2(send.exitCode == ExitStatus::PortNotUsable, Said(send));
            QCOMPARE(send.err.trimmed(), NoDeviceText(missing, ports).toUtf8());
        }
    }

    void monitorChecksWhatArrives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("says");
        const std::vector<FrameBytes> frames = SentFrames(ModelOf(EditedSite()));
        const QByteArray whole = Concatenated(frames);
        QByteArray badChecksum = whole;
        badChecksum[5 * 23 + 21] = char(badChecksum[5 * 23 + 21] ^ 0x01);
        QTest::newRow("whole") << whole << 0
                               << "22 frames, 0 bad; 1 whole configuration, 0 incomplete"
                               << "frame 2: Source 1: Input 5\n";
        QTest::newRow("one frame")
            << whole.left(23) << int(ExitStatus::BadFrames)
            << "1 frame, 0 bad; 0 whole configurations, 1 incomplete"
            << "incomplete configuration: a configuration broken off after 1 of 22 frames";
        QTest::newRow("checksum") << badChecksum << int(ExitStatus::BadFrames)
                                  << "22 frames, 1 bad; 0 whole configurations, 1 incomplete"
                                  << "frame 6: bad frame: checksum ";
        QTest::newRow("cut short")
            << whole.left(10 * 23) << int(ExitStatus::BadFrames)
            << "10 frames, 0 bad; 0 whole configurations, 1 incomplete"
            << "incomplete configuration: a configuration broken off after 10 of 22 frames";
        QTest::newRow("noise, then whole")
            << QByteArray("\x01\x02\x03\xF7", 4) + whole << int(ExitStatus::BadFrames)
            << "23 frames, 1 bad; 1 whole configuration, 0 incomplete"
            << "frame 1: bad frame: 4 bytes where a frame has 23: 01 02 03 F7";
        QTest::newRow("noise without an end byte, then whole")
            << QByteArray("\x01\x02\x03", 3) + whole << int(ExitStatus::BadFrames)
            << "23 frames, 1 bad; 1 whole configuration, 0 incomplete"
            << "frame 1: bad frame: 3 bytes where a frame has 23: 01 02 03\n";
        // Mode 0 without its end byte, and with a checksum of 0x00.
        QTest::newRow("end byte lost")
            << whole.left(21 * 23) +
                   QByteArray::fromHex("f000007700007b05020100020100cb0100000000010000")
            << int(ExitStatus::BadFrames) << "22 frames, 1 bad; 0 whole configurations, 1 incomplete"
            << "frame 22: bad frame: byte 23 is 0x00 where every frame has 0xF7";
    }
    void monitorChecksWhatArrives()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QString, summary);
        QFETCH(QString, says);
        Running monitor({"monitor", "--virtual", "--timeout", "1"});
        const QByteArray device = monitor.FirstLine();
        QVERIFY2(device.startsWith("/dev/"), device);
        QVERIFY(WriteTo(QString::fromUtf8(device), bytes));
        const CliResult r = monitor.Finish();
        QVERIFY2(r.exitCode == status, Said(r));
        QVERIFY2(r.out.trimmed().endsWith(summary.toUtf8()), Said(r));
        QVERIFY2(r.out.contains(says.toUtf8()), Said(r));
    }

    // Fewer whole configurations than --sequences asked for, by the timeout,
    // is a failure of its own, status 7, and so says the JSON summary.
    void monitorEndsShortOfItsSequences_data()
    {
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("json");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("counts");   // on stdout, without --json
        QTest::addColumn<QString>("shortOf");  // on stderr
        QTest::addColumn<QString>("language"); // LANG, alone of the locale's settings
        // English singular and plural, also for one and none.
        QTest::newRow("nothing arrives")
            << 0 << 1 << false << 7 << "0 frames, 0 bad; 0 whole configurations, 0 incomplete"
            << "0 of the 1 configuration asked for arrived." << QString();
        QTest::newRow("one of two")
            << 1 << 2 << false << 7 << "22 frames, 0 bad; 1 whole configuration, 0 incomplete"
            << "1 of the 2 configurations asked for arrived." << QString();
        // English's forms also where there is no catalogue.
        for (const char* language : {"C", "pt_BR.UTF-8"})
            QTest::addRow("one of two, LANG=%s", language)
                << 1 << 2 << false << 7 << "22 frames, 0 bad; 1 whole configuration, 0 incomplete"
                << "1 of the 2 configurations asked for arrived." << QString::fromLatin1(language);
        // A catalogue's own forms, each count in its own.
        QTest::newRow("one of two, LANG=de_DE.UTF-8")
            << 1 << 2 << false << 7
            << "22 Datenpakete, davon 0 fehlerhaft; 1 vollständige Konfiguration, 0 unvollständig"
            << "1 von 2 angeforderten Konfigurationen eingetroffen." << "de_DE.UTF-8";
        QTest::newRow("two of three")
            << 2 << 3 << false << 7 << "44 frames, 0 bad; 2 whole configurations, 0 incomplete"
            << "2 of the 3 configurations asked for arrived." << QString();
        QTest::newRow("one of two, JSON")
            << 1 << 2 << true << 7 << QString() << QString() << QString();
        QTest::newRow("two of two, JSON")
            << 2 << 2 << true << 0 << QString() << QString() << QString();
    }
    void monitorEndsShortOfItsSequences()
    {
        QFETCH(int, sent);
        QFETCH(int, asked);
        QFETCH(bool, json);
        QFETCH(int, status);
        QFETCH(QString, counts);
        QFETCH(QString, shortOf);
        QFETCH(QString, language);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!language.isEmpty()) {
            for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                env.remove(QString::fromLatin1(name));
            env.insert(QStringLiteral("LANG"), language);
        }
        QStringList args{"monitor", "--virtual", "--sequences", QString::number(asked),
                         "--timeout", "1"};
        if (json)
            args << "--json";
        Running monitor(args, env);
        const QByteArray first = monitor.FirstLine();
        const QString device =
            json ? QJsonDocument::fromJson(first).object()["device"].toString()
                 : QString::fromUtf8(first);
        QVERIFY2(device.startsWith("/dev/"), first);
        for (int i = 0; i < sent; ++i)
            QVERIFY(WriteTo(device, frames_));
        const CliResult r = monitor.Finish();
        QVERIFY2(r.exitCode == status, Said(r));
        if (!json) {
            QVERIFY2(r.out.endsWith(counts.toUtf8() + '\n'), Said(r));
            QVERIFY2(r.err.contains(shortOf.toUtf8()), Said(r));
            return;
        }
        // One object a line, the summary last.
        const QList<QByteArray> lines = r.out.trimmed().split('\n');
        QJsonObject summary;
        int configurations = 0;
        for (const QByteArray& line : lines) {
            QJsonParseError error{};
            summary = QJsonDocument::fromJson(line, &error).object();
            QVERIFY2(error.error == QJsonParseError::NoError, line);
            if (summary["event"] == "configuration") {
                ++configurations;
                QCOMPARE(summary["fingerprint"].toString().toStdString(), fingerprint_);
                QCOMPARE(summary["rows"].toArray().size(), 20);
            }
        }
        QCOMPARE(configurations, sent);
        QCOMPARE(summary["event"].toString(), "summary");
        QCOMPARE(summary["result"].toString(), status == 0 ? "good" : "too-few-sequences");
        QCOMPARE(summary["sequences"].toInt(), sent);
        QCOMPARE(summary["sequencesAsked"].toInt(), asked);
        QCOMPARE(summary["frames"].toInt(), 22 * sent);
    }

    // send --json: the result word and its status, whatever ends the send.
    void sendResultsAsJson()
    {
        PtyPeer peer;
        const CliResult dry = RunCli({"send", site_, "--port", peer.Path(), "--dry-run", "--json"});
        QVERIFY2(dry.exitCode == 0, Said(dry));
        const QJsonObject dryRun = QJsonDocument::fromJson(dry.out).object();
        QCOMPARE(dryRun["result"].toString(), "dry-run");
        QCOMPARE(dryRun["message"].toString(), "dry run: the port is free, nothing was written");
        QCOMPARE(dryRun["framesWritten"].toInt(), 0);

        const QString gone = dir_.filePath(QStringLiteral("ttyUSB-not-here"));
        const CliResult none = RunCli({"send", site_, "--port", gone, "--json"});
        QVERIFY2(none.exitCode == 4, Said(none));
        const QJsonObject notUsable = QJsonDocument::fromJson(none.out).object();
        QCOMPARE(notUsable["result"].toString(), "port-not-usable");
        QCOMPARE(notUsable["error"].toString().toUtf8(), none.err.trimmed());
        QVERIFY(!peer.WaitFor(1, 100ms));
    }

    // A real serial line opened by name: the monitor reads it as it would
    // read an adapter, claims it meanwhile as the send does, by a lock file
    // in the form most programs read and an flock, and lets it go at the end.
    void monitorReadsAPort()
    {
        int master = -1, slave = -1;
        char name[128] = {};
        termios raw{};
        cfmakeraw(&raw);
        cfsetspeed(&raw, B9600);
        QCOMPARE(openpty(&master, &slave, name, &raw, nullptr), 0);
        const QString device = QString::fromLocal8Bit(name);
        const QString lockFile = LockFileOf(device);
        if (QFileInfo::exists(lockFile))
            QSKIP("another program has a lock file of this pseudo-terminal");
        Running monitor({"monitor", "--port", device, "--sequences", "1"});
        const qint64 monitorPid = monitor.process.processId();
        QProcess other;
        const auto cleanUp = qScopeGuard([&] {
            ::close(master);
            ::close(slave);
            other.closeWriteChannel();
            other.waitForFinished(CliGuardMs);
            monitor.process.kill();
            monitor.process.waitForFinished(CliGuardMs);
            if (ReadLockFile(lockFile).pid == monitorPid)
                QFile::remove(lockFile);
        });
        monitor.process.setReadChannel(QProcess::StandardError);
        QVERIFY(monitor.process.waitForReadyRead(CliGuardMs)); // "Reading …" once it is open
        const QByteArray reading = monitor.process.readAllStandardError();
        monitor.process.setReadChannel(QProcess::StandardOutput);

        QFile lock(lockFile);
        QVERIFY2(lock.open(QIODevice::ReadOnly), qPrintable(lockFile));
        QCOMPARE(lock.readAll(), QByteArray::number(monitorPid).rightJustified(10) + '\n');
        lock.close();
        other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/port_holder"),
                    {"try", device});
        QVERIFY(other.waitForReadyRead(CliGuardMs));
        QCOMPARE(other.readLine().trimmed(), "ready");
        other.write("\n");
        QVERIFY(other.waitForReadyRead(CliGuardMs));
        QCOMPARE(other.readLine().trimmed(), "refused by lock");
        termios whileReading{};
        QCOMPARE(tcgetattr(slave, &whileReading), 0);
        QCOMPARE(cfgetispeed(&whileReading), speed_t(B19200));

        QVERIFY(::write(master, frames_.constData(), size_t(frames_.size())) == frames_.size());
        const CliResult r = monitor.Finish();
        QVERIFY2(r.exitCode == 0, Said(r));
        QVERIFY2(reading.startsWith("Reading " + device.toLocal8Bit() + " at 19200 bits per second"),
                 reading);
        QVERIFY2(r.out.contains("configuration received, fingerprint " +
                                QByteArray::fromStdString(fingerprint_)),
                 Said(r));
        QVERIFY(!QFileInfo::exists(lockFile));
        termios after{};
        QCOMPARE(tcgetattr(slave, &after), 0);
        QCOMPARE(cfgetispeed(&after), speed_t(B9600)); // the line's settings as they were
        QCOMPARE(after.c_cc[VMIN], raw.c_cc[VMIN]);
        other.write("\n");
        QVERIFY(other.waitForReadyRead(CliGuardMs));
        QCOMPARE(other.readLine().trimmed(), "free");
    }

    // The device goes away while the monitor reads it: the port is no longer
    // usable, and what had arrived is still told.
    void monitoredDeviceGoesAway()
    {
        int master = -1, slave = -1;
        char name[128] = {};
        QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
        const QString device = QString::fromLocal8Bit(name);
        if (QFileInfo::exists(LockFileOf(device)))
            QSKIP("another program has a lock file of this pseudo-terminal");
        ::close(slave);
        ::fcntl(master, F_SETFD, FD_CLOEXEC); // else the monitor would hold the other side too
        Running monitor({"monitor", "--port", device, "--timeout", "60"});
        const auto cleanUp = qScopeGuard([&] {
            if (master >= 0)
                ::close(master);
        });
        monitor.process.setReadChannel(QProcess::StandardError);
        QVERIFY(monitor.process.waitForReadyRead(CliGuardMs)); // "Reading …" once it is open
        monitor.err = monitor.process.readAllStandardError();
        monitor.process.setReadChannel(QProcess::StandardOutput);
        QVERIFY(::write(master, frames_.constData(), 5 * 23) == 5 * 23);
        QByteArray seen;
        while (!seen.contains("frame 5: ") && monitor.process.waitForReadyRead(CliGuardMs))
            seen += monitor.process.readAllStandardOutput();
        ::close(std::exchange(master, -1));
        const CliResult r = monitor.Finish(seen);
        QVERIFY2(r.exitCode == ExitStatus::PortNotUsable, Said(r));
        QVERIFY2(r.err.contains("Could not read from " + device.toUtf8() + ": ") &&
                     r.err.contains("unplugged"),
                 Said(r));
        QVERIFY2(r.out.contains("frame 5: ") &&
                     r.out.endsWith("5 frames, 0 bad; 0 whole configurations, 1 incomplete\n"),
                 Said(r));
    }

    // The send of one kest-config watched by another: what the monitor saw is
    // what the file says.
    void sendIntoTheMonitor()
    {
        Running monitor({"monitor", "--virtual", "--sequences", "1", "--timeout", "30"});
        const QString device = QString::fromUtf8(monitor.FirstLine());
        Running sending({"send", site_, "--port", device}, Unpaced());
        const CliResult send = sending.Finish();
        QVERIFY2(send.exitCode == 0, Said(send));
        const CliResult seen = monitor.Finish();
        QVERIFY2(seen.exitCode == 0, Said(seen));
        QVERIFY2(seen.out.contains("configuration received, fingerprint " +
                                   QByteArray::fromStdString(fingerprint_) + ":\n"),
                 seen.out);
        const RoutingTable table = RoutingTableOf(EditedSite());
        for (const auto* part : {&table.sources, &table.outputs}) {
            for (const RoutingLine& line : *part) {
                const QRegularExpression row(
                    QStringLiteral("\\n  %1\\s+%2\\n")
                        .arg(QString::fromStdString(line.row),
                             QRegularExpression::escape(QString::fromStdString(line.routing))));
                QVERIFY2(row.match(QString::fromUtf8(seen.out)).hasMatch(), line.row.c_str());
            }
        }
        QVERIFY2(seen.out.endsWith("22 frames, 0 bad; 1 whole configuration, 0 incomplete\n"),
                 seen.out);
    }
};

QTEST_GUILESS_MAIN(CliPortsTest)
#include "tst_cli_ports.moc"
