#pragma once

#include "FleetOptions.h"
#include "FleetTable.h"
#include "FleetTarget.h"

#include <QEventLoop>

#include <vector>

namespace kest {
class StopSignals;
}

namespace kest::cli {

// Runs the targets' sends, each in a process of its own, at most --jobs at
// once, each stopped at the time limit. A signal stops the run: no other
// send starts, each running one is asked to stop after the frame it is
// writing, and the run ends once they have.
class FleetRun {
public:
    FleetRun(std::vector<Target>& targets, const FleetOptions& options, const StopSignals& stop);
    // Returns once every target has its result.
    void Exec();
    // On a terminal, each failed target's cause.
    void SayCauses() const { progress_.Causes(); }

private:
    void StartMore();
    void Start(Target& t);
    void Finish(Target& t, int exitCode, bool crashed);
    void StopAll();
    void EndedOne(const Target& t);
    void WatchTime(Target& t);

    std::vector<Target>& targets_;
    const FleetOptions& options_;
    const StopSignals& stop_;
    FleetProgress progress_;
    QEventLoop loop_;
    std::size_t next_ = 0;
    int running_ = 0;
    std::size_t ended_ = 0;
    bool stopping_ = false;
};

} // namespace kest::cli
