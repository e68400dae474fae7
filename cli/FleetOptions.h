#pragma once

#include "CommandParser.h"

#include <QString>

#include <optional>

namespace kest::cli {

inline constexpr int DefaultJobs = 16;
inline constexpr int MaxJobs = 64;
// Sends to serial servers wait on the network alone, so more may run at once.
inline constexpr int MaxNetworkJobs = 256;
// A send takes a few seconds; a target still busy after this is stopped, so
// that a hang never keeps the run from ending.
inline constexpr int DefaultTimeoutSeconds = 120;

// What send --inventory was asked.
struct FleetOptions {
    QString inventory;
    int jobs = DefaultJobs;
    int timeoutSeconds = DefaultTimeoutSeconds;
    bool dryRun = false;
    bool json = false;
    std::optional<QString> report;  // --report
    std::optional<QString> retryOf; // --retry-failed
};

// The usage error of a --jobs that is out of bounds.
QString JobsError(const QString& given);
// The fleet's options on `command`, for its help.
void AddFleetOptions(CommandParser& command);
// After the parse: the options, or an exit status with the usage error said.
std::optional<FleetOptions> ReadFleetOptions(CommandParser& command, int& status);

} // namespace kest::cli
