// Times whole sends of the start configuration through the real serial port
// and the program's own pause, against a pseudo-terminal. The floor is the
// pacing alone (22 x 100 ms); the last line is the result:
//   send: wall/floor R cpu/wall C

#include "CMscomm1.h"
#include "ConfigurationModel.h"
#include "EventLoopPause.h"
#include "MapPortResolver.h"
#include "MessagePresenter.h"
#include "ProgressIndicator.h"
#include "PtyPeer.h"
#include "SendSequence.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct NoProgress : kest::ProgressIndicator {
    void SetPosition(int) override {}
    void Step() override {}
    void Show() override {}
    void Hide() override {}
};

struct CountMessages : kest::MessagePresenter {
    int shown = 0;
    void ShowMessage(const std::wstring&) override { ++shown; }
};

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int sends = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    PtyPeer peer;
    auto resolver = std::make_shared<MapPortResolver>();
    resolver->devices[1] = peer.Path();
    kest::CMscomm1 port(resolver);
    kest::ConfigurationModel model;
    model.InitConfigurationModel();
    NoProgress progress;
    kest::EventLoopPause pause;
    CountMessages messages;
    kest::SendSequence sequence(model, port, progress, pause, messages);

    using Clock = std::chrono::steady_clock;
    const double floor = kest::SendSequence::FrameCount * 0.100;
    std::vector<double> walls;
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    for (int i = 0; i < sends; ++i) {
        const auto t0 = Clock::now();
        sequence.SendConfiguration();
        walls.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        std::printf("send %d: %.4f s\n", i + 1, walls.back());
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = CpuSeconds() - cpuStart;

    const int expected = sends * kest::SendSequence::FrameCount * int(kest::FrameLength);
    if (!peer.WaitFor(expected, std::chrono::seconds(2)) || messages.shown != 0) {
        std::fprintf(stderr, "the device received %d of %d bytes\n", int(peer.Received().size()),
                     expected);
        return 1;
    }
    std::sort(walls.begin(), walls.end());
    const double median = walls[walls.size() / 2];
    std::printf("floor %.3f s, median %.4f s over %d sends\n", floor, median, sends);
    std::printf("send: wall/floor %.3f cpu/wall %.3f\n", median / floor, cpu / wall);
    return 0;
}
