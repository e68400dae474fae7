#include "SiteModel.h"

#include "Console.h"

namespace kest::cli {

ConfigurationModel ModelOf(const Site& site)
{
    ConfigurationModel model;
    ApplySite(site, model); // fills the empty model first
    return model;
}

std::optional<Site> ReadSite(const QString& file)
{
    const std::string name = file.toStdString();
    const SiteFileReading reading = ReadSiteFile(std::filesystem::path(file.toStdU16String()));
    for (const SiteFileNote& warning : reading.warnings)
        Err(Text(SiteFileNoteText(name, warning)));
    if (reading.error) {
        Err(Text(SiteFileNoteText(name, *reading.error)));
        return std::nullopt;
    }
    if (!reading.site) {
        Err(Text(SiteFileNoteText(name, SiteFileNote{0, "The file holds no site."})));
        return std::nullopt;
    }
    return reading.site;
}

} // namespace kest::cli
