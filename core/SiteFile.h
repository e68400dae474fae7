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

struct SiteFileReading {
    std::optional<Site> site;           // empty when there is an error
    std::optional<SiteFileNote> error;  // the first error; nothing is usable then
    std::vector<SiteFileNote> warnings; // unknown keys: the rest still opens
};

// Checks everything against the named model and configuration; never throws.
SiteFileReading ParseSiteText(std::string_view text);
// Also answers for what is not a readable text file (directory, permission,
// size, encoding); never throws.
SiteFileReading ReadSiteFile(const std::filesystem::path& path);

// The file's text: deterministic, so an unchanged site saves byte-identical.
std::string SiteText(const Site& site);

// Replaces `path` atomically (a temporary beside it, then a rename): on any
// failure the old file stays as it was. Returns the cause, empty on success.
std::string SaveSiteFile(const std::filesystem::path& path, const Site& site);

// "site.kest, line 12: …" for the window's message box and the command line's
// stderr alike; `file` is the name as the user gave it.
std::string SiteFileNoteText(const std::string& file, const SiteFileNote& note);

} // namespace kest
