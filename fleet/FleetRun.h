#pragma once

#include "FleetOptions.h"
#include "FleetTarget.h"

#include <QString>

#include <functional>
#include <vector>

namespace kest::fleet {

// What a run tells as it goes; each may be left empty.
struct FleetWatchers {
    std::function<void(const Target&)> started;
    std::function<void(const Target&)> stepped; // a frame more written
    std::function<void(const Target&)> ended;   // the target has its result
    std::function<void()> done;                 // every target has its result
};

// Runs the targets' sends, each `program send SITE --port PORT --json` in a
// process of its own, at most --jobs at once, each stopped at the time
// limit; driven by the event loop, so Start() returns at once. A stop
// starts no other send and asks each running one to stop after the frame
// it is writing; the run ends once they have.
class FleetRun {
public:
    FleetRun(std::vector<Target>& targets, const FleetOptions& options, QString program,
             FleetWatchers watchers);
    FleetRun(const FleetRun&) = delete;
    FleetRun& operator=(const FleetRun&) = delete;
    ~FleetRun();

    void Start();
    // `signal` is passed to each running send where the system has signals
    // (0: the system's own request to end); `notStarted` is the message of
    // each target not yet started.
    void Stop(int signal, const QString& notStarted);
    [[nodiscard]] bool Ended() const { return ended_ == targets_.size(); }
    [[nodiscard]] bool Stopping() const { return stopping_; }

private:
    void StartMore();
    void Begin(Target& t);
    void Finish(Target& t, int exitCode, bool crashed);
    void EndedOne(const Target& t);
    void WatchTime(Target& t);
    void EndIfDone();

    std::vector<Target>& targets_;
    const FleetOptions options_;
    const QString program_;
    FleetWatchers watchers_;
    std::size_t next_ = 0;
    int running_ = 0;
    std::size_t ended_ = 0;
    bool stopping_ = false;
    bool doneSaid_ = false;
};

} // namespace kest::fleet
