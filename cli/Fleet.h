#pragma once

#include <QStringList>

namespace kest::cli {

// The report of send --inventory; the version changes with any change that
// a reader of an older one could misread (docs/fleet-report.schema.json).
inline constexpr const char* FleetReportFormat = "kest-fleet-report";
inline constexpr int FleetReportVersion = 1;

// Whether send's arguments name an inventory rather than one site file.
bool NamesAnInventory(const QStringList& arguments);
int RunFleetSend(const QStringList& arguments);

} // namespace kest::cli
