#pragma once

#include "FleetOptions.h"
#include "FleetTarget.h"

#include <optional>
#include <vector>

namespace kest::cli {

// The run's targets, in the inventory's order, each port resolved and each
// site file read before the first send; nothing, with the exit status and
// every fault said, when the inventory is refused or nothing is left to send.
std::optional<std::vector<Target>> PlanFleet(const FleetOptions& options,
                                             const CommandParser& command, int& status);

} // namespace kest::cli
