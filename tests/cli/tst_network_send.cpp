// kest-config's send to a serial server: the fake server of the tests for
// the exact wire and for each way a server fails, and ser2net and sredird
// in front of a pseudo-terminal for what reaches the device; the monitor
// behind such servers, in a flood too.
// CTest runs its functions in five parts (tests/cli/CMakeLists.txt): a new one
// goes into one of them.

#include "CliRun.h"
#include "FakeSerialServer.h"
#include "HexBytes.h"
#include "PtyPeer.h"
#include "RawLine.h"
#include "SerialServers.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// The command-line program is run as a user would run it, mostly against servers on the loopback,
// and is judged by its exit status, its report and messages, and the bytes the server or device
// took in. initTestCase must come first: it fetches the expected frames, which later tests compare
// with. A test starts its server, builds the URL from the port that server got, runs the program
// and then reads the server's records. Those records can lag behind the program's end, so some are
// polled for. The process environment declared here is handed to the server that Inetd spawns.
extern char** environ;

namespace {

using B = FakeSerialServer::Behaviour;

const QString Site = QStringLiteral(KEST_SOURCE_DIR "/tests/data/halden-site.kest");
// One configuration is 22 frames of 23 bytes, 506 bytes in all. The tests cut the expected bytes
// at multiples of the frame size.
constexpr int FrameSize = 23;
constexpr int FrameCount = 22;

// What a client that sets the server's port up for the Kest sends first.
const QByteArray Opening = Hex("ff fb 00 ff fd 00 ff fb 2c");
// The order of these requests matters: wireIsExact and dryRunSetsUpOnly compare the whole wire
// byte for byte, so a setting added, dropped or moved in the program must be changed here too.
const QByteArray Settings = Hex("ff fa 2c 01 00 00 4b 00 ff f0 ff fa 2c 02 08 ff f0"
                                "ff fa 2c 03 01 ff f0 ff fa 2c 04 01 ff f0"
                                "ff fa 2c 05 01 ff f0 ff fa 2c 0c 03 ff f0");
// This follows each frame on a Telnet connection. A raw connection carries none, and neither does
// a dry run, which ends after the settings.
const QByteArray Check = Hex("ff fa 2c 01 00 00 00 00 ff f0");

// The expected bytes come from the program's own frames command, so the send is held against what
// the program prints for the same site. A failing command gives empty bytes, which the size check
// in initTestCase catches.
QByteArray Frames()
{
    const CliResult r = RunCli({"frames", Site, "--format", "binary"});
    return r.exitCode == 0 ? r.out : QByteArray();
}

// 0xFF is Telnet's escape byte, so one in the data has to be sent twice: 01 ff 02 becomes 01 ff ff
// 02. Both sides of the comparison are plain char, so it holds whether char is signed or not.
QByteArray Doubled(const QByteArray& bytes)
{
    QByteArray out;
    for (const char c : bytes) {
        out.append(c);
        if (c == '\xff')
            out.append(c);
    }
    return out;
}

// sredird runs from inetd: one connection, on its standard input and output.
class Inetd {
public:
    // The address has port 0, so the system picks a free one, and getsockname reads it back for
    // Port(). The socket is listening before the constructor returns, so a client can connect at
    // once, even before the thread has reached its accept.
    explicit Inetd(QStringList command) : command_(std::move(command))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), size);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~Inetd()
    {
        ::shutdown(listener_, SHUT_RDWR);
        // The shutdown before this wakes an accept still waiting when no client came; otherwise
        // the join would not end. The listener is closed after the join, so the thread cannot use
        // a descriptor that has been closed, and child_ is read when nothing writes it any more.
        thread_.join();
        ::close(listener_);
        // child_ stays 0 when no client connected. The check matters, since kill with process id 0
        // would signal the whole process group, this test included. Waiting for the child
        // afterwards leaves no zombie.
        if (child_ > 0) {
            ::kill(child_, SIGTERM);
            ::waitpid(child_, nullptr, 0);
        }
    }
    [[nodiscard]] int Port() const { return port_; }

private:
    // Takes one connection and starts the server with it as standard input and output, then ends.
    // The accepted descriptor closes on exec, but the copies made for 0 and 1 stay open in the
    // child. This process closes its own copy, so the connection ends with the child.
    void Serve()
    {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fd, 0);
        posix_spawn_file_actions_adddup2(&actions, fd, 1);
        // argv holds pointers into these byte arrays, so they are all in place before the first
        // pointer is taken, and they live until the spawn is done. The list ends in a null
        // pointer. posix_spawn does not search PATH, so the command's first entry must be a path.
        std::vector<QByteArray> args;
        for (const QString& a : command_)
            args.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fd);
    }

    QStringList command_;
    int listener_ = -1;
    int port_ = 0;
    pid_t child_ = 0;
    std::thread thread_;
};

} // namespace

class NetworkSendTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test functions and runs none of them if it fails, so they can
    // rely on frames_ holding 506 bytes with at least one 0xFF among them.
    void initTestCase()
    {
        frames_ = Frames();
        QCOMPARE(frames_.size(), FrameSize * FrameCount);
        QVERIFY2(frames_.contains('\xff'), "the site's frames must carry 0xFF to test escaping");
    }

    // Every byte on the wire: the opening, the settings, then each frame
    // with its 0xFF doubled and the check behind it, each in one segment.
    void wireIsExact_data()
    {
        // The host is written as it goes into the URL, with brackets for IPv6, because the report
        // must name the server in the same form. The row by name has an IPv4 server, so the
        // program has to reach that address from localhost.
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<bool>("telnet");
        QTest::newRow("rfc2217 on 127.0.0.1") << "127.0.0.1" << false << true;
        QTest::newRow("rfc2217 on ::1") << "[::1]" << true << true;
        QTest::newRow("rfc2217 by name") << "localhost" << false << true;
        QTest::newRow("socket on 127.0.0.1") << "127.0.0.1" << false << false;
        QTest::newRow("socket on ::1") << "[::1]" << true << false;
    }

    void wireIsExact()
    {
        QFETCH(QString, host);
        QFETCH(bool, ipv6);
        QFETCH(bool, telnet);
        FakeSerialServer server(telnet ? B::Agree : B::Raw, ipv6);
        QVERIFY(server.Listening());
        const QString url = QStringLiteral("%1://%2:%3")
                                .arg(telnet ? "rfc2217" : "socket", host)
                                .arg(server.Port());
        const CliResult r = RunCli({"send", Site, "--port", url});
        QVERIFY2(r.finished && r.exitCode == 0, Said(r));
        QVERIFY(r.out.contains("Frames written: 22 of 22"));
        // The adapter a report names is the server, by the address as given.
        QVERIFY2(r.out.startsWith(QStringLiteral("Port: %1\nAdapter: serial server %2:%3\n")
                                      .arg(url, host)
                                      .arg(server.Port())
                                      .toUtf8()),
                 Said(r));
        // A raw server's system acknowledges what its program may never read.
        QVERIFY2(r.out.contains(telnet ? QByteArray("Result: sent\n")
                                       : QByteArray("Result: written to the server; a raw TCP "
                                                    "server confirms nothing\n")),
                 Said(r));

        QCOMPARE(server.Data(), frames_);
        // The expected wire is built beside the list of single frames, which the check for cut
        // frames uses below. Over Telnet, a 23-byte frame with one 0xFF takes 24 bytes, and the 10
        // bytes of the check follow. Over a raw connection the wire is the 506 frame bytes and
        // nothing else.
        QByteArray wire = telnet ? Opening + Settings : QByteArray();
        QList<QByteArray> frameWire;
        for (int i = 0; i < FrameCount; ++i) {
            const QByteArray frame = frames_.mid(i * FrameSize, FrameSize);
            frameWire << (telnet ? Doubled(frame) + Check : frame);
            wire += frameWire.back();
        }
        QCOMPARE(server.Wire().toHex(' '), wire.toHex(' '));
        // A read may hold more than one frame on a slow machine, but a frame
        // is never cut across two.
        QByteArray joined;
        // The mark between reads makes a cut visible: a frame spread over two reads has the mark
        // inside it, so its bytes are no longer found in one piece. Two frames in one read are
        // still found.
        for (const QByteArray& read : server.Reads())
            joined += read + '|';
        for (int i = 0; i < FrameCount; ++i)
            QVERIFY2(joined.contains(frameWire[i]),
                     qPrintable(QStringLiteral("frame %1 was cut across reads").arg(i + 1)));
        QCOMPARE(server.Connections(), 1); // held for the whole send
    }

    // The dry run connects, sets the port up and writes nothing.
    void dryRunSetsUpOnly()
    {
        FakeSerialServer server(B::Agree);
        const QString url = QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.Port());
        const CliResult r = RunCli({"send", Site, "--port", url, "--dry-run"});
        QVERIFY2(r.finished && r.exitCode == 0, Said(r));
        QVERIFY2(r.out.contains("dry run: the server set its port up, nothing was written") &&
                     r.out.contains("\nAdapter: serial server 127.0.0.1:" +
                                    QByteArray::number(server.Port()) + "\n"),
                 Said(r));
        // The program may end before the server has read its last bytes, so the wire is polled
        // for. It ends with the settings: no frame and no check follow.
        QTRY_COMPARE(server.Wire().toHex(' '), (Opening + Settings).toHex(' '));
        QCOMPARE(server.Data(), QByteArray());
    }

    void faults_data()
    {
        // The message is a part of what the program prints, with the URL put in for %1, and an
        // empty one marks a send that succeeds. Exit status 4 goes with a connection that could
        // not be set up, 5 with one that failed once frames were being sent.
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // %1: the URL
        QTest::addColumn<int>("written");
        QTest::newRow("binary refused")
            << int(B::RefuseBinary) << QStringList() << 4
            << "Could not connect to %1: the server refused binary transmission, which the "
               "Kest's frames need."
            << 0;
        QTest::newRow("another parity")
            << int(B::OtherParity) << QStringList() << 4
            << "Could not connect to %1: the server set the parity to even instead of none. Let "
               "the serial server's port take 19200 bits per second, 8 data bits, no parity, 1 "
               "stop bit and no flow control, then send again."
            << 0;
        // Where a row waits for an answer that does not come, the timeout of 0.5 seconds keeps the
        // test short.
        QTest::newRow("a setting never answered")
            << int(B::NoDataBits) << QStringList{"--timeout", "0.5"} << 4
            << "Could not connect to %1: the server did not answer the request to set the data "
               "bits. Check the network"
            << 0;
        QTest::newRow("no answer at all")
            << int(B::Silent) << QStringList{"--timeout", "0.5"} << 4
            << "Could not connect to %1: the server did not answer the Telnet negotiation; for "
               "a server that passes raw bytes, use socket://."
            << 0;
        QTest::newRow("closed after frame 5")
            << int(B::CloseAfter5) << QStringList() << 5
            << "Could not write to %1: the server closed the connection. The serial server may "
               "have restarted"
            << 5;
        // Its system took the frame: it may still pass it on.
        QTest::newRow("stopped reading")
            << int(B::StopReading) << QStringList() << 5
            << "Could not write to %1: the server stopped reading what was sent. Check the "
               "network, the serial server and that the Kest is switched on, then send again. "
               "The Kest received 0 or 1 of the 22 frames (no frame confirmed; the 1st may have "
               "arrived)"
            << 0;
        QTest::newRow("two stop bits")
            << int(B::TwoStopBits) << QStringList() << 4
            << "Could not connect to %1: the server set the stop bits to 2 instead of 1." << 0;
        // Together with the next row this shows where patience ends: 1000 bytes of signature are
        // taken and the send succeeds, while a subnegotiation without an end is given up after
        // 65536 bytes.
        QTest::newRow("a signature of 1000 bytes")
            << int(B::LongSignature) << QStringList() << 0 << QString() << 22;
        QTest::newRow("an endless subnegotiation")
            << int(B::EndlessSubnegotiation) << QStringList() << 4
            << "Could not connect to %1: the server sent an endless Telnet subnegotiation (no "
               "end after 65536 bytes)."
            << 0;
        // The limit is on the negotiation as a whole: the message speaks of the 500 ms set here
        // running out before the negotiation ended, not of one missing answer.
        QTest::newRow("a slow server")
            << int(B::Slow) << QStringList{"--timeout", "0.5"} << 4
            << "Could not connect to %1: the server was slow: the Telnet negotiation had not "
               "ended after 500 ms."
            << 0;
        QTest::newRow("every escape split")
            << int(B::SplitEscapes) << QStringList() << 0 << QString() << 22;
        QTest::newRow("an option storm")
            << int(B::Storm) << QStringList() << 4
            << "Could not connect to %1: the server kept sending Telnet requests (more than 64)."
            << 0;
        QTest::newRow("in use")
            << int(B::InUse) << QStringList() << 4
            << "Could not connect to %1: the server closed the connection, saying \"Port already "
               "in use\". The serial server may have restarted or given the port to another "
               "client: send again."
            << 0;
        QTest::newRow("garbage")
            << int(B::Garbage) << QStringList() << 4
            << "Could not connect to %1: the server sent bytes that are not Telnet" << 0;
    }

    // Each a clear message naming the address and the cause, the report's
    // count, an exit status for scripts, and the next send works.
    void faults()
    {
        QFETCH(int, behaviour);
        QFETCH(QStringList, extra);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(int, written);
        // The braces are needed: with parentheses the line would declare a function that takes a B
        // named behaviour. The column holds an int, so it is turned back into the enumerator here.
        FakeSerialServer server{B(behaviour)};
        const QString url = QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.Port());
        const CliResult r = RunCli(QStringList{"send", Site, "--port", url} + extra);
        QVERIFY2(r.finished && r.exitCode == exitCode, Said(r));
        if (!message.isEmpty())
            QVERIFY2(r.err.contains(message.arg(url).toUtf8()), Said(r));
        QVERIFY2(r.out.contains("Frames written: " + QByteArray::number(written) + " of 22"),
                 Said(r));
        // What the server decoded must be exactly the reported frames from the beginning: 5 frames
        // written are the first 115 bytes, and 0 written means no data at all.
        QCOMPARE(server.Data(), frames_.left(written * FrameSize));
        // The same server object takes a second send, which must end with 0: a connection closed
        // midway leaves nothing behind that stops the next one.
        if (behaviour == int(B::CloseAfter5)) {
            const CliResult again = RunCli({"send", Site, "--port", url});
            QVERIFY2(again.finished && again.exitCode == 0, Said(again));
        }
    }

    // A server that resets or closes the connection mid-send: the report
    // never counts fewer frames than the server read (the Kest may hold
    // them) nor more than it can have taken, says which frame may have
    // arrived unconfirmed, and ends with 5 whenever one may have. Each a few
    // times: the reset races the confirmation.
    void framesCountedHonestly_data()
    {
        // Where written and unconfirmed are -1, the split between them is not fixed in advance,
        // because a raw server confirms nothing and the outcome depends on timing. Those rows are
        // held to the general limits alone.
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("frames"); // the server's
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("unconfirmed");
        QTest::addColumn<QString>("note");
        QTest::newRow("rfc2217, a reset once frame 1 is confirmed")
            << int(B::ResetAfterFrames) << 1 << 6 << 1 << 0
            << "The Kest received 1 of the 22 frames";
        QTest::newRow("rfc2217, a reset once frame 10 is confirmed")
            << int(B::ResetAfterFrames) << 10 << 2 << 10 << 0
            << "The Kest received 10 of the 22 frames";
        QTest::newRow("rfc2217, a reset instead of confirming frame 3")
            << int(B::ResetUnconfirmed) << 2 << 3 << 2 << 1
            << "The Kest received 2 or 3 of the 22 frames (2 frames confirmed; the 3rd may have "
               "arrived)";
        // At the end of the configuration the sum must still fit: 21 confirmed and 1 in doubt make
        // 22, and the message names the 22nd frame.
        QTest::newRow("rfc2217, a reset instead of confirming the last")
            << int(B::ResetUnconfirmed) << 21 << 1 << 21 << 1
            << "21 frames confirmed; the 22nd may have arrived";
        QTest::newRow("socket, accepted and closed, nothing read")
            << int(B::AcceptAndClose) << 0 << 6 << -1 << -1 << QString();
        QTest::newRow("socket, a reset once 3 frames are read")
            << int(B::RawResetAfterFrames) << 3 << 3 << -1 << -1 << QString();
    }

    void framesCountedHonestly()
    {
        QFETCH(int, behaviour);
        QFETCH(int, frames);
        QFETCH(int, runs);
        QFETCH(int, written);
        QFETCH(int, unconfirmed);
        QFETCH(QString, note);
        const bool raw =
            behaviour == int(B::AcceptAndClose) || behaviour == int(B::RawResetAfterFrames);
        for (int run = 0; run < runs; ++run) {
            FakeSerialServer server{B(behaviour)};
            server.SetFrames(frames);
            const QString url = QStringLiteral("%1://127.0.0.1:%2")
                                    .arg(raw ? "socket" : "rfc2217")
                                    .arg(server.Port());
            const CliResult r = RunCli({"send", Site, "--port", url, "--json"});
            QVERIFY2(r.finished, Said(r));
            const QJsonObject report = QJsonDocument::fromJson(r.out).object();
            // A report without a count reads as -1 and fails the check below, so output that is no
            // JSON cannot pass as 0 frames. A missing unconfirmed count is taken as 0.
            const int counted = report["framesWritten"].toInt(-1);
            const int maybe = report["framesUnconfirmed"].toInt(0);
            QVERIFY2(counted >= 0 && maybe >= 0, Said(r));
            const QByteArray taken = server.Data();
            // Part of a frame at the end does not count as read, as the division drops it. The
            // comparison after it still checks those bytes, since it covers all that the server
            // took.
            const auto read = int(taken.size() / FrameSize);
            QCOMPARE(taken, frames_.left(taken.size()));
            // The real number must lie between the confirmed frames and those plus the doubtful
            // one. With a reset instead of confirming frame 3, the report says 2 and 1, so 2 or 3
            // frames read are both honest.
            QVERIFY2(counted <= read && read <= counted + maybe, Said(r));
            // One frame that may have arrived is enough for 5, since the Kest may then hold part
            // of a configuration. 4 tells a script that nothing reached it.
            QVERIFY2(r.exitCode == (counted + maybe > 0 ? 5 : 4), Said(r));
            if (written >= 0) {
                QVERIFY2(counted == written && maybe == unconfirmed, Said(r));
                QVERIFY2(report["error"].toString().contains(note), Said(r));
            }
            // It read nothing: at most the first frame is in doubt.
            if (behaviour == int(B::AcceptAndClose))
                QVERIFY2(counted == 0, Said(r));
            if (counted + maybe == 0)
                QVERIFY2(!r.err.contains("may have arrived"), Said(r));
        }
    }

    // The text report says the same.
    void unconfirmedFrameInTheReport()
    {
        FakeSerialServer server{B::ResetUnconfirmed};
        // With 0 frames to confirm, the reset comes in place of the very first confirmation. The
        // report then counts 0 written, yet the exit status is 5 and not 4, because frame 1 may
        // have arrived.
        server.SetFrames(0);
        const QString url = QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.Port());
        const CliResult r = RunCli({"send", Site, "--port", url});
        QVERIFY2(r.finished && r.exitCode == 5, Said(r));
        QVERIFY2(r.out.contains("Frames written: 0 of 22, and frame 1 may have arrived\n"),
                 Said(r));
        QVERIFY2(r.err.contains("The Kest received 0 or 1 of the 22 frames (no frame confirmed; "
                                "the 1st may have arrived): send the whole configuration again"),
                 Said(r));
    }

    // The monitor in a flood that does not end: a signal ends the reading at
    // once (the server gets no more into the connection than the systems'
    // buffers hold) and the line is let go (the server sees it close).
    void monitorEndsOnASignalInAFlood_data()
    {
        QTest::addColumn<bool>("telnet");
        QTest::addColumn<int>("signal");
        QTest::newRow("rfc2217, SIGTERM") << true << int(SIGTERM);
        QTest::newRow("socket, SIGINT") << false << int(SIGINT);
    }

    void monitorEndsOnASignalInAFlood()
    {
        QFETCH(bool, telnet);
        QFETCH(int, signal);
        FakeSerialServer server(telnet ? B::Flood : B::RawFlood);
        const QString url = QStringLiteral("%1://127.0.0.1:%2")
                                .arg(telnet ? "rfc2217" : "socket")
                                .arg(server.Port());
        // RunCli gives its result once the program has ended, but here the signal must reach it
        // while it runs, so the process is handled directly. Its standard output is discarded
        // because a flood would otherwise pile up in the test's memory.
        QProcess monitor;
        monitor.setStandardOutputFile(QProcess::nullDevice()); // a line per bad frame
        monitor.start(CliProgram(), {"monitor", "--port", url});
        QVERIFY(monitor.waitForStarted());
        // Beyond what the systems' buffers hold (some 10 MB on the loopback):
        // the monitor is reading.
        QTRY_VERIFY_WITH_TIMEOUT(server.Flooded() > 16LL * 1024 * 1024, CliGuardMs);
        // The count is taken before the signal is sent, so all that the server gets rid of from
        // then on is held against the monitor. Taken later, it would hide bytes read after the
        // signal.
        const long long atSignal = server.Flooded();
        ::kill(pid_t(monitor.processId()), signal);
        QVERIFY2(monitor.waitForFinished(30000), "the monitor did not end on the signal");
        const QByteArray err = monitor.readAllStandardError();
        // A normal exit with status 6 shows that the program handled the signal and ended by
        // itself. Killed by it, the process would count as crashed.
        QVERIFY2(monitor.exitStatus() == QProcess::NormalExit && monitor.exitCode() == 6, err);
        QVERIFY2(err.contains(signal == SIGTERM ? "Stopped by SIGTERM." : "Stopped by SIGINT."),
                 err);
        QTRY_COMPARE(server.ClientClosed(), 1);
        // Bytes still fitting into the systems' buffers count here although the monitor did not
        // read them, so the limit is 16 MiB, above what the buffers hold, and not 0.
        const long long after = server.Flooded() - atSignal;
        QVERIFY2(after < 16LL * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 bytes read after the signal").arg(after)));
    }

    // A configuration broken midway is one of those --sequences counts: the
    // monitor ends there with 6 rather than waiting for another.
    void monitorEndsAtABrokenConfiguration_data()
    {
        QTest::addColumn<QByteArray>("device");
        const QByteArray frames = Frames();
        // Ten frames are 230 bytes, and the byte changed below is at index 227, inside the tenth
        // frame, which covers 207 to 229. One flipped bit spoils that frame and leaves the nine
        // before it whole.
        QByteArray bad = frames.left(10 * FrameSize);
        bad[int(bad.size()) - 3] = char(bad[int(bad.size()) - 3] ^ 0x01);
        QTest::newRow("a bad frame") << bad;
        // A complete configuration follows the ten frames, so a monitor that did not count the
        // broken one would go on to it and end with 0 instead of 6.
        QTest::newRow("a new beginning") << frames.left(10 * FrameSize) + frames;
    }

    void monitorEndsAtABrokenConfiguration()
    {
        QFETCH(QByteArray, device);
        FakeSerialServer server(B::Raw);
        server.SetDeviceBytes(device);
        const QString url = QStringLiteral("socket://127.0.0.1:%1").arg(server.Port());
        const CliResult r = RunCli({"monitor", "--port", url, "--sequences", "1"});
        QVERIFY2(r.finished && r.exitCode == 6, Said(r));
        QVERIFY2(r.out.contains("incomplete configuration: a configuration broken off after"),
                 Said(r));
    }

    // The monitor reads a device behind a server: Telnet's escapes undone,
    // each split across reads, and the server's own answers taken out.
    void monitorReadsThroughAServer_data()
    {
        QTest::addColumn<bool>("telnet");
        QTest::newRow("rfc2217") << true;
        QTest::newRow("socket") << false;
    }

    void monitorReadsThroughAServer()
    {
        QFETCH(bool, telnet);
        // This send is meant to fail: nothing listens on the port, but the JSON report still
        // carries the fingerprint of the site's configuration. That gives the expected value
        // without a server, and the check below makes sure it is there.
        const CliResult report =
            RunCli({"send", Site, "--port",
                    QStringLiteral("socket://127.0.0.1:%1").arg(ClosedPort()), "--json"});
        const QByteArray fingerprint =
            QJsonDocument::fromJson(report.out)["fingerprint"].toString().toUtf8();
        QVERIFY2(!fingerprint.isEmpty(), Said(report));
        FakeSerialServer server(telnet ? B::Agree : B::Raw);
        // The device's bytes are set before the monitor starts, so they are ready when it
        // connects. They contain 0xFF, so over Telnet a missed escape would change the
        // configuration and its fingerprint.
        server.SetDeviceBytes(frames_);
        const QString url = QStringLiteral("%1://127.0.0.1:%2")
                                .arg(telnet ? "rfc2217" : "socket")
                                .arg(server.Port());
        const CliResult r = RunCli({"monitor", "--port", url, "--sequences", "1"});
        QVERIFY2(r.finished && r.exitCode == 0, Said(r));
        QVERIFY2(r.err.contains("Reading " + url.toUtf8() + " at 19200 bits per second, 8N1."),
                 Said(r));
        QVERIFY2(r.out.contains("configuration received, fingerprint " + fingerprint), Said(r));
    }

    void connectionRefused()
    {
        const QString url = QStringLiteral("socket://127.0.0.1:%1").arg(ClosedPort());
        const CliResult r = RunCli({"send", Site, "--port", url});
        QVERIFY2(r.finished && r.exitCode == 4, Said(r));
        QVERIFY2(r.err.contains(QStringLiteral("Could not connect to %1: the connection was "
                                               "refused. Check the address and that the serial "
                                               "server is running, then send again.")
                                    .arg(url)
                                    .toUtf8()),
                 Said(r));
    }

    // Faults of the network itself, made where no packet can leave the
    // machine: tests/support/without-network.sh runs the program in a network
    // namespace with nothing but a downed loopback, and lookups from a hosts
    // file alone. Only a documentation address and a reserved name are used.
    void unreachable_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no route") << "socket://192.0.2.1:4001"
                                  << "there is no route to the host";
        QTest::newRow("no route, rfc2217") << "rfc2217://192.0.2.1:4001"
                                           << "there is no route to the host";
        QTest::newRow("a name that does not resolve") << "rfc2217://kest.invalid:4001"
                                                      << "the name kest.invalid does not resolve";
        // Names as gateways are called, from the namespace's hosts file.
        QTest::newRow("a name with '-'") << "socket://kest-gw-1:4000"
                                         << "there is no route to the host";
        QTest::newRow("a name with '_'") << "rfc2217://kest_gw_2:4000"
                                         << "there is no route to the host";
    }

    void unreachable()
    {
        QFETCH(QString, url);
        QFETCH(QString, cause);
        // The script inherits this variable from the test process. It uses the form of a hosts
        // file, an address and then its names. Both gateway names lead to an address without a
        // route, so the message about the route proves that the name was accepted and looked up.
        qputenv("WITHOUT_NETWORK_HOSTS", "192.0.2.1 kest-gw-1 kest_gw_2");
        // The shell is the program that RunCli starts, the script is its first argument, and the
        // command to run without a network follows. The script therefore needs no execute
        // permission.
        const CliResult r =
            RunCli({QStringLiteral(KEST_SOURCE_DIR "/tests/support/without-network.sh"),
                    CliProgram(), "send", Site, "--port", url},
                   QStringLiteral("/bin/sh"));
        QVERIFY2(r.finished && r.exitCode == 4, Said(r));
        QVERIFY2(r.err.contains(QStringLiteral("Could not connect to %1: %2. Check the address and "
                                               "that the serial server is running, then send "
                                               "again.")
                                    .arg(url, cause)
                                    .toUtf8()),
                 Said(r));
        QVERIFY2(r.out.contains("Frames written: 0 of 22"), Said(r));
    }

    // A listener whose queue is full takes no more connections: the connect
    // neither completes nor fails, and the timeout ends it.
    void connectTimesOut()
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&a), size), 0);
        // A backlog of 0 keeps the queue as short as the system allows, so a few waiting
        // connections fill it. Nothing here accepts, so it stays full for the whole send.
        QCOMPARE(::listen(listener, 0), 0);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &size);
        std::vector<int> queued;
        for (int i = 0; i < 8; ++i) {
            // These sockets do not block, because a connect that finds the queue full would
            // otherwise hold up the test itself. They are kept open until the send has ended, as
            // closing them could make room for it.
            const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&a), size);
            queued.push_back(c);
        }
        const QString url = QStringLiteral("socket://127.0.0.1:%1").arg(ntohs(a.sin_port));
        const CliResult r = RunCli({"send", Site, "--port", url, "--timeout", "0.3"});
        // The sockets are closed before the checks, since a failing QVERIFY2 leaves the function
        // at once and would leave them open.
        for (const int c : queued)
            ::close(c);
        ::close(listener);
        QVERIFY2(r.finished && r.exitCode == 4, Said(r));
        QVERIFY2(r.err.contains(QStringLiteral("Could not connect to %1: the connection did not "
                                               "complete within 300 ms.")
                                    .arg(url)
                                    .toUtf8()),
                 Said(r));
    }

    // The timeout bounds the connect: told 0.2 s, a send to a full queue
    // ends before a sleep of 1 s started with it, as no send waiting several
    // times its timeout would.
    void connectKeepsToItsTimeout()
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&a), size), 0);
        QCOMPARE(::listen(listener, 0), 0);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &size);
        std::vector<int> queued;
        for (int i = 0; i < 8; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&a), size);
            queued.push_back(c);
        }
        const QString url = QStringLiteral("socket://127.0.0.1:%1").arg(ntohs(a.sin_port));
        // The names are added as the processes end, so the list is the order of their ends.
        // Comparing two processes instead of measuring time lets a slow machine delay both alike.
        // A send that waited five times its 0.2 seconds would already take the sleep's whole
        // second.
        QStringList order;
        QProcess floor, send;
        connect(&floor, &QProcess::finished, this, [&order] { order << "sleep"; });
        connect(&send, &QProcess::finished, this, [&order] { order << "send"; });
        floor.start(QStringLiteral("sleep"), {"1"});
        send.start(CliProgram(), {"send", Site, "--port", url, "--timeout", "0.2"});
        QVERIFY(floor.waitForStarted() && send.waitForStarted());
        // The wait runs the event loop, which delivers the finished signals that fill the list.
        // Both entries must be there before the order means anything.
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, CliGuardMs);
        for (const int c : queued)
            ::close(c);
        ::close(listener);
        const QByteArray err = send.readAllStandardError();
        QVERIFY2(err.contains("did not complete within 200 ms"), err);
        QCOMPARE(order, QStringList({"send", "sleep"}));
    }

    void badForms_data()
    {
        // The second column is the middle part of the message; the test adds the quoted port
        // before it and the accepted forms after it.
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("why");
        QTest::newRow("another scheme") << "telnet://host:23"
                                        << "unknown kind of port 'telnet'";
        QTest::newRow("no host") << "rfc2217://:4000"
                                 << "no host";
        QTest::newRow("no port") << "rfc2217://host"
                                 << "no port number";
        // 0 and 65536 are the nearest numbers outside the range on either side, so a limit that is
        // off by one shows here.
        QTest::newRow("port 0") << "socket://host:0"
                                << "0 is no port number (1 … 65535)";
        QTest::newRow("port too big") << "socket://host:65536"
                                      << "65536 is no port number (1 … 65535)";
        QTest::newRow("open bracket") << "socket://[::1:4000"
                                      << "not a network port";
        QTest::newRow("letters") << "rfc2217://host:12ab"
                                 << "not a network port";
        QTest::newRow("a path") << "socket://host:4000/x"
                                << "not a network port";
        // The user's text is quoted only so far.
        QTest::newRow("a long port number")
            << "socket://host:" + QString(100, '9')
            << QString(100, '9').left(80) + QStringLiteral("… (100 characters) is no port number "
                                                           "(1 … 65535)");
    }

    void badForms()
    {
        QFETCH(QString, port);
        QFETCH(QString, why);
        const CliResult r = RunCli({"send", Site, "--port", port});
        // A malformed port is a usage error with status 2, apart from the 4 of a well-formed port
        // that cannot be reached.
        QVERIFY2(r.finished && r.exitCode == 2, Said(r));
        // Texts longer than 80 characters are cut, with their full length behind them, and this
        // happens twice in the last row: the whole port has 14 + 100 = 114 characters, the number
        // alone 100. Both lengths must appear in the one message.
        QVERIFY2(
            r.err.contains(
                QStringLiteral("%1: %2; a network port is rfc2217://HOST:PORT or "
                               "socket://HOST:PORT")
                    .arg(port.size() > 80
                             ? port.left(80) + QStringLiteral("… (%1 characters)").arg(port.size())
                             : port,
                         why)
                    .toUtf8()),
            Said(r));
    }

    // Real servers from Debian in front of a pseudo-terminal: the device gets
    // the 22 frames byte-exact and runs at 19200 8N1, raw, while they arrive.
    void realServers_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("ser2net, rfc2217") << "ser2net"
                                          << "rfc2217";
        QTest::newRow("ser2net, raw") << "ser2net"
                                      << "socket";
        QTest::newRow("sredird") << "sredird"
                                 << "rfc2217";
    }

    void realServers()
    {
        QFETCH(QString, server);
        QFETCH(QString, scheme);
        // Installed by scripts/install-deps.sh: a missing server fails.
        const QString program = Program(server);
        QVERIFY2(!program.isEmpty(), qPrintable(server + " is not installed"));
        // The order of these declarations matters when the function ends, also by a failed check:
        // locals are destroyed in reverse, so the server goes before the directory and the device
        // it uses.
        PtyPeer device;
        QTemporaryDir dir;
        QProcess ser2net;
        std::unique_ptr<Inetd> inetd;
        int port = 0;
        if (server == QLatin1String("ser2net")) {
            // The device starts at 9600, so the client's settings show; the
            // raw port is set up by the server itself.
            port = StartSer2net(ser2net, program, dir.path(), device.Path(),
                                scheme == QLatin1String("rfc2217"));
            QVERIFY(port > 0);
        } else {
            // sredird speaks on its standard input and output, so it needs Inetd to accept the
            // connection for it. Its lock file goes into the temporary directory, away from the
            // system's own.
            inetd = std::make_unique<Inetd>(
                QStringList{program, "0", device.Path(), dir.filePath("LCK..kest")});
            port = inetd->Port();
        }
        const QString url = QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(port);
        const CliResult r = RunCli({"send", Site, "--port", url});
        QVERIFY2(r.finished && r.exitCode == 0, Said(r));
        // The program's success does not mean that the device has everything yet: the server still
        // passes bytes on, and over a raw connection nothing confirms them. So the test waits up
        // to 10 seconds for all 506 bytes before comparing.
        QVERIFY(device.WaitFor(int(frames_.size()), std::chrono::seconds(10)));
        QCOMPARE(device.Received().toHex(' '), frames_.toHex(' '));
        // The line's settings are checked as recorded with each arrival, not once at the end, so a
        // frame that came before the settings took effect would fail.
        for (const PtyPeer::Arrival& a : device.Arrivals())
            QVERIFY2(RawLine(a.line), "the device's line was not 19200 8N1 raw");
        // ser2net runs in two of the three rows, so its state is asked first. sredird is ended by
        // Inetd's destructor instead.
        if (ser2net.state() != QProcess::NotRunning) {
            ser2net.terminate();
            QVERIFY(ser2net.waitForFinished(10000));
        }
    }

private:
    // The whole configuration as the device should get it. initTestCase sets it once and the tests
    // after it read it without changing it.
    QByteArray frames_;
};

// The main function made here also takes names of test functions as arguments, which is what lets
// one program be run in parts.
QTEST_GUILESS_MAIN(NetworkSendTest)
#include "tst_network_send.moc"
