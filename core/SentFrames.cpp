#include "SentFrames.h"

#include "ConfigurationModel.h"
#include "MessagePresenter.h"
#include "Pause.h"
#include "ProgressIndicator.h"
#include "SendSequence.h"
#include "SerialPortComponent.h"

#include <cstdio>

namespace kest {
namespace {

class RecordingPort : public SerialPortComponent {
public:
    std::vector<FrameBytes> frames;

    void SetCommPort(std::int16_t) override {}
    void SetPortOpen(bool open) override { open_ = open; }
    [[nodiscard]] bool GetPortOpen() const override { return open_; }
    void SetOutput(const std::vector<std::uint8_t>& bytes) override { frames.push_back(bytes); }

private:
    bool open_ = false;
};

class NoProgress : public ProgressIndicator {
public:
    void SetPosition(int) override {}
    void Step() override {}
    void Show() override {}
    void Hide() override {}
};

class NoPause : public Pause {
public:
    void Wait(std::chrono::milliseconds) override {}
};

class NoMessages : public MessagePresenter {
public:
    void ShowMessage(const std::wstring&) override {}
};

} // namespace

std::vector<FrameBytes> SentFrames(const ConfigurationModel& model)
{
    // A copy, so the window's lists are not touched; the port only has to
    // be one the send accepts, since the recording port ignores it.
    ConfigurationModel copy = model;
    copy.portList.SetObserver(nullptr);
    if (copy.portList.Selection() < 0) {
        if (copy.portList.Count() == 0)
            copy.portList.Append(L"COM1");
        copy.portList.Select(0);
    }

    RecordingPort port;
    NoProgress progress;
    NoPause pause;
    NoMessages messages;
    SendSequence(copy, port, progress, pause, messages).SendConfiguration();
    return port.frames;
}

std::string FramesFingerprint(const std::vector<FrameBytes>& frames)
{
    // FNV-1a over every byte: each frame ends in its end mark, so moving a
    // byte across a frame boundary changes the hash too.
    std::uint32_t hash = 2166136261u;
    for (const FrameBytes& frame : frames) {
        for (std::uint8_t byte : frame) {
            hash ^= byte;
            hash *= 16777619u;
        }
    }
    char text[10];
    std::snprintf(text, sizeof text, "%04X-%04X", static_cast<unsigned>(hash >> 16),
                  static_cast<unsigned>(hash & 0xFFFFu));
    return text;
}

} // namespace kest
