#pragma once

#include "CommandParser.h"
#include "FleetOptions.h"

#include <QString>

#include <optional>

namespace kest::cli {
using namespace kest::fleet;

// The usage error of a --jobs that is out of bounds.
QString JobsError(const QString& given);
// The fleet's options on `command`, for its help.
void AddFleetOptions(CommandParser& command);
// After the parse: the options, or an exit status with the usage error said.
std::optional<FleetOptions> ReadFleetOptions(CommandParser& command, int& status);

} // namespace kest::cli
