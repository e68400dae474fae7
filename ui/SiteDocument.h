#pragma once

#include "QtText.h" // FileSystemPath, for the file commands
#include "Site.h"

#include <QString>

#include <filesystem>

namespace kest {

class ConfigurationModel;

// The site file the window has open: where it is, the names and labels it
// holds (the window shows none of them, so Save must write them back), and the
// routing it held when it was last opened or saved.
class SiteDocument {
public:
    [[nodiscard]] bool HasFile() const { return !path_.isEmpty(); }
    [[nodiscard]] const QString& Path() const { return path_; }
    // The name the window shows for it: the file's own name, no folder.
    [[nodiscard]] QString FileName() const;

    // The model's routing with the file's name and labels: what Save writes.
    [[nodiscard]] Site SiteToSave(const ConfigurationModel& model) const;
    // Whether the model's routing has moved away from the file's.
    [[nodiscard]] bool IsModified(const ConfigurationModel& model) const;

    // After an open or a save: `site` is what the file at `path` now holds.
    void Bind(const QString& path, const Site& site);

private:
    QString path_;
    Site site_;
};

} // namespace kest
