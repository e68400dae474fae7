#pragma once

#include "StopRequest.h"

namespace kest {

// SIGINT (Ctrl+C), SIGTERM and SIGHUP (on Windows also a WM_CLOSE posted to
// the thread that made it) as a request to stop at the next safe point, for
// as long as it lives (one at a time). The handler only notes the
// signal and wakes WakeFd(); a second signal ends the program at once, as
// the signal would have without it.
class StopSignals : public StopRequest {
public:
    StopSignals();
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    [[nodiscard]] bool Requested() const override;
    // The first signal's name ("SIGTERM"), the same in every language: the
    // send's report stores it. Empty while there was none.
    [[nodiscard]] const char* Name() const;
    // The first signal's number, 0 while there was none: to pass it on.
    [[nodiscard]] int Number() const;
    // Readable once a signal came, for an event loop to watch; -1 where the
    // system has no such descriptor (Windows).
    [[nodiscard]] int WakeFd() const;
};

} // namespace kest
