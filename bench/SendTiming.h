#pragma once

// What both send benchmarks measure with: medians, frame spacing at the far
// end, and the floor sender they are held against.

#include "PtyPeer.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

using Clock = std::chrono::steady_clock;
constexpr int Frames = 22;
constexpr int FrameBytes = 23;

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

} // namespace bench
