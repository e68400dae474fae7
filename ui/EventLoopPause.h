#pragma once

#include "Pause.h"

namespace kest {

// Waits without spinning while the window keeps painting: a local event loop
// that holds back user input until the wait is over.
class EventLoopPause : public Pause {
public:
    void Wait(std::chrono::milliseconds duration) override;
};

} // namespace kest
