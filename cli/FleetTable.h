#pragma once

#include "FleetTarget.h"

#include <vector>

namespace kest::cli {
using namespace kest::fleet;

// The table of results at the end of a run: on stdout, or on stderr where
// stdout carries the JSON report.
void PrintSummary(const std::vector<Target>& targets, bool toStdout);

// Whether a line per target fits on the terminal, to be redrawn in place.
bool RedrawFits(std::size_t lines);

// Progress on stderr: on a terminal a line per target, redrawn in place;
// for a log or a pipe a line when a target starts and one when it ends.
class FleetProgress {
public:
    FleetProgress(const std::vector<Target>& targets, bool terminal, bool dryRun)
        : targets_(targets), terminal_(terminal), dryRun_(dryRun)
    {
    }
    void Started(const Target& t);
    void Stepped();
    void Ended(const Target& t);
    // After the run, on a terminal: each failed target's cause, which the
    // redrawn lines had no room for, a line each cut to the terminal's width.
    void Causes() const;

private:
    int IndexOf(const Target& t) const { return int(&t - targets_.data()); }
    void Redraw();

    const std::vector<Target>& targets_;
    bool terminal_;
    bool dryRun_;
    bool drawn_ = false;
};

} // namespace kest::cli
