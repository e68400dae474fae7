#pragma once

// What the benchmarks that run kest-config as a process share: their
// arguments, the site file they send and the CPU time their children used.

#include "ConfigurationModel.h"
#include "Site.h"
#include "SiteFile.h"

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

struct CliBenchArguments {
    QString program; // kest-config
    int rounds;
};

// KEST_CONFIG [ROUNDS]; nothing, after the usage on stderr, without them.
inline std::optional<CliBenchArguments> ReadArguments(int argc, char** argv, const char* name,
                                                      int defaultRounds)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s KEST_CONFIG [ROUNDS]\n", name);
        return std::nullopt;
    }
    return CliBenchArguments{QString::fromLocal8Bit(argv[1]),
                             argc > 2 ? std::max(1, std::atoi(argv[2])) : defaultRounds};
}

// A temporary folder with the start configuration in it as bench.kest.
class BenchFolder {
public:
    BenchFolder() : ok_(dir_.isValid() && WriteStartSite(Site())) {}
    bool Ok() const { return ok_; }
    QString Site() const { return dir_.filePath(QStringLiteral("bench.kest")); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool ok_;
};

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
