#pragma once

#include <array>
#include <string_view>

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
    TooFewSequences = 7,
};

struct ExitCodeMeaning {
    ExitCode code;
    const char* meaning;
};

inline constexpr std::array<ExitCodeMeaning, 8> ExitCodeTable = {{
    {Done, "done"},
    {Usage, "usage: an unknown command or option, a missing or bad argument"},
    {BadSiteFile, "a site file or the inventory is unreadable or invalid"},
    {PortNotUsable, "the port is not usable: no such port, no device, no permission, or "
                    "held by another program"},
    {StoppedMidway, "the send stopped midway, or was stopped by a signal; the report says how "
                    "many frames the Kest received"},
    {BadFrames, "the monitor saw a bad frame or an incomplete sequence"},
    {TooFewSequences, "the monitor ended, by its timeout or a signal, before it saw the "
                      "configurations --sequences asked for"},
    {Failed, "anything else"},
}};

// The "result" of a --json answer: a word for programs, fixed for good, and
// the exit status that goes with it.
struct ResultMeaning {
    std::string_view result;
    ExitCode code;
    const char* meaning;
};

inline constexpr std::array<ResultMeaning, 14> ResultTable = {{
    {"sent", Done, "send: every frame was written"},
    {"dry-run", Done, "send --dry-run: the port is free; nothing was written"},
    {"valid", Done, "check: the site file is valid"},
    {"good", Done, "monitor: every frame seen was good"},
    {"same", Done, "diff: both site files send the same frames"},
    {"different", Failed, "diff: the site files send different frames"},
    {"usage", Usage, "the command line was not understood"},
    {"bad-site-file", BadSiteFile, "the site file is unreadable or invalid"},
    {"port-not-usable", PortNotUsable, "the port could not be used; nothing was written"},
    {"stopped-midway", StoppedMidway, "the port failed after some frames were written"},
    {"stopped", StoppedMidway, "a signal stopped the send after the frame it was writing"},
    {"bad-frames", BadFrames, "monitor: a bad frame or an incomplete sequence was seen"},
    {"too-few-sequences", TooFewSequences,
     "monitor: fewer configurations than --sequences asked for"},
    {"failed", Failed, "anything else"},
}};

// The exit status of a result; Failed for a word not in the table.
constexpr ExitCode CodeOf(std::string_view result)
{
    for (const ResultMeaning& row : ResultTable) {
        if (row.result == result)
            return row.code;
    }
    return Failed;
}

} // namespace kest::cli
