#pragma once

#include "ConfigurationModel.h"
#include "QtText.h"
#include "RoutingTable.h"
#include "Site.h"
#include "SiteFile.h"
#include "SiteReading.h"

#include <QString>

#include <optional>

namespace kest::cli {
using namespace kest::fleet;

// Reads a site file as the window opens it: warnings on stderr, the rest
// opens; an error on stderr (and in `error`, when given) and nothing.
std::optional<Site> ReadSite(const QString& file, QString* error = nullptr);

// The routing as the routing sheet shows it, one row a line.
void PrintRoutingTable(const RoutingTable& table);

} // namespace kest::cli
