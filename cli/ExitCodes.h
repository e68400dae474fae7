#pragma once

#include <array>

namespace kest::cli {

// What the command line's exit status means; scripts act on these, so a
// failure never ends with Done.
enum ExitCode : int {
    Done = 0,
    Failed = 1,
    Usage = 2,
    BadSiteFile = 3,
    PortNotUsable = 4,
    StoppedMidway = 5,
    BadFrames = 6,
};

struct ExitCodeMeaning {
    ExitCode code;
    const char* meaning;
};

inline constexpr std::array<ExitCodeMeaning, 7> ExitCodeTable = {{
    {Done, "done"},
    {Usage, "usage: an unknown command or option, a missing or bad argument"},
    {BadSiteFile, "a site file or the inventory is unreadable or invalid"},
    {PortNotUsable, "the port is not usable: no such port, no device, no permission, or "
                    "held by another program"},
    {StoppedMidway, "the send stopped midway; the report says how many frames the Kest received"},
    {BadFrames, "the monitor saw a bad frame or an incomplete sequence"},
    {Failed, "anything else"},
}};

} // namespace kest::cli
