// The monitor's memory in a flood: kest-config monitor reads a serial server
// on the loopback that sends noise without end (rfc2217 and socket), until
// FLOOD_MB have gone out; its peak resident memory then, against its peak on
// a quiet line of the same server kind, and how long it took to end once
// SIGTERM came. A bounded figure, not a timing test. The last lines are the
// results:
//   monitor-flood-memory (rfc2217): flood/quiet R (F MB after N MB, Q MB quiet)
//   monitor-flood-memory (socket): ...
//   monitor-flood-stop (rfc2217): S ms
//   monitor_flood_bench KEST_CONFIG [FLOOD_MB]

#include "FakeSerialServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

using B = FakeSerialServer::Behaviour;

// The process's peak resident memory so far, in MB; 0 when unknown.
double PeakMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

struct Run {
    double peakMb = 0;
    double stopMs = 0;
    long long flooded = 0;
};

// The monitor on `behaviour`'s server until `bytes` have gone out (or, for
// a quiet server, a second has passed), then SIGTERM.
bool Watch(const QString& program, B behaviour, bool telnet, long long bytes, Run& run)
{
    FakeSerialServer server(behaviour);
    QProcess monitor;
    monitor.setStandardOutputFile(QProcess::nullDevice());
    monitor.setStandardErrorFile(QProcess::nullDevice());
    monitor.start(program, {"monitor", "--port",
                            QStringLiteral("%1://127.0.0.1:%2")
                                .arg(telnet ? "rfc2217" : "socket")
                                .arg(server.Port())});
    if (!monitor.waitForStarted())
        return false;
    QElapsedTimer clock;
    clock.start();
    while (bytes > 0 ? server.Flooded() < bytes : clock.elapsed() < 1000) {
        if (clock.elapsed() > 120000 || monitor.state() == QProcess::NotRunning) {
            std::fprintf(stderr, "the monitor did not read the flood\n");
            return false;
        }
        run.peakMb = std::max(run.peakMb, PeakMb(monitor.processId()));
        QThread::msleep(20);
    }
    run.peakMb = std::max(run.peakMb, PeakMb(monitor.processId()));
    run.flooded = server.Flooded();
    clock.restart();
    ::kill(pid_t(monitor.processId()), SIGTERM);
    if (!monitor.waitForFinished(60000)) {
        std::fprintf(stderr, "the monitor did not end on SIGTERM\n");
        monitor.kill();
        return false;
    }
    run.stopMs = double(clock.nsecsElapsed()) / 1e6;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: monitor_flood_bench KEST_CONFIG [FLOOD_MB]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const long long flood = (argc > 2 ? std::max(1, std::atoi(argv[2])) : 64) * 1024LL * 1024;
    struct Kind {
        const char* name;
        B quiet;
        B flood;
        bool telnet;
    };
    std::vector<std::pair<const char*, Run>> stops;
    for (const Kind& kind :
         {Kind{"rfc2217", B::Agree, B::Flood, true}, Kind{"socket", B::Raw, B::RawFlood, false}}) {
        Run quiet, flooded;
        if (!Watch(program, kind.quiet, kind.telnet, 0, quiet) ||
            !Watch(program, kind.flood, kind.telnet, flood, flooded))
            return 1;
        std::printf("monitor-flood-memory (%s): flood/quiet %.2f (%.1f MB after %lld MB, %.1f MB "
                    "quiet)\n",
                    kind.name, flooded.peakMb / quiet.peakMb, flooded.peakMb,
                    flooded.flooded / (1024 * 1024), quiet.peakMb);
        stops.emplace_back(kind.name, flooded);
    }
    for (const auto& [name, run] : stops)
        std::printf("monitor-flood-stop (%s): %.1f ms\n", name, run.stopMs);
    return 0;
}
