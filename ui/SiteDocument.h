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
    // Whether the model's routing or the labels have moved away from the
    // file's, or without a file from the site the window started with.
    [[nodiscard]] bool IsModified(const ConfigurationModel& model) const;
    // Whether closing would lose work: the routing has moved since it was
    // last saved or sent, or a name or label is not saved (the Kest keeps a
    // sent routing, never names or labels).
    [[nodiscard]] bool HoldsUnkeptWork(const ConfigurationModel& model) const;
    // The model's routing is now in the Kest.
    void MarkSent(const ConfigurationModel& model);

    // The site's name and labels (the routing in it is not used).
    [[nodiscard]] const Site& Details() const { return details_; }
    void SetDetails(const Site& details);

    // After an open or a save: the file at `path` now holds `reading`'s text;
    // `shown` is its site as the window shows it.
    void Bind(const QString& path, const SiteFileReading& reading, const Site& shown);
    // No file and no names: a new site, whose routing `start` shows.
    void Clear(const Site& start);

private:
    QString path_;
    std::optional<SiteFileText> file_; // what the file held, as read
    Site saved_;                       // that, as the window showed it; else the start
    Site kept_;                        // its routing, or the routing last sent
    Site details_;
};

} // namespace kest
