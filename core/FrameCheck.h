#pragma once

#include "ConfigurationFrame.h"
#include "SentFrames.h"
#include "Site.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kest {

// One frame as the device would read it. Numbers are selection indexes:
// 0 "None", k the number k; rows count from 1.
struct FrameReading {
    enum class Kind { Mode, Input, Output };
    Kind kind = Kind::Mode;
    int flag = 0;       // a mode frame's: 1 begins a configuration, 0 ends it
    int row = 0;        // source row 1 … 12 or output row 1 … 8
    int input = 0;      // a source row's device input
    int controller = 0; // an output row's
    int zone = 0;
};

struct FrameCheckResult {
    std::optional<FrameReading> reading; // empty when the frame is bad
    std::string fault;                   // why, for the user; empty when good
};

// Checks one frame, its end byte included: length, fixed bytes, command,
// checksum and the range of every value.
FrameCheckResult CheckFrame(std::span<const std::uint8_t> bytes);

// "Mode 1 (begin)", "Source 3: Input 3", "Kest Output 2: Controller 1, Zone 2".
std::string FrameText(const FrameReading& reading);

// The bytes as "F0 00 00 77 …".
std::string HexText(std::span<const std::uint8_t> bytes);

// Splits a byte stream before every frame's first byte and after EndOfFrame,
// checks every frame and follows the order of a send: mode 1, the 12 source
// rows, the 8 output rows, mode 0. Noise costs bad frames but never the good
// frame after it.
// A bad frame or one out of order breaks the sequence it falls into.
class FrameMonitor {
public:
    struct Event {
        enum class Type {
            Frame,      // a good frame in its place
            BadFrame,   // a frame that failed its check, or out of order
            Sequence,   // a whole sequence arrived; `site` holds its routing
            Incomplete, // a sequence that ended before its last frame
        };
        Type type = Type::Frame;
        int number = 0;   // the frame's count since the start, from 1
        std::string text; // the frame decoded, or what is wrong
        std::vector<std::uint8_t> bytes;
        std::optional<Site> site;
        std::vector<FrameBytes> frames; // a sequence's 22 frames
    };

    // A frame longer than this without its end byte is garbage, not a frame.
    static constexpr std::size_t MaxPending = 4096;

    std::vector<Event> Feed(std::span<const std::uint8_t> bytes);
    // The end of the stream: what is left over is bad, a sequence begun is
    // incomplete.
    std::vector<Event> Finish();

    [[nodiscard]] int Frames() const { return frames_; }
    [[nodiscard]] int BadFrames() const { return bad_; }
    [[nodiscard]] int Sequences() const { return sequences_; }
    [[nodiscard]] int IncompleteSequences() const { return incomplete_; }
    [[nodiscard]] bool AllGood() const { return bad_ == 0 && incomplete_ == 0; }

private:
    void Take(const std::vector<std::uint8_t>& frame, std::vector<Event>& events);
    void Break(std::vector<Event>& events);

    std::vector<std::uint8_t> pending_;
    int frames_ = 0;
    int bad_ = 0;
    int sequences_ = 0;
    int incomplete_ = 0;
    int position_ = 0;      // frames of the current sequence so far
    bool stray_ = false;    // frames seen outside any sequence since the last one
    bool skipping_ = false; // the rest of a broken sequence is passing
    Site site_;
    std::vector<FrameBytes> received_;
};

} // namespace kest
