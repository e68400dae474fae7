#pragma once

#include <stdexcept>

namespace kest {

// Asked between two frames whether to stop: after a frame's close, before
// the next frame's open, where the port is closed and released and the
// device holds whole frames only.
class StopRequest {
public:
    virtual ~StopRequest() = default;
    [[nodiscard]] virtual bool Requested() const = 0;
};

// A send that a stop request ended between two frames; the sequence's
// StoppedMidwayNote says how far it got.
struct SendStopped : std::runtime_error {
    SendStopped() : std::runtime_error("the send was stopped") {}
};

} // namespace kest
