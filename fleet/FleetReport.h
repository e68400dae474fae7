#pragma once

#include "FleetOptions.h"
#include "FleetTarget.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace kest::fleet {

// The report of a fleet's run; the version changes with any change that a
// reader of an older one could misread (docs/fleet-report.schema.json).
inline constexpr const char* FleetReportFormat = "kest-fleet-report";
inline constexpr int FleetReportVersion = 1;

// The report of send --inventory (docs/fleet-report.schema.json), indented.
QByteArray FleetReportText(const FleetOptions& options, const std::vector<Target>& targets,
                           const QDateTime& started, int exitStatus);

// The ports of a report's targets that did not succeed, or an error.
std::optional<QSet<QString>> FailedPorts(const QString& reportFile, QString& error);

} // namespace kest::fleet
