#include "SiteModel.h"

#include "Console.h"

#include <QCoreApplication>

namespace kest::cli {

ConfigurationModel ModelOf(const Site& site)
{
    ConfigurationModel model;
    ApplySite(site, model); // fills the empty model first
    return model;
}

std::optional<Site> ReadSite(const QString& file, QString* error)
{
    const std::string name = file.toStdString();
    const SiteFileReading reading = ReadSiteFile(FileSystemPath(file));
    for (const SiteFileNote& warning : reading.warnings)
        Err(ToQString(SiteFileNoteText(name, warning)));
    const auto fail = [&](const SiteFileNote& note) {
        const QString text = ToQString(SiteFileNoteText(name, note));
        Err(text);
        if (error)
            *error = text;
        return std::nullopt;
    };
    if (reading.error)
        return fail(*reading.error);
    if (!reading.site)
        return fail(SiteFileNote{
            0,
            QCoreApplication::translate("kest-config", "The file holds no site.").toStdString()});
    return reading.site;
}

} // namespace kest::cli
