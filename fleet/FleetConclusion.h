#pragma once

#include "ExitCodes.h"
#include "Outcomes.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <string_view>

namespace kest::fleet {

// How a send of the fleet ended, as its process and its output tell.
struct SendEnd {
    int exitCode = 0;
    bool crashed = false;  // ended abnormally, or never started
    bool timedOut = false; // stopped by the fleet at the time limit
    QByteArray json;       // its stdout: send's JSON report, if it printed one
    QByteArray stderrText;
    int progress = 0; // frames its progress lines counted
    bool dryRun = false;
    QString wouldSend; // a dry run's sentence: what would go where
};

// A target's result, its sentence and what the send says it wrote.
struct Conclusion {
    QString result;
    QString message;
    int framesWritten = 0;
    qint64 bytes = 0;
};

// A send's exit status and port fault, to the target's result: the first
// row that matches; PortFault::None matches any fault.
struct ConclusionRow {
    ExitCode status;
    PortFault fault;
    std::string_view result;
};

inline constexpr std::array<ConclusionRow, 7> ConclusionTable = {{
    {Done, PortFault::None, "sent"}, // "checked" for a dry run
    {BadSiteFile, PortFault::None, "bad-site-file"},
    {StoppedMidway, PortFault::None, "stopped-midway"},
    // A fault the user can act on is named by the fault's own word.
    {PortNotUsable, PortFault::AlreadyOpen, NameOf(PortFault::AlreadyOpen)},
    {PortNotUsable, PortFault::NotFound, NameOf(PortFault::NotFound)},
    {PortNotUsable, PortFault::Permission, NameOf(PortFault::Permission)},
    {PortNotUsable, PortFault::None, "port-not-usable"},
}};

// Before the table: a send stopped at the time limit is "timed-out", one a
// signal stopped "stopped", one that crashed "failed"; after it, "failed".
Conclusion Conclude(const SendEnd& end);

} // namespace kest::fleet
