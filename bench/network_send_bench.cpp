// Times the command line's send through ser2net on the loopback
// (COM-PORT-OPTION) into a pseudo-terminal, against the floor loop of open,
// write, 100 ms, close into another; interleaved, medians of several rounds.
// Then the first frame's latency from the start of the command, through the
// server and straight into a device. The last lines are the results:
//   network-spacing: tool/floor R
//   network-send: wall/floor R cpu/wall C
//   network-first-frame: server/direct R (S ms, D ms)
//   network_send_bench KEST_CONFIG [ROUNDS]

#include "CliBench.h"
#include "SendTiming.h"
#include "SerialServers.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

namespace {

using namespace bench;

bool Send(const QString& program, const QString& site, const QString& port)
{
    QProcess send;
    send.setStandardErrorFile(QProcess::nullDevice()); // its progress lines
    send.start(program, {"send", site, "--port", port});
    if (!send.waitForFinished(60000) || send.exitStatus() != QProcess::NormalExit ||
        send.exitCode() != 0) {
        std::fprintf(stderr, "the command line's send to %s failed: %s\n", qPrintable(port),
                     send.readAllStandardOutput().constData());
        return false;
    }
    return true;
}

// From `start` to the first byte at or after `from`.
double FirstFrame(const PtyPeer& device, int from, Clock::time_point start)
{
    for (const PtyPeer::Arrival& a : device.Arrivals()) {
        if (a.offset + a.size > from)
            return std::chrono::duration<double>(a.time - start).count();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto arguments = ReadArguments(argc, argv, "network_send_bench", 5);
    if (!arguments)
        return 2;
    const QString program = arguments->program;
    const int rounds = arguments->rounds;

    const BenchFolder dir;
    if (!dir.Ok())
        return 1;
    const QString site = dir.Site();

    const QString server = Program(QStringLiteral("ser2net"));
    if (server.isEmpty()) {
        std::fprintf(stderr, "ser2net is not installed: scripts/install-deps.sh installs it\n");
        return 1;
    }
    PtyPeer device, floorDevice, direct;
    QProcess ser2net;
    const int port = StartSer2net(ser2net, server, dir.Path(), device.Path(), true);
    if (port == 0) {
        std::fprintf(stderr, "ser2net did not start\n");
        return 1;
    }
    const QString url = QStringLiteral("rfc2217://127.0.0.1:%1").arg(port);

    std::vector<double> viaServer, straight;
    const auto runSend = [&] {
        const int from = int(device.Received().size());
        const auto start = Clock::now();
        if (!Send(program, site, url) ||
            !device.WaitFor(from + Frames * FrameBytes, std::chrono::seconds(2)))
            return false;
        viaServer.push_back(FirstFrame(device, from, start));
        return true;
    };
    const bool done =
        CompareRounds(rounds, device, floorDevice, "kest-config", "network-", runSend, ChildrenCpu);
    ser2net.terminate();
    ser2net.waitForFinished(10000);
    if (!done)
        return 1;
    for (int round = 0; round < rounds; ++round) {
        const int from = int(direct.Received().size());
        const auto start = Clock::now();
        if (!Send(program, site, direct.Path()) ||
            !direct.WaitFor(from + Frames * FrameBytes, std::chrono::seconds(2)))
            return 1;
        straight.push_back(FirstFrame(direct, from, start));
    }
    const double s = Median(viaServer), d = Median(straight);
    std::printf("network-first-frame: server/direct %.4f (%.1f ms, %.1f ms)\n", s / d, s * 1e3,
                d * 1e3);
    return 0;
}
