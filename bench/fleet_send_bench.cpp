// Times send --inventory to sixteen pseudo-terminals in one run, against the
// floor loop of one send (open, write, 100 ms, close); interleaved, medians
// of several rounds. The sends run side by side, so the run should take
// little longer than one. The last line is the result:
//   fleet-send: 16 targets wall/floor R cpu/target S s
// where S is the CPU time of the run and its sends, per target.
//   fleet_send_bench KEST_CONFIG [ROUNDS]

#include "CliBench.h"
#include "SendTiming.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <memory>

namespace {

using namespace bench;

constexpr int Targets = 16;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto arguments = ReadArguments(argc, argv, "fleet_send_bench", 3);
    if (!arguments)
        return 2;
    const QString program = arguments->program;
    const int rounds = arguments->rounds;

    const BenchFolder dir;
    if (!dir.Ok())
        return 1;
    std::vector<std::unique_ptr<PtyPeer>> devices;
    QByteArray csv = "label,port,site\n";
    for (int i = 0; i < Targets; ++i) {
        devices.push_back(std::make_unique<PtyPeer>());
        csv += "Kest " + QByteArray::number(i + 1) + "," + devices.back()->Path().toUtf8() +
               ",bench.kest\n";
    }
    QFile inventory(dir.FilePath("fleet.csv"));
    if (!inventory.open(QIODevice::WriteOnly) || inventory.write(csv) != csv.size())
        return 1;
    inventory.close();

    PtyPeer floorDevice;
    std::vector<double> fleetWall, floorWall, cpuPerTarget;
    for (int round = 0; round < rounds; ++round) {
        auto t0 = Clock::now();
        if (!FloorSend(floorDevice.Path()))
            return 1;
        floorWall.push_back(std::chrono::duration<double>(Clock::now() - t0).count());

        const double cpu0 = ChildrenCpu();
        QProcess run;
        run.setStandardErrorFile(QProcess::nullDevice()); // its progress lines
        t0 = Clock::now();
        run.start(program, {"send", "--inventory", inventory.fileName(), "--jobs",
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
    for (int i = 0; i < Targets; ++i) {
        if (devices[std::size_t(i)]->Received().size() != qsizetype(rounds) * Frames * FrameBytes) {
            std::fprintf(stderr, "Kest %d received %lld bytes\n", i + 1,
                         static_cast<long long>(devices[std::size_t(i)]->Received().size()));
            return 1;
        }
    }
    std::printf("fleet-send: wall %.3f s, floor %.3f s\n", Median(fleetWall), Median(floorWall));
    std::printf("fleet-send: %d targets wall/floor %.3f cpu/target %.3f s\n", Targets,
                Median(fleetWall) / Median(floorWall), Median(cpuPerTarget));
    return 0;
}
