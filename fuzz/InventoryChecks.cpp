#include "InputChecks.h"

#include "Inventory.h"

#include <algorithm>
#include <string_view>

namespace kest::fuzz {
namespace {

std::string Quoted(const std::string& field)
{
    std::string out = "\"";
    for (const char c : field) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// The rows as a spreadsheet would save them: every field quoted.
std::string Written(const std::vector<std::string>& columns, const std::vector<InventoryRow>& rows)
{
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += ',';
        text += Quoted(columns[i]);
    }
    text += "\r\n";
    for (const InventoryRow& row : rows) {
        std::size_t extra = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::string name = columns[i];
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
            const std::string& field = name == "port"    ? row.port
                                       : name == "site"  ? row.site
                                       : name == "label" ? row.label
                                                         : row.extra[extra++].second;
            if (i > 0)
                text += ',';
            text += Quoted(field);
        }
        text += "\n";
    }
    return text;
}

bool SameRows(const std::vector<InventoryRow>& a, const std::vector<InventoryRow>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.port == y.port && x.site == y.site && x.label == y.label &&
               x.sitePath == y.sitePath && x.extra == y.extra;
    });
}

} // namespace

std::string CheckInventoryInput(std::span<const std::uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const InventoryReading reading = ParseInventoryText(text, "folder");
    if (reading.errors.empty() == reading.rows.empty())
        return reading.rows.empty() ? "neither rows nor an error" : "rows read with an error";
    // Spreadsheets end lines in LF, CR LF or, old ones, CR alone.
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        lines +=
            text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    for (std::size_t i = 0; i < reading.errors.size(); ++i) {
        const InventoryNote& note = reading.errors[i];
        if (note.text.empty())
            return "an error without a message";
        if (note.line < 0 || note.line > lines || note.column < 0)
            return "an error at line " + std::to_string(note.line) + ", column " +
                   std::to_string(note.column) + " of a text of " + std::to_string(lines) +
                   " lines: " + note.text;
        if (i > 0 && (reading.errors[i - 1].line > note.line ||
                      (reading.errors[i - 1].line == note.line &&
                       reading.errors[i - 1].column > note.column)))
            return "the errors are not in the file's order";
    }
    if (reading.rows.empty())
        return {};

    int previous = 1;
    for (const InventoryRow& row : reading.rows) {
        if (row.port.empty() || row.site.empty())
            return "a row without its port or site, at line " + std::to_string(row.line);
        if (row.line <= previous || row.line > lines)
            return "a row at line " + std::to_string(row.line) + " after line " +
                   std::to_string(previous) + " of " + std::to_string(lines);
        if (row.extra.size() + 3 != reading.columns.size())
            return "a row keeps " + std::to_string(row.extra.size()) + " other columns of " +
                   std::to_string(reading.columns.size());
        previous = row.line;
    }
    // A header name with a line break in it could change how a spreadsheet's
    // separator is told; written out, such a file is not the same.
    if (std::any_of(reading.columns.begin(), reading.columns.end(), [](const std::string& c) {
            return c.find_first_of("\r\n") != std::string::npos;
        }))
        return {};
    const InventoryReading again =
        ParseInventoryText(Written(reading.columns, reading.rows), "folder");
    if (!again.errors.empty())
        return "the rows written out again do not read: " + again.errors.front().text;
    if (again.columns != reading.columns || !SameRows(again.rows, reading.rows))
        return "the rows written out again read to other rows";
    return {};
}

} // namespace kest::fuzz
