#pragma once

#include <chrono>

namespace kest {

class Pause {
public:
    virtual ~Pause() = default;
    // Returns after at least `duration`.
    virtual void Wait(std::chrono::milliseconds duration) = 0;
};

} // namespace kest
