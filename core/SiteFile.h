#pragma once

#include "Site.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kest {

// The site file's format version this tool writes and the newest it reads.
inline constexpr int SiteFormatVersion = 1;
// A site file is a few kilobytes; anything beyond this is refused unread.
inline constexpr std::size_t SiteFileMaxBytes = 1024 * 1024;
// Warnings beyond this many are counted in one more, not listed.
inline constexpr std::size_t SiteFileMaxWarnings = 20;

// Something a reader found, at a line of the file (0 when no line applies).
// `text` is a whole sentence for the user, without the file's name.
struct SiteFileNote {
    int line = 0;
    std::string text;
};

// Where a value stands in a file's text, in bytes; empty when the file lacks it.
struct SiteTextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    [[nodiscard]] bool Found() const { return end > begin; }
};

// Where each value the window can change stands in the text it was read from,
// so a save rewrites those values alone and keeps everything else.
struct SiteTextPlaces {
    struct Row {
        SiteTextSpan table;         // the row's table: "{ … }", its [header] or its dotted key
        SiteTextSpan first, second; // input; or controller and zone
        SiteTextSpan label;
        // What a key the row lacks is written after, as its last value's key
        // is: "1." of `1.input = 1`, with the line's indent where it is on a
        // line of its own; `braced` where that is within the braces of
        // `sources = { 1.input = 1, … }`.
        std::string keyPrefix;
        bool braced = false;
    };
    SiteTextSpan format, name, model, configuration;
    std::array<Row, SourceRowCount> sources;
    std::array<Row, OutputRowCount> outputs;
    // Each [[zone]] entry's label, by (controller, zone), even an empty one.
    std::map<std::pair<int, int>, SiteTextSpan> zoneLabels;
    // Zones written as a list in brackets (`zone = [ { … }, … ]`), where a
    // [[zone]] would clash: where another entry goes, just after the last
    // one or the opening bracket; 0 for [[zone]] entries or none.
    std::size_t zoneListEnd = 0;
    bool zoneListEmpty = true;
};

struct SiteFileReading {
    std::optional<Site> site;           // empty when there is an error
    std::optional<SiteFileNote> error;  // the first error; nothing is usable then
    std::vector<SiteFileNote> warnings; // unknown keys: the rest still opens
    std::string text;                   // what was read, with a site
    SiteTextPlaces places;              // where its values stand in `text`
};

// What a site file held when it was read: a save keeps its text but for the
// values that changed.
struct SiteFileText {
    std::string text;
    SiteTextPlaces places;
    Site site; // what `text` holds
};

// Checks everything against the named model and configuration; never throws.
SiteFileReading ParseSiteText(std::string_view text);
// Also answers for what is not a readable text file (directory, permission,
// size, encoding); never throws.
SiteFileReading ReadSiteFile(const std::filesystem::path& path);

// The file's text: deterministic, so an unchanged site saves byte-identical.
std::string SiteText(const Site& site);

// `original`'s text with the values that differ in `site` rewritten in place
// and the keys it lacks added; every comment, blank line, unknown key and the
// order of the file stay as they were.
std::string EditedSiteText(const SiteFileText& original, const Site& site);

// What a save of `site` writes: `edited` (EditedSiteText's) where it reads
// back as `site`, else the text written anew. Never a text that does not:
// then `text` is empty and `cause` says why nothing can be saved.
struct SiteSave {
    std::string text;
    SiteFileReading reading; // `text` read back
    std::string cause;
};
SiteSave CheckedSiteSave(const Site& site, const std::optional<std::string>& edited = {});

// Replaces `path` atomically (a temporary beside it, then a rename): on any
// failure the old file stays as it was. Returns the cause, empty on success.
std::string SaveSiteFile(const std::filesystem::path& path, const Site& site);
// Refuses a site that CheckedSiteSave refuses.
// The same for a site's text as EditedSiteText or SiteText gave it.
std::string SaveSiteText(const std::filesystem::path& path, const std::string& text);

// "site.kest, line 12: …" for the window's message box and the command line's
// stderr alike; `file` is the name as the user gave it.
std::string SiteFileNoteText(const std::string& file, const SiteFileNote& note);

} // namespace kest
