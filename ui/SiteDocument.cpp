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

namespace {

// The site with its routing alone: no names, no labels.
Site RoutingOf(Site site)
{
    site.name.clear();
    site.sourceLabels = {};
    site.outputLabels = {};
    site.zoneLabels.clear();
    return site;
}

} // namespace

bool SiteDocument::IsModified(const ConfigurationModel& model) const
{
    return SiteToSave(model) != saved_;
}

bool SiteDocument::HoldsUnkeptWork(const ConfigurationModel& model) const
{
    const Site now = SiteToSave(model);
    return RoutingOf(now) != RoutingOf(kept_) || now.name != saved_.name ||
           now.sourceLabels != saved_.sourceLabels || now.outputLabels != saved_.outputLabels ||
           now.zoneLabels != saved_.zoneLabels;
}

void SiteDocument::MarkSent(const ConfigurationModel& model)
{
    kept_ = RoutingOf(SiteFromModel(model));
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
    kept_ = RoutingOf(shown);
    details_ = shown;
}

void SiteDocument::Clear(const Site& start)
{
    *this = SiteDocument();
    saved_ = RoutingOf(start);
    kept_ = saved_;
    details_ = saved_;
}

} // namespace kest
