#pragma once

#include "QtText.h" // FileSystemPath, for the file commands
#include "Site.h"
#include "SiteFile.h"

#include <QString>

#include <filesystem>
#include <optional>

namespace kest {

class ConfigurationModel;

// The site the window edits: the file it is in, if any (its path, its text
// and the site it held when last opened or saved), and the names and labels
// Site Details edits, which the lists do not show.
class SiteDocument {
public:
    [[nodiscard]] bool HasFile() const { return !path_.isEmpty(); }
    [[nodiscard]] const QString& Path() const { return path_; }
    // The name the window shows for it: the file's own name, no folder.
    [[nodiscard]] QString FileName() const;

    // The model's routing with the site's name and labels: what Save writes.
    [[nodiscard]] Site SiteToSave(const ConfigurationModel& model) const;
    // The file's text with the routing and labels the window now has: the
    // file's own text edited where they changed, a new one when there is none.
    [[nodiscard]] std::string TextToSave(const ConfigurationModel& model) const;
    // Whether the model's routing or the labels have moved away from the file's.
    [[nodiscard]] bool IsModified(const ConfigurationModel& model) const;

    // The site's name and labels (the routing in it is not used).
    [[nodiscard]] const Site& Details() const { return details_; }
    void SetDetails(const Site& details);

    // After an open or a save: the file at `path` now holds `reading`'s text;
    // `shown` is its site as the window shows it.
    void Bind(const QString& path, const SiteFileReading& reading, const Site& shown);
    // No file and no names: a new site.
    void Clear();

private:
    QString path_;
    std::optional<SiteFileText> file_; // what the file held, as read
    Site saved_;                       // that, as the window showed it
    Site details_;
};

} // namespace kest
