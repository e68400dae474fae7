#pragma once

#include <QString>

#include <optional>

namespace kest::fleet {

inline constexpr int DefaultJobs = 16;
inline constexpr int MaxJobs = 64;
// Sends to serial servers wait on the network alone, so more may run at once.
inline constexpr int MaxNetworkJobs = 256;
// A send takes a few seconds; a target still busy after this is stopped, so
// that a hang never keeps the run from ending.
inline constexpr int DefaultTimeoutSeconds = 120;

// What a fleet's run was asked: by send --inventory, or by the window.
struct FleetOptions {
    QString inventory;
    int jobs = DefaultJobs;
    int timeoutSeconds = DefaultTimeoutSeconds;
    bool dryRun = false;
    bool json = false;
    std::optional<QString> report;  // --report
    std::optional<QString> retryOf; // --retry-failed
};

} // namespace kest::fleet
