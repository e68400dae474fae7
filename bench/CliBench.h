#pragma once

// What the benchmarks that run kest-config as a process share: the site file
// they send and the CPU time their children used.

#include "ConfigurationModel.h"
#include "Site.h"
#include "SiteFile.h"

#include <QString>

#include <sys/resource.h>

namespace bench {

// The start configuration as a site file at `path`; false when it could not
// be written.
inline bool WriteStartSite(const QString& path)
{
    kest::ConfigurationModel model;
    model.InitConfigurationModel();
    return kest::SaveSiteFile(path.toStdString(), kest::SiteFromModel(model)).empty();
}

// CPU seconds of the children waited for so far.
inline double ChildrenCpu()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace bench
