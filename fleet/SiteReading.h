#pragma once

#include "ConfigurationModel.h"
#include "Site.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kest::fleet {

// The window's model with the site applied, as opening the file in the
// window would leave it.
ConfigurationModel ModelOf(const Site& site);

// A site file read as the window opens it: its warnings, and the site or
// the error that refused it.
struct SiteReading {
    std::optional<Site> site;
    QStringList warnings;
    QString error;
};
SiteReading ReadSiteNoted(const QString& file);

} // namespace kest::fleet
