/*
 * Prints the warnings and the error that ReadSiteNoted gathers, then passes on its site, so
 * callers need only test the optional.
 */
#include "SiteModel.h"

#include "Console.h"

namespace kest::cli {

std::optional<Site> ReadSite(const QString& file, QString* error)
{
    const SiteReading reading = ReadSiteNoted(file);
    for (const QString& warning : reading.warnings)
        Err(warning);
    if (!reading.error.isEmpty()) {
        Err(reading.error);
        if (error)
            *error = reading.error;
    }
    return reading.site;
}

} // namespace kest::cli
