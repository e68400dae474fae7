#pragma once

#include "ConfigurationModel.h"
#include "RoutingTable.h"
#include "Site.h"
#include "SiteFile.h"

#include <QString>

#include <optional>

namespace kest::cli {

// The window's model with the site applied, as opening the file in the
// window would leave it.
ConfigurationModel ModelOf(const Site& site);

// Reads a site file as the window opens it: warnings on stderr, the rest
// opens; an error on stderr and nothing.
std::optional<Site> ReadSite(const QString& file);

// The routing as the routing sheet shows it, one row a line.
void PrintRoutingTable(const RoutingTable& table);

// A text of the core's (UTF-8 or wide) as Qt's.
inline QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}
inline QString Text(std::wstring_view wide)
{
    return QString::fromWCharArray(wide.data(), qsizetype(wide.size()));
}

} // namespace kest::cli
