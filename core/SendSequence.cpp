#include "SendSequence.h"

#include "ConfigurationModel.h"
#include "MessagePresenter.h"
#include "Pause.h"
#include "ProgressIndicator.h"
#include "SelectionEncoding.h"
#include "SerialPortComponent.h"
#include "StopRequest.h"
#include "Text.h"
#include "Utf8Text.h"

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
        messages_.ShowMessage(Utf8Wide(Tr("SendSequence", "Please select a com port").Str()));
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
        const int skipped = FrameCount - written_;
        messages_.ShowMessage(Utf8Wide(
            Tr("SendSequence",
               "The configuration was not sent to Kest: %1 did not open, so %n of the %2 frames "
               "were skipped.",
               nullptr, skipped)
                .Arg(WideUtf8(model_.portList.Entries().at(port)))
                .Arg(FrameCount)
                .Str()));
    }
}

namespace {

// "3rd": English's suffix for n, each in the language's form ("3.", "3e").
std::string Ordinal(int n)
{
    const int last = n % 10;
    if (n % 100 / 10 != 1 && last == 1)
        return Tr("SendSequence", "%1st").Arg(n);
    if (n % 100 / 10 != 1 && last == 2)
        return Tr("SendSequence", "%1nd").Arg(n);
    if (n % 100 / 10 != 1 && last == 3)
        return Tr("SendSequence", "%1rd").Arg(n);
    return Tr("SendSequence", "%1th").Arg(n);
}

} // namespace

std::wstring SendSequence::StoppedMidwayNote() const
{
    if (unconfirmed_) {
        // %1 confirmed, %2 perhaps arrived, %3 all.
        Text note =
            written_ == 0
                ? Tr("SendSequence",
                     "The Kest received %1 or %2 of the %3 frames (no frame confirmed; the 1st may "
                     "have arrived): send the whole configuration again to leave it in a known "
                     "state.")
            : written_ == 1
                ? Tr("SendSequence",
                     "The Kest received %1 or %2 of the %3 frames (1 frame confirmed; the 2nd may "
                     "have arrived): send the whole configuration again to leave it in a known "
                     "state.")
                : Tr("SendSequence",
                     "The Kest received %1 or %2 of the %3 frames (%1 frames confirmed; the %4 may "
                     "have arrived): send the whole configuration again to leave it in a known "
                     "state.");
        return Utf8Wide(
            note.Arg(written_).Arg(written_ + 1).Arg(FrameCount).Arg(Ordinal(written_ + 1)).Str());
    }
    // Without the closing mode frame the device is left between two states.
    if (written_ == 0 || written_ == FrameCount)
        return {};
    return Utf8Wide(Tr("SendSequence", "The Kest received %1 of the %2 frames: send the whole "
                                       "configuration again to leave it in a known state.")
                        .Arg(written_)
                        .Arg(FrameCount)
                        .Str());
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
