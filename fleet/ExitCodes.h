#pragma once

#include <array>
#include <string_view>

#include <QtGlobal>

namespace kest::fleet {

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
    const char* meaning; // English; shown through the catalogue
};

inline constexpr std::array<ExitCodeMeaning, 8> ExitCodeTable = {{
    {Done, QT_TRANSLATE_NOOP("kest-config", "done")},
    {Usage, QT_TRANSLATE_NOOP("kest-config",
                              "usage: an unknown command or option, a missing or bad argument")},
    {BadSiteFile,
     QT_TRANSLATE_NOOP("kest-config", "a site file or the inventory is unreadable or invalid")},
    {PortNotUsable,
     QT_TRANSLATE_NOOP("kest-config",
                       "the port is not usable: no such port, no device, no permission, or "
                       "held by another program")},
    {StoppedMidway,
     QT_TRANSLATE_NOOP("kest-config",
                       "the send stopped midway, or was stopped by a signal; the report says how "
                       "many frames the Kest received")},
    {BadFrames,
     QT_TRANSLATE_NOOP("kest-config", "the monitor saw a bad frame or an incomplete sequence")},
    {TooFewSequences,
     QT_TRANSLATE_NOOP("kest-config",
                       "the monitor ended, by its timeout or a signal, before it saw the "
                       "configurations --sequences asked for")},
    {Failed, QT_TRANSLATE_NOOP("kest-config", "anything else")},
}};

// Where a result word is given: in a command's --json answer, as a fleet
// target's result, or both, with the same meaning.
inline constexpr unsigned InAnswers = 1;
inline constexpr unsigned OfTargets = 2;

// Every result word, for programs and fixed for good, with the exit status
// that goes with it.
struct ResultMeaning {
    std::string_view result;
    ExitCode code;
    const char* meaning;
    unsigned given = InAnswers | OfTargets;
};

inline constexpr std::array<ResultMeaning, 20> ResultTable = {{
    {"sent", Done, "every frame was written"},
    {"dry-run", Done, "send --dry-run: the port is free; nothing was written", InAnswers},
    {"checked", Done,
     "a fleet's dry run: the port is free and the site file good; nothing was "
     "written",
     OfTargets},
    {"valid", Done, "check: the site file is valid", InAnswers},
    {"good", Done, "monitor: every frame seen was good", InAnswers},
    {"same", Done, "diff: both site files send the same frames", InAnswers},
    {"different", Failed, "diff: the site files send different frames", InAnswers},
    {"usage", Usage, "the command line was not understood", InAnswers},
    {"bad-site-file", BadSiteFile, "the site file is unreadable or invalid"},
    {"port-not-usable", PortNotUsable, "the port could not be used; nothing was written"},
    {"port-in-use", PortNotUsable, "another program holds the port; nothing was written",
     OfTargets},
    {"no-device", PortNotUsable,
     "no device at the port (unplugged, no such port, no server); nothing was written", OfTargets},
    {"no-permission", PortNotUsable, "this user may not use the port; nothing was written",
     OfTargets},
    {"stopped-midway", StoppedMidway,
     "the port failed after some frames were written: send the whole configuration again"},
    {"timed-out", StoppedMidway,
     "the send did not end within --time-limit and was stopped; frames may have been written",
     OfTargets},
    {"stopped", StoppedMidway, "a signal stopped the send after the frame it was writing"},
    {"not-started", StoppedMidway,
     "a signal stopped the run before this Kest's turn; nothing was written", OfTargets},
    {"bad-frames", BadFrames, "monitor: a bad frame or an incomplete sequence was seen", InAnswers},
    {"too-few-sequences", TooFewSequences,
     "monitor: fewer configurations than --sequences asked for", InAnswers},
    {"failed", Failed, "anything else"},
}};

constexpr const ResultMeaning* ResultNamed(std::string_view result)
{
    for (const ResultMeaning& row : ResultTable) {
        if (row.result == result)
            return &row;
    }
    return nullptr;
}

// The exit status of a result; Failed for a word not in the table.
constexpr ExitCode CodeOf(std::string_view result)
{
    const ResultMeaning* row = ResultNamed(result);
    return row ? row->code : Failed;
}

// A fleet's exit status is its worst target's, worst first: a Kest that may
// hold part of a configuration, then the unknown, a bad file, a port.
inline constexpr std::array<ExitCode, 5> FleetStatusOrder = {StoppedMidway, Failed, BadSiteFile,
                                                             PortNotUsable, Done};

} // namespace kest::fleet
