#include "SendSequence.h"

#include "ConfigurationModel.h"
#include "MessagePresenter.h"
#include "Pause.h"
#include "ProgressIndicator.h"
#include "SelectionEncoding.h"
#include "SerialPortComponent.h"
#include "StopRequest.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace kest {
namespace {

constexpr auto FramePause = std::chrono::milliseconds(100);

} // namespace

SendSequence::SendSequence(const ConfigurationModel& model, SerialPortComponent& port,
                           ProgressIndicator& progress, Pause& pause, MessagePresenter& messages)
    : model_(model), port_(port), progress_(progress), pause_(pause), messages_(messages)
{
}

void SendSequence::SendConfiguration()
{
    progress_.SetPosition(0);
    progress_.Show();

    const int port = model_.portList.Selection();
    if (port < 0) {
        messages_.ShowMessage(L"Please select a com port");
        return;
    }

    written_ = 0;
    bytesWritten_ = 0;

    SendFrame(BuildModeFrame(1));
    for (int n = 1; n <= SourceRowCount; ++n) {
        const SourceRow& row = model_.sourceRows[n - 1];
        SendFrame(BuildInputFrame(static_cast<std::uint8_t>(n - 1),
                                  EncodeSelection(row.input.Selection())));
    }
    for (int n = 1; n <= OutputRowCount; ++n) {
        const OutputRow& row = model_.outputRows[n - 1];
        SendFrame(BuildOutputFrame(static_cast<std::uint8_t>(n - 1),
                                   EncodeSelection(row.controller.Selection()),
                                   EncodeSelection(row.zone.Selection())));
    }
    SendFrame(BuildModeFrame(0));

    progress_.SetPosition(0);
    progress_.Hide();

    // A port that silently refuses to open must not look like a success.
    if (written_ < FrameCount) {
        const std::wstring portName = model_.portList.Entries().at(port);
        messages_.ShowMessage(L"The configuration was not sent to Kest: " + portName +
                              L" did not open, so " + std::to_wstring(FrameCount - written_) +
                              L" of the " + std::to_wstring(FrameCount) + L" frames were skipped.");
    }
}

std::wstring SendSequence::StoppedMidwayNote() const
{
    // Without the closing mode frame the device is left between two states.
    if (written_ == 0 || written_ == FrameCount)
        return {};
    return L"The Kest received " + std::to_wstring(written_) + L" of the " +
           std::to_wstring(FrameCount) +
           L" frames: send the whole configuration again to leave it in a known state.";
}

void SendSequence::SendFrame(const ConfigurationFrame& frame)
{
    // Copied first: the next build of this kind overwrites the frame.
    const auto end = std::find(frame.begin(), frame.end(), EndOfFrame);
    std::vector<std::uint8_t> bytes(frame.begin(), end);
    bytes.push_back(EndOfFrame);

    // The safe point: the last frame is closed and released.
    if (stop_ && stop_->Requested())
        throw SendStopped();
    try {
        port_.SetPortOpen(true);
        if (port_.GetPortOpen()) {
            port_.SetOutput(bytes);
            ++written_; // the device has it, whatever the close does
            bytesWritten_ += static_cast<long long>(bytes.size());
            pause_.Wait(FramePause);
            port_.SetPortOpen(false);
        }
    } catch (...) {
        // Left open, the port would stay held and every later send would fail.
        CloseAfterError();
        throw;
    }
    progress_.Step();
}

void SendSequence::CloseAfterError() noexcept
{
    try {
        if (port_.GetPortOpen())
            port_.SetPortOpen(false);
    } catch (...) {
        // The first error is the one worth reporting.
    }
}

} // namespace kest
