#pragma once

#include "ConfigurationFrame.h"
#include "ConfigurationModel.h"

#include <string>

namespace kest {

class ConfigurationModel;
class MessagePresenter;
class Pause;
class ProgressIndicator;
class SerialPortComponent;
class StopRequest;

// Sends the whole configuration as FrameCount frames (a mode frame, one per
// row, a mode frame), opening the port before and closing it after every
// frame. Errors of the port propagate to the caller.
class SendSequence {
public:
    static constexpr int FrameCount = 1 + SourceRowCount + OutputRowCount + 1;

    SendSequence(const ConfigurationModel& model, SerialPortComponent& port,
                 ProgressIndicator& progress, Pause& pause, MessagePresenter& messages);

    void SendConfiguration();

    // Asked before each frame's open; once it says stop, SendConfiguration
    // throws SendStopped there. Null: never stop.
    void StopWhen(const StopRequest* stop) { stop_ = stop; }

    // For a send that a port error stopped midway: how much of the
    // configuration the device holds now. Empty when it has none or all of it.
    [[nodiscard]] std::wstring StoppedMidwayNote() const;

    // What the device took in the current or last send: a frame counts once
    // the port has taken it, whatever its close does.
    [[nodiscard]] int FramesWritten() const { return written_; }
    // 1 when the frame after them was handed over and its write failed
    // unconfirmed: the device may hold it too.
    [[nodiscard]] int FramesUnconfirmed() const { return unconfirmed_ ? 1 : 0; }
    [[nodiscard]] long long BytesWritten() const { return bytesWritten_; }

private:
    void SendFrame(const ConfigurationFrame& frame);
    void CloseAfterError() noexcept;

    const ConfigurationModel& model_;
    SerialPortComponent& port_;
    ProgressIndicator& progress_;
    Pause& pause_;
    MessagePresenter& messages_;
    const StopRequest* stop_ = nullptr;
    int written_ = 0; // frames written by the current or last send
    bool unconfirmed_ = false;
    long long bytesWritten_ = 0;
    long long lastFrameBytes_ = 0;
};

} // namespace kest
