// Times the command line's send, run as a script runs it (a process of its
// own, start-up included), into a pseudo-terminal, against the floor loop of
// open, write, 100 ms, close; interleaved, medians of several rounds. The
// last line is the result:
//   cli-send: wall/floor R cpu/wall C
// where cpu/wall is the process's CPU time over its wall time.
//   cli_send_bench KEST_CONFIG [ROUNDS]

#include "ConfigurationModel.h"
#include "SendTiming.h"
#include "Site.h"
#include "SiteFile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/resource.h>

namespace {

using namespace bench;

double ChildrenCpu()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: cli_send_bench KEST_CONFIG [ROUNDS]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("bench.kest"));
    kest::ConfigurationModel model;
    model.InitConfigurationModel();
    if (!dir.isValid() ||
        !kest::SaveSiteFile(site.toStdString(), kest::SiteFromModel(model)).empty())
        return 1;

    PtyPeer device, floorDevice;
    std::vector<double> toolWall, floorWall, toolSpacing, floorSpacing, cpuShare;
    for (int round = 0; round < rounds; ++round) {
        const int floorFrom = int(floorDevice.Received().size());
        auto t0 = Clock::now();
        if (!FloorSend(floorDevice.Path()))
            return 1;
        floorWall.push_back(std::chrono::duration<double>(Clock::now() - t0).count());

        const int toolFrom = int(device.Received().size());
        const double cpu0 = ChildrenCpu();
        t0 = Clock::now();
        QProcess send;
        send.setStandardErrorFile(QProcess::nullDevice()); // its progress lines
        send.start(program, {"send", site, "--port", device.Path()});
        if (!send.waitForFinished(60000) || send.exitStatus() != QProcess::NormalExit ||
            send.exitCode() != 0) {
            std::fprintf(stderr, "the command line's send failed: %s\n",
                         send.readAllStandardOutput().constData());
            return 1;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        toolWall.push_back(wall);
        cpuShare.push_back((ChildrenCpu() - cpu0) / wall);

        if (!device.WaitFor(toolFrom + Frames * FrameBytes, std::chrono::seconds(2)) ||
            !floorDevice.WaitFor(floorFrom + Frames * FrameBytes, std::chrono::seconds(2))) {
            std::fprintf(stderr, "a device did not receive every frame\n");
            return 1;
        }
        toolSpacing.push_back(Spacing(device, toolFrom));
        floorSpacing.push_back(Spacing(floorDevice, floorFrom));
        std::printf("round %d: kest-config %.4f s, floor %.4f s\n", round + 1, wall,
                    floorWall.back());
    }
    std::printf("frame spacing: kest-config %.2f ms, floor %.2f ms (medians of %d rounds)\n",
                Median(toolSpacing) * 1e3, Median(floorSpacing) * 1e3, rounds);
    std::printf("cli-spacing: tool/floor %.4f\n", Median(toolSpacing) / Median(floorSpacing));
    std::printf("cli-send: wall/floor %.4f cpu/wall %.4f\n", Median(toolWall) / Median(floorWall),
                Median(cpuShare));
    return 0;
}
