#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kest {

// An installer's list of Kests, one a row: a CSV file as spreadsheets save
// it (RFC 4180, UTF-8, a header row; semicolons where the header has them
// and no comma) with at least the columns port, site
// and label; other columns are kept as they are, for the report.
inline constexpr std::size_t InventoryMaxBytes = 4 * 1024 * 1024;

struct InventoryRow {
    int line = 0;                   // where the row starts in the file
    std::string port;               // as given
    std::string site;               // as given
    std::filesystem::path sitePath; // relative to the inventory's folder
    std::string label;
    // The other columns, in the file's order: (header, value).
    std::vector<std::pair<std::string, std::string>> extra;
};

// What is wrong at a line and column (1-based; 0 where none applies).
struct InventoryNote {
    int line = 0;
    int column = 0;
    std::string text;
};

struct InventoryReading {
    std::vector<std::string> columns;  // the header, in the file's order
    std::vector<InventoryRow> rows;    // empty when there is any error
    std::vector<InventoryNote> errors; // every one, in the file's order
};

// Checks every row's fields; `folder` is where relative site files are.
// Never throws.
InventoryReading ParseInventoryText(std::string_view text, const std::filesystem::path& folder);
// Also answers for what is not a readable file; never throws.
InventoryReading ReadInventoryFile(const std::filesystem::path& path);

// Reads each row's site file as the window opens it and adds an error at
// the row's site column for every one that would be refused.
void CheckInventorySites(InventoryReading& reading);
// Both in one pass: every fault of the inventory and of the site files of
// the rows it could read, in the file's order. Unlike the others it keeps
// the rows it read when there are errors, for a caller that checks more of
// each before it names every fault at once.
InventoryReading ReadInventoryWithSites(const std::filesystem::path& path);

// "fleet.csv, line 4, column 2: …"
std::string InventoryNoteText(const std::string& file, const InventoryNote& note);

} // namespace kest
