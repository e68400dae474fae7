#include "FrameCheck.h"

#include "ConfigurationModel.h"
#include "DeviceModel.h"
#include "Names.h"
#include "SelectionEncoding.h"
#include "SendSequence.h"
#include "Text.h"

#include <algorithm>
#include <cstdio>

namespace kest {
namespace {

// What every frame holds outside its command, parameters, row and checksum.
const ConfigurationFrame FixedBytes = BuildModeFrame(0);
const std::uint8_t FrameStart = FixedBytes[0];

bool IsVariable(std::size_t at)
{
    return at == CommandOffset || at == FirstParameterOffset || at == SecondParameterOffset ||
           at == RowOffset || at == ChecksumOffset;
}

std::string Hex(std::uint8_t byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// A selection as frames carry it: Unassigned or k - 1 for k in 1 … count.
std::optional<int> Selection(std::uint8_t value, int count)
{
    if (value == Unassigned)
        return 0;
    if (value < count)
        return value + 1;
    return std::nullopt;
}

// `sentence`: %1 the row, %2 the value, %3 the last, %4 the byte for none.
std::string OutOfRange(Text sentence, int row, std::uint8_t value, int count)
{
    return sentence.Arg(row).Arg(Hex(value)).Arg(Hex(std::uint8_t(count - 1))).Arg(Hex(Unassigned));
}

std::string ModeText(int flag)
{
    return flag == 1 ? Tr("FrameCheck", "Mode 1 (begin)").Str()
                     : Tr("FrameCheck", "Mode 0 (end)").Str();
}

// The frame a send writes at `position` of its sequence, as text.
std::string Expected(int position)
{
    if (position == 0)
        return ModeText(1);
    if (position <= SourceRowCount)
        return SourceName(position);
    if (position <= SourceRowCount + OutputRowCount)
        return OutputName(position - SourceRowCount);
    return ModeText(0);
}

bool Fits(const FrameReading& r, int position)
{
    using Kind = FrameReading::Kind;
    if (position == 0)
        return r.kind == Kind::Mode && r.flag == 1;
    if (position <= SourceRowCount)
        return r.kind == Kind::Input && r.row == position;
    if (position <= SourceRowCount + OutputRowCount)
        return r.kind == Kind::Output && r.row == position - SourceRowCount;
    return r.kind == Kind::Mode && r.flag == 0;
}

} // namespace

FrameCheckResult CheckFrame(std::span<const std::uint8_t> bytes)
{
    if (const int length = static_cast<int>(bytes.size()); bytes.size() != FrameLength)
        return {
            std::nullopt,
            Tr("FrameCheck", "%n byte(s) where a frame has %1", nullptr, length).Arg(FrameLength)};
    for (std::size_t at = 0; at < FrameLength; ++at) {
        if (!IsVariable(at) && bytes[at] != FixedBytes[at])
            return {std::nullopt, Tr("FrameCheck", "byte %1 is %2 where every frame has %3")
                                      .Arg(at + 1)
                                      .Arg(Hex(bytes[at]))
                                      .Arg(Hex(FixedBytes[at]))};
    }
    ConfigurationFrame frame;
    std::copy(bytes.begin(), bytes.end(), frame.begin());
    frame[ChecksumOffset] = 0;
    FrameChecksum(frame);
    if (frame[ChecksumOffset] != bytes[ChecksumOffset])
        return {std::nullopt, Tr("FrameCheck", "checksum %1 where the bytes give %2")
                                  .Arg(Hex(bytes[ChecksumOffset]))
                                  .Arg(Hex(frame[ChecksumOffset]))};

    const std::uint8_t first = bytes[FirstParameterOffset];
    const std::uint8_t second = bytes[SecondParameterOffset];
    const std::uint8_t row = bytes[RowOffset];
    FrameReading r;
    switch (bytes[CommandOffset]) {
    case ModeCommand:
        r.kind = FrameReading::Kind::Mode;
        if (first != 0 || second != 0)
            return {std::nullopt, Tr("FrameCheck", "a mode frame with parameters %1 %2")
                                      .Arg(Hex(first))
                                      .Arg(Hex(second))};
        if (row > 1)
            return {std::nullopt, Tr("FrameCheck", "mode %1 is neither 0 nor 1").Arg(Hex(row))};
        r.flag = row;
        return {r, {}};
    case InputCommand: {
        r.kind = FrameReading::Kind::Input;
        if (row >= SourceRowCount)
            return {std::nullopt, Tr("FrameCheck", "source row %1 is out of range (0x00 … %2)")
                                      .Arg(Hex(row))
                                      .Arg(Hex(SourceRowCount - 1))};
        r.row = row + 1;
        const auto input = Selection(first, DeviceInputCount);
        if (!input)
            return {std::nullopt,
                    OutOfRange(Tr("FrameCheck", "Source %1: device input %2 is out of range "
                                                "(0x00 … %3 or %4 for none)"),
                               r.row, first, DeviceInputCount)};
        if (second != 0)
            return {std::nullopt,
                    Tr("FrameCheck", "Source %1: second parameter %2 where input frames have 0x00")
                        .Arg(r.row)
                        .Arg(Hex(second))};
        r.input = *input;
        return {r, {}};
    }
    case OutputCommand: {
        r.kind = FrameReading::Kind::Output;
        if (row >= OutputRowCount)
            return {std::nullopt, Tr("FrameCheck", "output row %1 is out of range (0x00 … %2)")
                                      .Arg(Hex(row))
                                      .Arg(Hex(OutputRowCount - 1))};
        r.row = row + 1;
        const auto controller = Selection(first, ControllerCount);
        const auto zone = Selection(second, ZoneCount);
        if (!controller)
            return {std::nullopt,
                    OutOfRange(Tr("FrameCheck", "Kest Output %1: controller %2 is out of range "
                                                "(0x00 … %3 or %4 for none)"),
                               r.row, first, ControllerCount)};
        if (!zone)
            return {std::nullopt,
                    OutOfRange(Tr("FrameCheck", "Kest Output %1: zone %2 is out of range (0x00 … "
                                                "%3 or %4 for none)"),
                               r.row, second, ZoneCount)};
        r.controller = *controller;
        r.zone = *zone;
        return {r, {}};
    }
    default:
        return {std::nullopt, Tr("FrameCheck", "unknown command %1 at byte %2")
                                  .Arg(Hex(bytes[CommandOffset]))
                                  .Arg(CommandOffset + 1)};
    }
}

std::string FrameText(const FrameReading& r)
{
    switch (r.kind) {
    case FrameReading::Kind::Mode:
        return ModeText(r.flag);
    case FrameReading::Kind::Input:
        return Tr("FrameCheck", "Source %1: Input %2").Arg(r.row).Arg(NumberOrNone(r.input));
    case FrameReading::Kind::Output:
        return Tr("FrameCheck", "Kest Output %1: Controller %2, Zone %3")
            .Arg(r.row)
            .Arg(NumberOrNone(r.controller))
            .Arg(NumberOrNone(r.zone));
    }
    return {};
}

std::string HexText(std::span<const std::uint8_t> bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", byte);
        if (!text.empty())
            text += ' ';
        text += two;
    }
    return text;
}

std::vector<FrameMonitor::Event> FrameMonitor::Feed(std::span<const std::uint8_t> bytes)
{
    std::vector<Event> events;
    for (const std::uint8_t byte : bytes) {
        // No other byte of a frame can be its first: whatever came before
        // is noise or a broken frame, and must not swallow this one.
        if (byte == FrameStart && !pending_.empty()) {
            Take(pending_, events);
            pending_.clear();
        }
        pending_.push_back(byte);
        if (byte == EndOfFrame || pending_.size() >= MaxPending) {
            Take(pending_, events);
            pending_.clear();
        }
    }
    return events;
}

std::vector<FrameMonitor::Event> FrameMonitor::Finish()
{
    std::vector<Event> events;
    if (!pending_.empty()) {
        Take(pending_, events);
        pending_.clear();
    }
    if (position_ > 0 || stray_)
        Break(events);
    return events;
}

void FrameMonitor::Take(const std::vector<std::uint8_t>& frame, std::vector<Event>& events)
{
    ++frames_;
    Event event;
    event.number = frames_;
    event.bytes = frame;
    const FrameCheckResult check = CheckFrame(frame);
    if (!check.reading) {
        ++bad_;
        event.type = Event::Type::BadFrame;
        event.text = check.fault;
        events.push_back(std::move(event));
        if (position_ > 0)
            Break(events);
        return;
    }
    const FrameReading& r = *check.reading;
    // A new beginning ends whatever came before it.
    if (r.kind == FrameReading::Kind::Mode && r.flag == 1) {
        if (position_ > 0 || stray_)
            Break(events);
        skipping_ = false;
    }
    if (!Fits(r, position_)) {
        if (position_ > 0) {
            ++bad_;
            event.type = Event::Type::BadFrame;
            event.text = Tr("FrameCheck", "%1 where the sequence has %2")
                             .Arg(FrameText(r))
                             .Arg(Expected(position_));
            events.push_back(std::move(event));
            Break(events);
            return;
        }
        // The rest of a broken sequence was counted with it; frames before
        // the first beginning are a sequence the monitor came in on.
        if (!skipping_)
            stray_ = true;
        event.type = Event::Type::Frame;
        event.text = Tr("FrameCheck", "%1 (outside a configuration)").Arg(FrameText(r));
        events.push_back(std::move(event));
        return;
    }
    if (position_ == 0) {
        // The device model and controller configuration are not in the
        // frames: the widest pair holds every value a frame can carry.
        site_ = Site{};
        site_.model = WidestModel(DeviceModels);
        site_.configuration = 0;
        received_.clear();
    }
    if (r.kind == FrameReading::Kind::Input)
        site_.sourceInputs[std::size_t(r.row - 1)] = r.input;
    if (r.kind == FrameReading::Kind::Output)
        site_.outputs[std::size_t(r.row - 1)] = {r.controller, r.zone};
    received_.push_back(frame);
    event.type = Event::Type::Frame;
    event.text = FrameText(r);
    events.push_back(std::move(event));
    if (++position_ == SendSequence::FrameCount) {
        ++sequences_;
        position_ = 0;
        Event done;
        done.type = Event::Type::Sequence;
        done.number = frames_;
        done.text =
            Tr("FrameCheck", "a whole configuration of %1 frames").Arg(SendSequence::FrameCount);
        done.site = site_;
        done.frames = received_;
        events.push_back(std::move(done));
    }
}

void FrameMonitor::Break(std::vector<Event>& events)
{
    ++incomplete_;
    Event event;
    event.type = Event::Type::Incomplete;
    event.number = frames_;
    event.text =
        stray_ && position_ == 0
            ? Tr("FrameCheck", "frames outside a configuration (no Mode 1 before them)").Str()
            : Tr("FrameCheck", "a configuration broken off after %1 of %2 frames")
                  .Arg(position_)
                  .Arg(SendSequence::FrameCount)
                  .Str();
    events.push_back(std::move(event));
    position_ = 0;
    stray_ = false;
    skipping_ = true;
}

} // namespace kest
