// Times send --inventory to 128 Kests behind serial servers, local fake ones
// that pass raw bytes (socket://), all at once (--jobs 128), against the
// floor loop of one send (open, write, 100 ms, close); interleaved, medians
// of several rounds. A send to a server waits on the network alone, so the
// run should take little longer than one send: at most 1.10 of its floor.
// The last line is the result:
//   fleet-network: 128 targets wall/floor R cpu/target S s
// where S is the CPU time of the run and its sends, per target.
//   fleet_network_bench KEST_CONFIG [ROUNDS]

#include "CliBench.h"
#include "FakeSerialServer.h"
#include "SendTiming.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <memory>

namespace {

using namespace bench;

constexpr int Targets = 128;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto arguments = ReadArguments(argc, argv, "fleet_network_bench", 3);
    if (!arguments)
        return 2;
    const BenchFolder dir;
    if (!dir.Ok())
        return 1;
    std::vector<std::unique_ptr<FakeSerialServer>> servers;
    QByteArray csv = "label,port,site\n";
    for (int i = 0; i < Targets; ++i) {
        servers.push_back(std::make_unique<FakeSerialServer>(FakeSerialServer::Behaviour::Raw));
        if (!servers.back()->Listening())
            return 1;
        csv += "Kest " + QByteArray::number(i + 1) +
               ",socket://127.0.0.1:" + QByteArray::number(servers.back()->Port()) +
               ",bench.kest\n";
    }
    QFile inventory(dir.FilePath("servers.csv"));
    if (!inventory.open(QIODevice::WriteOnly) || inventory.write(csv) != csv.size())
        return 1;
    inventory.close();

    PtyPeer floorDevice;
    std::vector<double> fleetWall, floorWall, cpuPerTarget;
    for (int round = 0; round < arguments->rounds; ++round) {
        auto t0 = Clock::now();
        if (!FloorSend(floorDevice.Path()))
            return 1;
        floorWall.push_back(std::chrono::duration<double>(Clock::now() - t0).count());

        const double cpu0 = ChildrenCpu();
        QProcess run;
        run.setStandardErrorFile(QProcess::nullDevice()); // its progress lines
        t0 = Clock::now();
        run.start(arguments->program, {"send", "--inventory", inventory.fileName(), "--jobs",
                                       QString::number(Targets)});
        if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit ||
            run.exitCode() != 0) {
            std::fprintf(stderr, "the fleet send failed: %s\n",
                         run.readAllStandardOutput().constData());
            return 1;
        }
        fleetWall.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        cpuPerTarget.push_back((ChildrenCpu() - cpu0) / Targets);
    }
    // The servers keep what their first connection brought.
    for (int i = 0; i < Targets; ++i) {
        const FakeSerialServer& server = *servers[std::size_t(i)];
        if (server.Connections() != arguments->rounds ||
            server.Data().size() != qsizetype(Frames) * FrameBytes) {
            std::fprintf(stderr, "Kest %d: %d connections, %lld bytes in the first\n", i + 1,
                         server.Connections(), static_cast<long long>(server.Data().size()));
            return 1;
        }
    }
    std::printf("fleet-network: wall %.3f s, floor %.3f s\n", Median(fleetWall), Median(floorWall));
    std::printf("fleet-network: %d targets wall/floor %.3f cpu/target %.3f s\n", Targets,
                Median(fleetWall) / Median(floorWall), Median(cpuPerTarget));
    return 0;
}
