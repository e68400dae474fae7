/*
 * Turns a CSV inventory into rows and a list of notes on what is wrong with it. Text passes
 * through TextFault, which can refuse it whole, then CsvParser, which splits it into records, then
 * ReadHeader, which finds the needed columns, and last RowShaped and ReadRow for the records after
 * the header. The later stages append to one list of notes instead of stopping at the first fault,
 * so the list is sorted by place at the end. Parse keeps the rows beside the errors; its callers
 * decide whether to drop them, and CheckInventorySites adds the faults of the site files.
 */
#include "Inventory.h"

#include "PortName.h"
#include "SiteFile.h"
#include "Text.h"
#include "Utf8Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>

namespace kest {
namespace fs = std::filesystem;
namespace {

struct Field {
    std::string text;
    int column = 0;
};

struct Record {
    // Where the record starts; a quoted field may carry it over several lines.
    int line = 0;
    std::vector<Field> fields;
    bool bad = false; // its error is noted; the row is not checked further
};

// Changes ASCII letters only, whatever the locale, so the bytes of multi-byte UTF-8 characters
// pass through untouched.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    // Without this check an all-blank text would reach substr with npos as its start, which
    // throws.
    if (first == std::string::npos)
        return {};
    // For "  COM3 " the first kept index is 2 and the last 5, so 5 - 2 + 1 = 4 characters are
    // taken.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// RFC 4180 with what spreadsheets add: a byte order mark, LF or CR LF line
// ends, a last line with or without one.
class CsvParser {
public:
    // Neither argument is copied: the text and the error list must outlive the parser.
    CsvParser(std::string_view text, std::vector<InventoryNote>& errors)
        : text_(text), errors_(errors), separator_(SeparatorOf(text))
    {
    }

    // Consumes the text from pos_ on, so it gives its records once. A line end at the very end of
    // the text starts no further record, because pos_ has then reached the size.
    std::vector<Record> Records()
    {
        std::vector<Record> records;
        while (pos_ < text_.size()) {
            Record record;
            record.line = line_;
            // A quote that never closes swallows the rest of the text; the unfinished record is
            // dropped and those before it are kept.
            if (!ReadRecord(record))
                break;
            records.push_back(std::move(record));
        }
        return records;
    }

private:
    // Spreadsheets in locales that write a decimal comma save their "CSV"
    // with semicolons; the header row, which has no numbers, tells which.
    static char SeparatorOf(std::string_view text)
    {
        const std::string_view header = text.substr(0, text.find_first_of("\r\n"));
        // A comma anywhere in the header wins: "port;site;label" gives a semicolon,
        // "port,site;x,label" a comma.
        return header.find(',') == std::string_view::npos &&
                       header.find(';') != std::string_view::npos
                   ? ';'
                   : ',';
    }

    bool AtLineEnd() const
    {
        // The end of the text counts as a line end, so a last line without one closes like the
        // others. It also keeps the index in range for callers that test this first.
        return pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r';
    }
    void SkipLineEnd()
    {
        // Each half is optional, so CR LF, LF and a lone CR all count as one line end. At the end
        // of the text only the line number moves.
        if (pos_ < text_.size() && text_[pos_] == '\r')
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        ++line_;
    }
    void SkipRestOfLine()
    {
        while (!AtLineEnd())
            ++pos_;
        SkipLineEnd();
    }

    // False when the rest of the file cannot be split into records.
    bool ReadRecord(Record& record)
    {
        // The column in a note is the field's number in its record, counted from 1, not a
        // character position.
        for (int column = 1;; ++column) {
            Field field{{}, column};
            if (pos_ < text_.size() && text_[pos_] == '"') {
                // Kept because line_ moves on with each line break inside the quotes; a missing
                // closing quote is reported where the field opens, not at the end of the file.
                const int startLine = line_;
                ++pos_;
                for (;;) {
                    if (pos_ >= text_.size()) {
                        errors_.push_back({startLine, column,
                                           Tr("Inventory", "The quoted field never ends: a "
                                                           "closing quote (\") is missing.")});
                        return false;
                    }
                    const char c = text_[pos_++];
                    if (c == '"') {
                        // Two quotes in a row stand for one and do not close the field: "a ""b"""
                        // is read as a "b".
                        if (pos_ < text_.size() && text_[pos_] == '"') {
                            field.text += '"';
                            ++pos_;
                            continue;
                        }
                        break;
                    }
                    // Line breaks belong to a quoted field's text, but must still be counted or
                    // the notes on later records would name the wrong line.
                    if (c == '\n')
                        ++line_;
                    field.text += c;
                }
                // Only a separator or a line end may follow the closing quote, so "a"b is a fault.
                if (!AtLineEnd() && text_[pos_] != separator_) {
                    errors_.push_back({line_, column,
                                       Tr("Inventory", "Text follows the closing quote; a quote "
                                                       "inside a quoted field is written twice "
                                                       "(\"\").")});
                    record.bad = true;
                    // Leaves the position at the start of the next line, so that parsing goes on
                    // there; this record stays short of fields, which its bad mark keeps from
                    // being noted as a second fault.
                    SkipRestOfLine();
                    return true;
                }
            } else {
                while (!AtLineEnd() && text_[pos_] != separator_) {
                    // The bad mark limits this to one note per record; the characters are still
                    // read, so the split into fields goes on as usual.
                    if (text_[pos_] == '"' && !record.bad) {
                        errors_.push_back({line_, column,
                                           Tr("Inventory", "A quote (\") inside a field that "
                                                           "does not start with one; quote the "
                                                           "whole field and write the quote "
                                                           "twice.")});
                        record.bad = true;
                    }
                    field.text += text_[pos_++];
                }
            }
            record.fields.push_back(std::move(field));
            if (AtLineEnd()) {
                SkipLineEnd();
                return true;
            }
            // Passing the separator always begins another field, even at a line end: "a,b," has
            // three fields, the last one empty.
            ++pos_; // the comma
        }
    }

    std::string_view text_;
    std::vector<InventoryNote>& errors_;
    char separator_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// A reading with no columns or rows and this one note, for input turned away before it is parsed.
InventoryReading Refused(InventoryNote note)
{
    InventoryReading reading;
    reading.errors.push_back(std::move(note));
    return reading;
}

// The parser notes its faults for the whole text before any row is checked, so the list is not in
// file order by itself. Notes at the same place keep the order they were added in, and a line or
// column of 0 comes first.
void SortByPlace(std::vector<InventoryNote>& errors)
{
    std::stable_sort(errors.begin(), errors.end(),
                     [](const InventoryNote& a, const InventoryNote& b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                     });
}

// Going through u8string makes the path take the bytes as UTF-8; a plain std::string would be read
// in the platform's narrow encoding, which on Windows need not be UTF-8.
fs::path Utf8Path(const std::string& text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

// What makes a text no inventory at all, before its rows are looked at;
// takes off a byte order mark.
std::optional<InventoryNote> TextFault(std::string_view& text)
{
    if (text.size() > InventoryMaxBytes)
        return InventoryNote{0, 0,
                             Tr("Inventory", "The file is larger than %1 MB, too large for an "
                                             "inventory.")
                                 .Arg(InventoryMaxBytes / (1024 * 1024))};
    // Left in place, the mark would become part of the first column's name, and a leading "port"
    // would not be found.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (const auto bad = FirstInvalidUtf8(text)) {
        const std::string_view before = text.substr(0, *bad);
        const int line = 1 + int(std::count(before.begin(), before.end(), '\n'));
        return InventoryNote{line, 0,
                             Tr("Inventory", "The file is not UTF-8 text; save it from the "
                                             "spreadsheet as \"CSV UTF-8\".")};
    }
    // Past this point the text has some content, so the parser gives at least one record or one
    // error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return InventoryNote{0, 0,
                             Tr("Inventory", "The file is empty; an inventory starts with a "
                                             "header row naming the columns port, site and "
                                             "label.")};
    return std::nullopt;
}

// Where the needed columns are, by field index.
struct Columns {
    int port = 0;
    int site = 0;
    int label = 0;
};

// The header's names into `reading`; nothing, with its faults noted, when
// a needed column is missing or a name is empty or given twice.
std::optional<Columns> ReadHeader(const Record& header, InventoryReading& reading)
{
    // The list may already hold the parser's faults from later rows; only what is added from here
    // on makes the header unusable.
    const std::size_t before = reading.errors.size();
    std::map<std::string, int> index; // lower-case name to field index
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = Trimmed(header.fields[i].text);
        // Added even when empty, so that the index of a name stays the index of its field.
        reading.columns.push_back(name);
        if (name.empty()) {
            reading.errors.push_back(
                {header.line, int(i) + 1, Tr("Inventory", "A column without a name.")});
            continue;
        }
        // Names are compared without case, so "Port" and "PORT" clash; the first one keeps its
        // index and the second is noted.
        if (!index.emplace(Lower(name), int(i)).second)
            reading.errors.push_back({header.line, int(i) + 1,
                                      Tr("Inventory", "A second column named \"%1\".").Arg(name)});
    }
    for (const char* needed : {"port", "site", "label"}) {
        if (!index.count(needed))
            reading.errors.push_back(
                {header.line, 0,
                 Tr("Inventory", "The header has no column \"%1\"; an inventory needs port, site "
                                 "and label.")
                     .Arg(needed)});
    }
    if (reading.errors.size() > before)
        return std::nullopt;
    // With no fault noted, all three names are in the map, so these lookups find them and insert
    // nothing.
    return Columns{index["port"], index["site"], index["label"]};
}

// One record as a row, its faults noted; `portLines` holds the line of
// each port so far, by its key.
InventoryRow ReadRow(const Record& record, const Columns& columns, const fs::path& folder,
                     const std::vector<std::string>& names, std::map<std::string, int>& portLines,
                     std::vector<InventoryNote>& errors)
{
    // Needs a record that RowShaped has accepted: the column indexes and `names` are used
    // unchecked and hold only when the record has as many fields as the header.
    InventoryRow row;
    row.line = record.line;
    row.port = Trimmed(record.fields[std::size_t(columns.port)].text);
    row.site = Trimmed(record.fields[std::size_t(columns.site)].text);
    row.label = Trimmed(record.fields[std::size_t(columns.label)].text);
    // The values of the other columns keep their blanks, unlike the three trimmed above.
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (int(i) != columns.port && int(i) != columns.site && int(i) != columns.label)
            row.extra.emplace_back(names[i], record.fields[i].text);
    }
    if (row.port.empty()) {
        errors.push_back({record.line, columns.port + 1, Tr("Inventory", "No port given.")});
    } else {
        const auto [earlier, first] = portLines.emplace(PortKey(row.port), record.line);
        if (!first)
            errors.push_back({record.line, columns.port + 1,
                              Tr("Inventory", "The port %1 is the port of line %2 too; each Kest "
                                              "needs a port of its own.")
                                  .Arg(row.port)
                                  .Arg(earlier->second)});
    }
    if (row.site.empty()) {
        errors.push_back({record.line, columns.site + 1, Tr("Inventory", "No site file given.")});
    } else {
        const fs::path site = Utf8Path(row.site);
        // Stays empty when no site was given, which CheckInventorySites takes as its sign to skip
        // the row.
        row.sitePath = site.is_absolute() ? site : folder / site;
    }
    return row;
}

// A record whose fields do not match the header's, noted; a blank line is
// no row and no fault.
bool RowShaped(const Record& record, const Record& header, std::vector<InventoryNote>& errors)
{
    if (record.bad)
        return false;
    // Tested before the fields are counted, since a blank line is one empty field and would
    // otherwise be noted as too short. A line of separators alone is passed over too.
    if (std::all_of(record.fields.begin(), record.fields.end(),
                    [](const Field& f) { return Trimmed(f.text).empty(); }))
        return false; // as spreadsheets leave at the end
    if (record.fields.size() == header.fields.size())
        return true;
    const int fields = int(record.fields.size());
    const std::string said =
        record.fields.size() < header.fields.size()
            ? Tr("Inventory",
                 "%n field(s) where the header has %1; a comma or a column is missing.", nullptr,
                 fields)
                  .Arg(header.fields.size())
                  .Str()
            : Tr("Inventory",
                 "%n field(s) where the header has %1; a field with a comma in it needs quotes.",
                 nullptr, fields)
                  .Arg(header.fields.size())
                  .Str();
    // Points at the first field missing or the first too many: under a header of 5, a row of 3
    // gives column 4 and a row of 6 gives column 6.
    errors.push_back(
        {record.line, int(std::min(record.fields.size(), header.fields.size())) + 1, said});
    return false;
}

// The rows are kept when there are errors, for their site files to be
// checked in the same pass.
InventoryReading Parse(std::string_view text, const fs::path& folder)
{
    if (std::optional<InventoryNote> fault = TextFault(text))
        return Refused(std::move(*fault));

    InventoryReading reading;
    std::vector<Record> records = CsvParser(text, reading.errors).Records();
    // There is no record when the header itself has a quote that never closes; either way the
    // parser has noted the cause.
    if (records.empty() || records.front().bad)
        return reading;
    const Record& header = records.front();
    const std::optional<Columns> columns = ReadHeader(header, reading);
    if (!columns) {
        SortByPlace(reading.errors);
        return reading; // without its columns, no row can be checked
    }

    // Shared by all the rows, since a repeated port shows only against the rows before it.
    std::map<std::string, int> portLines;
    std::vector<InventoryRow> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (RowShaped(records[r], header, reading.errors))
            rows.push_back(
                ReadRow(records[r], *columns, folder, reading.columns, portLines, reading.errors));
    }
    // Said only when nothing else is wrong; otherwise the errors explain why no row was read.
    if (rows.empty() && reading.errors.empty())
        reading.errors.push_back({0, 0,
                                  Tr("Inventory", "The inventory lists no Kest: it has a header "
                                                  "row and nothing else.")});
    SortByPlace(reading.errors);
    reading.rows = std::move(rows);
    return reading;
}

// The file's text, or what keeps it from being read.
std::optional<InventoryNote> ReadText(const fs::path& path, std::string& text)
{
    std::error_code ec;
    // The kind is checked before opening, because on some systems a folder opens as a stream
    // without error and opening a pipe can block.
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        if (ec == std::errc::no_such_file_or_directory)
            return InventoryNote{0, 0, Tr("Inventory", "The file does not exist.")};
        return InventoryNote{0, 0,
                             Tr("Inventory", "The file cannot be read: %1.").Arg(ec.message())};
    }
    if (fs::is_directory(status))
        return InventoryNote{0, 0, Tr("Inventory", "This is a folder, not an inventory.")};
    if (!fs::is_regular_file(status))
        return InventoryNote{
            0, 0, Tr("Inventory", "This is not a regular file, so it is not an inventory.")};

    // Cleared so that an older failure is not given as the cause. A stream need not set errno,
    // hence the fallback to EIO.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    // The cause first: looking up a text may change errno.
    if (!in) {
        const std::string cause = std::strerror(errno ? errno : EIO);
        return InventoryNote{0, 0, Tr("Inventory", "The file cannot be read: %1.").Arg(cause)};
    }
    // One byte more than is allowed, so that TextFault can tell a file that is too large from one
    // exactly at the limit without the whole of it being read.
    text.assign(InventoryMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the usual case; only the
    // bad bit means that reading failed.
    if (in.bad()) {
        const std::string cause = std::strerror(errno ? errno : EIO);
        return InventoryNote{0, 0, Tr("Inventory", "Reading the file failed: %1.").Arg(cause)};
    }
    // Cuts off the zero bytes beyond what was read, which would otherwise be parsed as text.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return std::nullopt;
}

// A bare "fleet.csv" has no parent path, so "." stands in for it and relative site files are
// looked up in the current folder.
fs::path FolderOf(const fs::path& path)
{
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

} // namespace

InventoryReading ParseInventoryText(std::string_view text, const fs::path& folder)
{
    InventoryReading reading = Parse(text, folder);
    // One error anywhere empties the rows, so a caller never gets part of an inventory.
    if (!reading.errors.empty())
        reading.rows.clear();
    return reading;
}

InventoryReading ReadInventoryFile(const fs::path& path)
{
    std::string text;
    if (std::optional<InventoryNote> fault = ReadText(path, text))
        return Refused(std::move(*fault));
    return ParseInventoryText(text, FolderOf(path));
}

InventoryReading ReadInventoryWithSites(const fs::path& path)
{
    std::string text;
    if (std::optional<InventoryNote> fault = ReadText(path, text))
        return Refused(std::move(*fault));
    InventoryReading reading = Parse(text, FolderOf(path));
    // A copy, because CheckInventorySites needs the rows in place and clears them on any error,
    // the parser's included; they are put back afterwards.
    std::vector<InventoryRow> rows = reading.rows;
    CheckInventorySites(reading);
    reading.rows = std::move(rows);
    return reading;
}

void CheckInventorySites(InventoryReading& reading)
{
    // The column is found again from the header names, as a reading does not keep its index. It
    // stays unset if no name matches, and the notes then carry column 0.
    std::optional<int> siteColumn;
    for (std::size_t i = 0; i < reading.columns.size(); ++i) {
        if (Lower(reading.columns[i]) == "site")
            siteColumn = int(i) + 1;
    }
    for (const InventoryRow& row : reading.rows) {
        if (row.sitePath.empty())
            continue; // no site given, noted already
        const SiteFileReading site = ReadSiteFile(row.sitePath);
        if (site.error)
            reading.errors.push_back(
                {row.line, siteColumn.value_or(0), SiteFileNoteText(row.site, *site.error)});
    }
    // The notes added here come after those of the parse and have to be merged into file order.
    SortByPlace(reading.errors);
    if (!reading.errors.empty())
        reading.rows.clear();
}

// Leaves out a line or column that is 0, down to just the file and the text when neither applies.
std::string InventoryNoteText(const std::string& file, const InventoryNote& note)
{
    if (note.line > 0 && note.column > 0)
        return Tr("Inventory", "%1, line %2, column %3: %4")
            .Arg(file)
            .Arg(note.line)
            .Arg(note.column)
            .Arg(note.text);
    if (note.line > 0)
        return Tr("Inventory", "%1, line %2: %3").Arg(file).Arg(note.line).Arg(note.text);
    if (note.column > 0)
        return Tr("Inventory", "%1, column %2: %3").Arg(file).Arg(note.column).Arg(note.text);
    return Tr("Inventory", "%1: %2").Arg(file).Arg(note.text);
}

} // namespace kest
