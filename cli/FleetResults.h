#pragma once

#include "FleetTarget.h"
#include "Outcomes.h"

#include <QString>

#include <vector>

namespace kest::cli {

// A target's row of the result table; "failed" for a word not in it.
const TargetResult& ResultOf(const QString& word);
// Whether a result counts as done: --retry-failed leaves such targets alone.
bool Succeeded(const QString& word);
// The run's exit status: its worst target's, in the table's order.
int AggregateStatus(const std::vector<Target>& targets);

} // namespace kest::cli
