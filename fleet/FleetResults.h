#pragma once

#include "ExitCodes.h"
#include "FleetTarget.h"

#include <QString>

#include <vector>

namespace kest::fleet {

// Whether a target's result counts as done: --retry-failed sends again to
// every other, a word it does not know included.
bool Succeeded(const QString& word);
// The run's exit status: its worst target's, in FleetStatusOrder.
int AggregateStatus(const std::vector<Target>& targets);

} // namespace kest::fleet
