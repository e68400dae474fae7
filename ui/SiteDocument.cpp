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
    site.name = site_.name;
    site.sourceLabels = site_.sourceLabels;
    site.outputLabels = site_.outputLabels;
    site.zoneLabels = site_.zoneLabels;
    return site;
}

bool SiteDocument::IsModified(const ConfigurationModel& model) const
{
    return HasFile() && SiteToSave(model) != site_;
}

void SiteDocument::Bind(const QString& path, const Site& site)
{
    path_ = path;
    site_ = site;
}

} // namespace kest
