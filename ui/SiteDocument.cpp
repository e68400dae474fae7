#include "SiteDocument.h"

#include "ConfigurationModel.h"

#include <QFileInfo>

namespace kest {

QString SiteDocument::FileName() const
{
    return QFileInfo(path_).fileName();
}

Site SiteDocument::SiteToSave(const ConfigurationModel& model) const
{
    Site site = SiteFromModel(model);
    site.name = details_.name;
    site.sourceLabels = details_.sourceLabels;
    site.outputLabels = details_.outputLabels;
    site.zoneLabels = details_.zoneLabels;
    return site;
}

std::string SiteDocument::TextToSave(const ConfigurationModel& model) const
{
    const Site site = SiteToSave(model);
    return file_ ? EditedSiteText(*file_, site) : SiteText(site);
}

bool SiteDocument::IsModified(const ConfigurationModel& model) const
{
    return HasFile() && SiteToSave(model) != saved_;
}

void SiteDocument::SetDetails(const Site& details)
{
    details_ = details;
}

void SiteDocument::Bind(const QString& path, const SiteFileReading& reading, const Site& shown)
{
    path_ = path;
    file_.reset(); // a save then writes the file anew
    if (reading.site)
        file_ = SiteFileText{reading.text, reading.places, *reading.site};
    saved_ = shown;
    details_ = shown;
}

void SiteDocument::Clear()
{
    *this = SiteDocument();
}

} // namespace kest
