#pragma once

// The window's pause between frames, cut short for tests about locks,
// claims, messages and files rather than pacing: the event loop turns as in
// a real send (timers fire, the window paints, input is held back), only for
// a moment per gap.

#include "EventLoopPause.h"

#include <chrono>
#include <functional>

class ShortPause : public kest::Pause {
public:
    explicit ShortPause(std::chrono::milliseconds length = std::chrono::milliseconds(2))
        : length_(length)
    {
    }

    // Runs at the start of each gap, numbered from 1 over the pause's life:
    // in the first send the gap after frame n is gap n, while that frame's
    // port is still open. What a user or
    // another program does "during the send" happens here, at a known frame.
    std::function<void(int gap)> during;

    [[nodiscard]] int Gaps() const { return gaps_; }

    void Wait(std::chrono::milliseconds) override
    {
        ++gaps_;
        if (during)
            during(gaps_);
        pause_.Wait(length_);
    }

private:
    std::chrono::milliseconds length_;
    int gaps_ = 0;
    kest::EventLoopPause pause_;
};
