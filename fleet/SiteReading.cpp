#include "SiteReading.h"

#include "QtText.h"
#include "SiteFile.h"

#include <QCoreApplication>

namespace kest::fleet {

ConfigurationModel ModelOf(const Site& site)
{
    ConfigurationModel model;
    ApplySite(site, model); // fills the empty model first
    return model;
}

SiteReading ReadSiteNoted(const QString& file)
{
    const std::string name = file.toStdString();
    const SiteFileReading reading = ReadSiteFile(FileSystemPath(file));
    SiteReading r;
    for (const SiteFileNote& warning : reading.warnings)
        r.warnings << ToQString(SiteFileNoteText(name, warning));
    if (reading.error)
        r.error = ToQString(SiteFileNoteText(name, *reading.error));
    else if (!reading.site)
        r.error = ToQString(SiteFileNoteText(
            name,
            SiteFileNote{0, QCoreApplication::translate("kest-config", "The file holds no site.")
                                .toStdString()}));
    else
        r.site = reading.site;
    return r;
}

} // namespace kest::fleet
