#pragma once

// What both send benchmarks measure with: medians, frame spacing at the far
// end, the floor sender they are held against, and the rounds that compare
// the two.

#include "ConfigurationFrame.h"
#include "PtyPeer.h"
#include "SendSequence.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

using Clock = std::chrono::steady_clock;
constexpr int Frames = kest::SendSequence::FrameCount;
constexpr int FrameBytes = int(kest::FrameLength);

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median time between the first bytes of consecutive frames.
inline double Spacing(const PtyPeer& peer, int from)
{
    std::vector<Clock::time_point> starts;
    for (const PtyPeer::Arrival& a : peer.Arrivals()) {
        for (int at = a.offset; at < a.offset + a.size; ++at) {
            if (at >= from && (at - from) % FrameBytes == 0)
                starts.push_back(a.time);
        }
    }
    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i)
        gaps.push_back(std::chrono::duration<double>(starts[i] - starts[i - 1]).count());
    return gaps.empty() ? 0 : Median(gaps);
}

// The least a sender can do: open, write, wait 100 ms, close.
inline bool FloorSend(const QString& device)
{
    const QByteArray path = device.toLocal8Bit();
    const char frame[FrameBytes] = {};
    for (int i = 0; i < Frames; ++i) {
        const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY);
        if (fd < 0 || ::write(fd, frame, sizeof frame) != ssize_t(sizeof frame))
            return false;
        ::usleep(100000);
        ::close(fd);
    }
    return true;
}

// Rounds of a floor send into one device and a send of `tool` (named
// `name`) into the other, interleaved, then the medians; `cpuNow` is the
// CPU clock the tool's send is charged to. The last two lines are
// "PREFIXspacing: tool/floor R" and "PREFIXsend: wall/floor R cpu/wall C".
// Returns false, having said why, where a send or a device fails.
inline bool CompareRounds(int rounds, const PtyPeer& device, const PtyPeer& floorDevice,
                          const char* name, const char* prefix, const std::function<bool()>& tool,
                          const std::function<double()>& cpuNow)
{
    std::vector<double> toolWall, floorWall, toolSpacing, floorSpacing, cpuShare;
    for (int round = 0; round < rounds; ++round) {
        const int floorFrom = int(floorDevice.Received().size());
        auto t0 = Clock::now();
        if (!FloorSend(floorDevice.Path()))
            return false;
        floorWall.push_back(std::chrono::duration<double>(Clock::now() - t0).count());

        const int toolFrom = int(device.Received().size());
        const double cpu0 = cpuNow();
        t0 = Clock::now();
        if (!tool())
            return false;
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        toolWall.push_back(wall);
        cpuShare.push_back((cpuNow() - cpu0) / wall);

        if (!device.WaitFor(toolFrom + Frames * FrameBytes, std::chrono::seconds(2)) ||
            !floorDevice.WaitFor(floorFrom + Frames * FrameBytes, std::chrono::seconds(2))) {
            std::fprintf(stderr, "a device did not receive every frame\n");
            return false;
        }
        toolSpacing.push_back(Spacing(device, toolFrom));
        floorSpacing.push_back(Spacing(floorDevice, floorFrom));
        std::printf("round %d: %s %.4f s, floor %.4f s\n", round + 1, name, wall, floorWall.back());
    }
    std::printf("frame spacing: %s %.2f ms, floor %.2f ms (medians of %d rounds)\n", name,
                Median(toolSpacing) * 1e3, Median(floorSpacing) * 1e3, rounds);
    std::printf("%sspacing: tool/floor %.4f\n", prefix, Median(toolSpacing) / Median(floorSpacing));
    std::printf("%ssend: wall/floor %.4f cpu/wall %.4f\n", prefix,
                Median(toolWall) / Median(floorWall), Median(cpuShare));
    return true;
}

} // namespace bench
