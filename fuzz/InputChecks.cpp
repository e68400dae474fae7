#include "InputChecks.h"

#include "ConfigurationFrame.h"
#include "ConfigurationModel.h"
#include "FrameCheck.h"
#include "SelectionEncoding.h"
#include "SendSequence.h"
#include "SentFrames.h"
#include "Site.h"
#include "SiteFile.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace kest::fuzz {
namespace {

using Event = FrameMonitor::Event;

FrameBytes Bytes(const ConfigurationFrame& frame)
{
    return {frame.begin(), frame.end()};
}

FrameBytes Rebuilt(const FrameReading& r)
{
    switch (r.kind) {
    case FrameReading::Kind::Mode:
        return Bytes(BuildModeFrame(std::uint8_t(r.flag)));
    case FrameReading::Kind::Input:
        return Bytes(BuildInputFrame(std::uint8_t(r.row - 1), EncodeSelection(r.input)));
    case FrameReading::Kind::Output:
        return Bytes(BuildOutputFrame(std::uint8_t(r.row - 1), EncodeSelection(r.controller),
                                      EncodeSelection(r.zone)));
    }
    return {};
}

// The 22 frames a send of this routing writes.
std::vector<FrameBytes> FramesOf(const std::array<int, SourceRowCount>& inputs,
                                 const std::array<Site::Output, OutputRowCount>& outputs)
{
    std::vector<FrameBytes> frames{Bytes(BuildModeFrame(1))};
    for (int n = 0; n < SourceRowCount; ++n)
        frames.push_back(
            Bytes(BuildInputFrame(std::uint8_t(n), EncodeSelection(inputs[std::size_t(n)]))));
    for (int n = 0; n < OutputRowCount; ++n) {
        const Site::Output& o = outputs[std::size_t(n)];
        frames.push_back(Bytes(BuildOutputFrame(std::uint8_t(n), EncodeSelection(o.controller),
                                                EncodeSelection(o.zone))));
    }
    frames.push_back(Bytes(BuildModeFrame(0)));
    return frames;
}

std::vector<FrameBytes> SentFramesOf(const Site& site)
{
    ConfigurationModel model;
    model.InitConfigurationModel();
    ApplySite(site, model);
    return SentFrames(model);
}

int LineCount(std::string_view text)
{
    return 1 + int(std::count(text.begin(), text.end(), '\n'));
}

std::string CheckNote(const SiteFileNote& note, int lines, const char* what)
{
    if (note.text.empty())
        return std::string(what) + " without a message";
    if (note.line < 0 || note.line > lines)
        return std::string(what) + " at line " + std::to_string(note.line) + " of a text of " +
               std::to_string(lines) + " lines: " + note.text;
    return {};
}

void Append(std::vector<Event>& events, std::vector<Event> more)
{
    events.insert(events.end(), std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
}

bool Same(const Event& a, const Event& b)
{
    return a.type == b.type && a.number == b.number && a.text == b.text && a.bytes == b.bytes &&
           a.site == b.site && a.frames == b.frames;
}

std::string Describe(const Event& e)
{
    return "event " + std::to_string(int(e.type)) + " at frame " + std::to_string(e.number) + " (" +
           e.text + ", " + HexText(e.bytes) + ")";
}

std::string CheckEvents(const FrameMonitor& monitor, const std::vector<Event>& events)
{
    int frames = 0, bad = 0, sequences = 0, incomplete = 0;
    for (const Event& e : events) {
        if (e.bytes.size() > FrameMonitor::MaxPending)
            return "an event holds " + std::to_string(e.bytes.size()) + " bytes";
        switch (e.type) {
        case Event::Type::Frame: {
            ++frames;
            const FrameCheckResult check = CheckFrame(e.bytes);
            if (!check.reading)
                return "a frame taken though its check fails: " + Describe(e);
            if (Rebuilt(*check.reading) != e.bytes)
                return "a frame taken that differs from the frame built for it: " + Describe(e);
            break;
        }
        case Event::Type::BadFrame:
            ++frames;
            ++bad;
            if (e.text.empty())
                return "a bad frame without a cause: " + Describe(e);
            break;
        case Event::Type::Sequence: {
            ++sequences;
            if (!e.site)
                return "a sequence without its routing";
            if (e.frames != FramesOf(e.site->sourceInputs, e.site->outputs))
                return "a sequence whose frames are not those of its routing";
            break;
        }
        case Event::Type::Incomplete:
            ++incomplete;
            break;
        }
    }
    if (frames != monitor.Frames() || bad != monitor.BadFrames() ||
        sequences != monitor.Sequences() || incomplete != monitor.IncompleteSequences())
        return "the counts differ from the events";
    return {};
}

} // namespace

std::string CheckSiteFileInput(std::span<const std::uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const SiteFileReading reading = ParseSiteText(text);
    if (reading.site.has_value() == reading.error.has_value())
        return reading.site ? "a site read with an error" : "neither a site nor an error";
    const int lines = LineCount(text);
    if (reading.error)
        return CheckNote(*reading.error, lines, "an error");
    for (const SiteFileNote& warning : reading.warnings) {
        if (std::string fault = CheckNote(warning, lines, "a warning"); !fault.empty())
            return fault;
    }

    const std::string written = SiteText(*reading.site);
    const SiteFileReading back = ParseSiteText(written);
    if (!back.site)
        return "the file written for the site does not read: " +
               (back.error ? back.error->text : std::string());
    if (!back.warnings.empty())
        return "the file written for the site warns: " + back.warnings.front().text;
    if (!(*back.site == *reading.site))
        return "the file written for the site reads to another site";
    if (SiteText(*back.site) != written)
        return "the site writes another file the second time";
    const std::vector<FrameBytes> frames = SentFramesOf(*reading.site);
    if (SentFramesOf(*back.site) != frames)
        return "the file written for the site sends other frames";

    // What a send writes, the monitor reads back as the site's routing.
    FrameMonitor monitor;
    std::vector<Event> events;
    for (const FrameBytes& frame : frames)
        Append(events, monitor.Feed(frame));
    Append(events, monitor.Finish());
    if (monitor.Sequences() != 1 || !monitor.AllGood() || events.empty() || !events.back().site)
        return "the monitor does not take the site's frames as one whole configuration";
    const Site& decoded = *events.back().site;
    if (decoded.sourceInputs != reading.site->sourceInputs ||
        decoded.outputs != reading.site->outputs)
        return "the monitor decodes another routing from the site's frames";
    return {};
}

std::string CheckFrameInput(std::span<const std::uint8_t> bytes)
{
    FrameMonitor whole;
    std::vector<Event> events = whole.Feed(bytes);
    Append(events, whole.Finish());
    if (std::string fault = CheckEvents(whole, events); !fault.empty())
        return fault;

    // Pieces of every size from 1 to 64, in an order the input itself sets.
    FrameMonitor pieces;
    std::vector<Event> again;
    std::uint32_t state = 2166136261u;
    for (std::size_t at = 0; at < bytes.size();) {
        state = (state ^ bytes[at]) * 16777619u;
        const std::size_t size = std::min<std::size_t>(1 + (state >> 26), bytes.size() - at);
        Append(again, pieces.Feed(bytes.subspan(at, size)));
        at += size;
    }
    Append(again, pieces.Finish());
    if (again.size() != events.size())
        return "fed in pieces, the stream gives " + std::to_string(again.size()) +
               " events instead of " + std::to_string(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!Same(events[i], again[i]))
            return "fed in pieces, " + Describe(again[i]) + " instead of " + Describe(events[i]);
    }

    // Nothing before a whole configuration may cost it.
    std::array<int, SourceRowCount> inputs{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0};
    std::array<Site::Output, OutputRowCount> outputs{
        {{1, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {0, 0}}};
    const std::vector<FrameBytes> good = FramesOf(inputs, outputs);
    FrameMonitor after;
    after.Feed(bytes);
    const int before = after.Sequences();
    std::vector<Event> last;
    for (const FrameBytes& frame : good)
        Append(last, after.Feed(frame));
    if (after.Sequences() != before + 1 || last.empty() ||
        last.back().type != Event::Type::Sequence || last.back().frames != good)
        return "a whole configuration after the stream is not decoded";
    return {};
}

} // namespace kest::fuzz
