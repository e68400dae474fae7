#pragma once

#include "Commands.h"

#include <QStringList>

namespace kest::cli {

// The report of send --inventory; the version changes with any change that
// a reader of an older one could misread (docs/fleet-report.schema.json).
inline constexpr const char* FleetReportFormat = "kest-fleet-report";
inline constexpr int FleetReportVersion = 1;

inline constexpr const char* FleetSendSynopsis =
    "send --inventory CSV [--jobs N] [--report FILE] [--dry-run] [--retry-failed REPORT] "
    "[--time-limit S] [--json]";

// Whether send's arguments name an inventory rather than one site file.
bool NamesAnInventory(const QStringList& arguments);
// Takes send's command line and gives it the synopsis above.
int RunFleetSend(const CommandLine& line);

} // namespace kest::cli
