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
    unconfirmed_ = false;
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

namespace {

std::wstring Ordinal(int n)
{
    const int last = n % 10;
    const wchar_t* suffix = n % 100 / 10 == 1 ? L"th"
                            : last == 1       ? L"st"
                            : last == 2       ? L"nd"
                            : last == 3       ? L"rd"
                                              : L"th";
    return std::to_wstring(n) + suffix;
}

} // namespace

std::wstring SendSequence::StoppedMidwayNote() const
{
    if (unconfirmed_) {
        const std::wstring held = L"The Kest received " + std::to_wstring(written_) + L" or " +
                                  std::to_wstring(written_ + 1) + L" of the " +
                                  std::to_wstring(FrameCount) + L" frames (";
        const std::wstring next = Ordinal(written_ + 1);
        const std::wstring confirmed =
            written_ == 0   ? L"no frame confirmed; the " + next + L" may have arrived"
            : written_ == 1 ? L"1 frame confirmed; the " + next + L" may have arrived"
                            : std::to_wstring(written_) + L" frames confirmed; the " + next +
                                  L" may have arrived";
        return held + confirmed +
               L"): send the whole configuration again to leave it in a known state.";
    }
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
    bool handing = false;
    try {
        port_.SetPortOpen(true);
        if (port_.GetPortOpen()) {
            handing = true;
            port_.SetOutput(bytes);
            handing = false;
            ++written_; // the device has it, whatever the close does
            bytesWritten_ += static_cast<long long>(bytes.size());
            lastFrameBytes_ = static_cast<long long>(bytes.size());
            pause_.Wait(FramePause);
            port_.SetPortOpen(false);
        }
    } catch (...) {
        if (handing && written_ > 0 && port_.EarlierOutputInDoubt()) {
            // The frame before was taken, then perhaps dropped unread.
            --written_;
            bytesWritten_ -= lastFrameBytes_;
            unconfirmed_ = true;
        } else {
            unconfirmed_ = handing && port_.OutputMayHaveArrived();
        }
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
