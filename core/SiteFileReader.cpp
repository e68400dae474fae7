#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "Names.h"
#include "SiteFile.h"
#include "Text.h"
#include "Utf8Text.h"

#include <toml++/toml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kest {
namespace fs = std::filesystem;

namespace {

int LineOf(const toml::source_region& region)
{
    return static_cast<int>(region.begin.line);
}

// What a message quotes of the file's own text: enough to find it by, never
// the whole of a megabyte key.
constexpr std::size_t QuoteLimit = 80;

std::string Quote(std::string_view text)
{
    // Appended, not concatenated: MinGW's GCC 12 at -O3 takes a prepended
    // literal for an overlapping copy (-Wrestrict).
    std::size_t cut = text.size();
    if (cut > QuoteLimit) {
        cut = QuoteLimit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut; // not inside a character
    }
    std::string out;
    out.reserve(cut + 2);
    out += '"';
    out += text.substr(0, cut);
    out += '"';
    if (const int size = static_cast<int>(text.size()); cut < text.size())
        return Tr("SiteFile", "%1 (cut short, %n byte(s))", nullptr, size).Arg(out);
    return out;
}

// A value as the file spells it, for messages.
std::string Shown(const toml::node& node)
{
    if (node.is_table())
        return Tr("SiteFile", "a table");
    if (node.is_array())
        return Tr("SiteFile", "a list");
    if (const auto* text = node.as_string())
        return Quote(text->get());
    std::ostringstream out;
    node.visit([&](const auto& value) { out << value; });
    return out.str();
}

// The stored names as a list to choose from: "\"A\", \"B\" or \"C\"".
std::string OneOf(auto const& table)
{
    std::string out = Quote(std::string(table[0].siteName));
    for (std::size_t i = 1; i < table.size(); ++i) {
        const std::string next = Quote(std::string(table[i].siteName));
        out = i + 1 == table.size() ? Tr("SiteFile", "%1 or %2").Arg(out).Arg(next).Str()
                                    : Tr("SiteFile", "%1, %2").Arg(out).Arg(next).Str();
    }
    return out;
}

// 1 … last from a key spelled as a plain number, else nothing.
std::optional<int> RowNumber(std::string_view key, int last)
{
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size() || key.front() == '0' ||
        number < 1 || number > last)
        return std::nullopt;
    return number;
}

SiteFileReading Failure(int line, std::string text)
{
    SiteFileReading reading;
    reading.error = SiteFileNote{line, std::move(text)};
    return reading;
}

std::string_view LineText(std::string_view text, int line)
{
    std::size_t start = 0;
    for (int n = 1; n < line && start != std::string_view::npos; ++n) {
        start = text.find('\n', start);
        if (start != std::string_view::npos)
            ++start;
    }
    if (start == std::string_view::npos)
        return {};
    std::string_view rest = text.substr(start, text.find('\n', start) - start);
    const auto first = rest.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : rest.substr(first);
}

SiteFileReading TooLarge(std::uintmax_t size)
{
    return Failure(0,
                   Tr("SiteFile", "The file is %1 KB, too large for a site file (at most %2 KB).")
                       .Arg(static_cast<long long>((size + 1023) / 1024))
                       .Arg(SiteFileMaxBytes / 1024));
}

// A site file nests three levels; the parser stops far deeper than that but
// long before its recursion could overflow a small stack.
constexpr int MaxNesting = 16;
static_assert(TOML_MAX_NESTED_VALUES == MaxNesting && TOML_MAX_DOTTED_KEYS_DEPTH == MaxNesting);

// The parser's words for a syntax error, as the user needs them: what it
// found, not where in the parser it was ("Error while parsing table header: …").
std::string SyntaxCause(const toml::parse_error& error, std::string_view text)
{
    std::string description(error.description());
    if (description.rfind("Error while parsing", 0) == 0) {
        if (const auto colon = description.find(": "); colon != std::string::npos)
            description.erase(0, colon + 2);
    }
    if (description.starts_with("exceeded maximum")) // the limits of core/CMakeLists.txt
        return Tr("SiteFile", "The keys or values at column %1 nest too deeply for a site file "
                              "(at most %2 levels).")
            .Arg(static_cast<long long>(error.source().begin.column))
            .Arg(MaxNesting);
    if (description.find("cannot redefine existing") != std::string::npos) {
        const auto open = description.find('\'');
        const auto close = open == std::string::npos ? open : description.find('\'', open + 1);
        if (close == std::string::npos)
            return Tr("SiteFile", "A key is given twice.");
        const std::string name = description.substr(open + 1, close - open - 1);
        // An inline table is a table to the parser, but the user wrote a key.
        if (LineText(text, LineOf(error.source())).starts_with('['))
            return Tr("SiteFile", "The table [%1] is given twice.").Arg(name);
        return Tr("SiteFile", "The key %1 is given twice.").Arg(Quote(name));
    }
    // The parser's own words stay English: they are its, not the tool's.
    return Tr("SiteFile", "The text at column %1 is not valid TOML: %2.")
        .Arg(static_cast<long long>(error.source().begin.column))
        .Arg(description);
}

// Where a value's text ends that starts at `at`: a string with its quotes, a
// table or list with its brackets, else the bare word (a number, a boolean).
std::size_t TokenEnd(std::string_view text, std::size_t at)
{
    const auto stringEnd = [&](std::size_t from) {
        const char quote = text[from];
        const bool literal = quote == '\'';
        if (text.substr(from, 3) == std::string(3, quote)) {
            // A basic string's \""" is a quote and two more of its text.
            std::size_t end = text.size();
            for (std::size_t i = from + 3; i + 2 < text.size(); ++i) {
                if (!literal && text[i] == '\\') {
                    ++i;
                } else if (text.substr(i, 3) == std::string(3, quote)) {
                    end = i + 3;
                    break;
                }
            }
            while (end < text.size() && text[end] == quote) // """a"""" ends in its last quotes
                ++end;
            return end;
        }
        for (std::size_t i = from + 1; i < text.size(); ++i) {
            if (!literal && text[i] == '\\')
                ++i;
            else if (text[i] == quote || text[i] == '\n')
                return i + 1;
        }
        return text.size();
    };
    if (at >= text.size())
        return at;
    if (text[at] == '"' || text[at] == '\'')
        return stringEnd(at);
    if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        for (std::size_t i = at; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"' || c == '\'') {
                i = stringEnd(i) - 1;
            } else if (c == '#') {
                i = std::min(text.find('\n', i), text.size()) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    const auto end = text.find_first_of(" \t\r\n,}]#", at);
    return end == std::string_view::npos ? text.size() : end;
}

enum class RowKind { Source, Output };

// A row as the window names it.
std::string RowName(RowKind kind, int n)
{
    return kind == RowKind::Source ? SourceName(n) : OutputName(n);
}

// What a row chooses; its key in the file is the English word.
enum class Choice { Input, Controller, Zone };

const char* KeyOf(Choice choice)
{
    switch (choice) {
    case Choice::Input:
        return "input";
    case Choice::Controller:
        return "controller";
    case Choice::Zone:
        break;
    }
    return "zone";
}

// A choice's sentences, whole for each choice so that a language can decline
// its word.
struct ChoiceTexts {
    Text missing;    // %1 row
    Text outOfRange; // %1 row, %2 number, %3 last (zone: %3 configuration, %4 last)
    Text notANumber; // %1 row, %2 value
    Text fixed;      // %1 row, %2 value, %3 model, %4 configuration, %5 fixed value
};

ChoiceTexts TextsOf(Choice choice)
{
    switch (choice) {
    case Choice::Input:
        return {Tr("SiteFile", "%1 has no input."),
                Tr("SiteFile", "%1: there is no input %2; the inputs are 1 to %3, or \"None\"."),
                Tr("SiteFile", "%1: the input must be a number or \"None\", not %2."),
                Tr("SiteFile", "%1: input %2 cannot be set, since with %3 and %4 this row's input "
                               "is fixed at %5.")};
    case Choice::Controller:
        return {Tr("SiteFile", "%1 has no controller."),
                Tr("SiteFile", "%1: there is no controller %2; the controllers are 1 to %3, or "
                               "\"None\"."),
                Tr("SiteFile", "%1: the controller must be a number or \"None\", not %2."),
                Tr("SiteFile", "%1: controller %2 cannot be set, since with %3 and %4 this row's "
                               "controller is fixed at %5.")};
    case Choice::Zone:
        break;
    }
    return {Tr("SiteFile", "%1 has no zone."),
            Tr("SiteFile", "%1: there is no zone %2 in %3; the zones are 1 to %4, or \"None\"."),
            Tr("SiteFile", "%1: the zone must be a number or \"None\", not %2."),
            Tr("SiteFile", "%1: zone %2 cannot be set, since with %3 and %4 this row's zone is "
                           "fixed at %5.")};
}

class Reader {
public:
    explicit Reader(std::string_view text);
    SiteFileReading Read(const toml::table& root);

private:
    void Error(int line, std::string text) { errors_.push_back({line, std::move(text)}); }
    void Warn(int line, std::string text) { warnings_.push_back({line, std::move(text)}); }
    // `sentence`: %1 the key, %2 `where`.
    void WarnUnknownKeys(const toml::table& table, std::initializer_list<std::string_view> known,
                         const Text& sentence, std::string_view where = {});

    [[nodiscard]] std::size_t Offset(const toml::source_position& at) const;
    [[nodiscard]] SiteTextSpan Span(const toml::node& node) const;
    void NoteKeyPrefix(const toml::table& row, std::string_view key, int n,
                       SiteTextPlaces::Row& at) const;

    bool ReadVersion(const toml::table& root);
    template <typename Table>
    std::optional<int> ReadTableRow(const toml::table& root, const char* key, const Table& table,
                                    Text missing, Text wrong, const std::string& example,
                                    SiteTextSpan& at);
    bool ReadModelAndConfiguration(const toml::table& root);
    std::string ReadLabel(const toml::table& owner, const std::string& whose, SiteTextSpan& at);

    template <std::size_t N>
    std::array<const toml::table*, N> Rows(const toml::table& root, std::string_view key,
                                           RowKind kind,
                                           std::array<SiteTextPlaces::Row, N>& places);
    std::optional<int> ReadChoice(const toml::table& row, const std::string& rowName, Choice what,
                                  const SelectionList& list, const std::string& zonesOf,
                                  SiteTextSpan& at);
    void ReadSources(const toml::table& root);
    void ReadOutputs(const toml::table& root);
    void ReadZones(const toml::table& root);

    std::string_view text_;
    std::vector<std::size_t> lineStarts_; // byte offset of each line, from line 1
    SiteTextPlaces places_;
    Site site_;
    ConfigurationModel scratch_;
    std::vector<SiteFileNote> errors_;
    std::vector<SiteFileNote> warnings_;
};

Reader::Reader(std::string_view text) : text_(text)
{
    // The parser skips a byte order mark without counting it as a column.
    lineStarts_.push_back(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            lineStarts_.push_back(i + 1);
    }
}

std::size_t Reader::Offset(const toml::source_position& at) const
{
    // The parser counts columns in code points; the text is in bytes.
    if (at.line < 1 || at.line > lineStarts_.size())
        return std::string_view::npos;
    std::size_t offset = lineStarts_[at.line - 1];
    for (toml::source_index column = 1; column < at.column && offset < text_.size(); ++column) {
        do
            ++offset;
        while (offset < text_.size() && (static_cast<unsigned char>(text_[offset]) & 0xC0) == 0x80);
    }
    return offset;
}

SiteTextSpan Reader::Span(const toml::node& node) const
{
    const std::size_t offset = Offset(node.source().begin);
    if (offset == std::string_view::npos)
        return {};
    return {offset, TokenEnd(text_, offset)};
}

// A key added to a row is spelled as `key` is, whose key path may start
// with the row's own ("1.input = 1" under [sources], "sources.1.input" at
// the top).
void Reader::NoteKeyPrefix(const toml::table& row, std::string_view key, int n,
                           SiteTextPlaces::Row& at) const
{
    if (at.braced) {
        at.keyPrefix = std::to_string(n) + ".";
        return;
    }
    for (const auto& [name, value] : row) {
        if (name.str() != key)
            continue;
        const toml::source_position begin = name.source().begin;
        const std::size_t offset = Offset(begin);
        if (offset == std::string_view::npos)
            return;
        // Outside braces a key starts its line.
        const std::size_t lineStart = lineStarts_[begin.line - 1];
        at.keyPrefix = std::string(text_.substr(lineStart, offset - lineStart));
        return;
    }
}

SiteFileReading Reader::Read(const toml::table& root)
{
    SiteFileReading reading;
    if (!ReadVersion(root) || !ReadModelAndConfiguration(root)) {
        reading.error = errors_.front();
        return reading;
    }
    WarnUnknownKeys(
        root, {"format", "name", "model", "configuration", "sources", "outputs", "zone"},
        Tr("SiteFile", "The key %1 is not part of a site file; it is kept as it is, not used."));
    if (const toml::node* name = root.get("name")) {
        places_.name = Span(*name);
        if (const auto* text = name->as_string())
            site_.name = text->get();
        else
            Error(
                LineOf(name->source()),
                Tr("SiteFile", "The site name must be text in quotes, not %1.").Arg(Shown(*name)));
    }
    ReadSources(root);
    ReadOutputs(root);
    ReadZones(root);

    // The table's keys come sorted, not in file order: report from the top.
    const auto byLine = [](const SiteFileNote& a, const SiteFileNote& b) {
        return a.line < b.line;
    };
    std::stable_sort(warnings_.begin(), warnings_.end(), byLine);
    if (warnings_.size() > SiteFileMaxWarnings) {
        const int more = static_cast<int>(warnings_.size() - SiteFileMaxWarnings);
        warnings_.resize(SiteFileMaxWarnings);
        warnings_.push_back(
            {0, Tr("SiteFile",
                   "%n more key(s) that (is|are) not part of a site file (is|are) kept as "
                   "(it is|they are), not used.",
                   nullptr, more)});
    }
    reading.warnings = warnings_;
    if (!errors_.empty()) {
        reading.error = *std::min_element(errors_.begin(), errors_.end(), byLine);
        return reading;
    }
    reading.site = site_;
    reading.text = std::string(text_);
    reading.places = places_;
    return reading;
}

void Reader::WarnUnknownKeys(const toml::table& table,
                             std::initializer_list<std::string_view> known, const Text& sentence,
                             std::string_view where)
{
    for (const auto& [key, value] : table) {
        if (std::find(known.begin(), known.end(), key.str()) == known.end())
            Warn(LineOf(key.source()), Text(sentence).Arg(Quote(key.str())).Arg(where));
    }
}

bool Reader::ReadVersion(const toml::table& root)
{
    const toml::node* format = root.get("format");
    if (!format) {
        Error(0, Tr("SiteFile", "The file has no format version (format = %1), so it is not a "
                                "site file.")
                     .Arg(SiteFormatVersion));
        return false;
    }
    const int line = LineOf(format->source());
    places_.format = Span(*format);
    const auto* version = format->as_integer();
    if (!version) {
        Error(line, Tr("SiteFile", "The format version must be a whole number, not %1.")
                        .Arg(Shown(*format)));
        return false;
    }
    if (version->get() > SiteFormatVersion) {
        Error(line, Tr("SiteFile", "The file is of format version %1, but this tool reads format "
                                   "version %2 only: open it with a newer Kest Configuration Tool.")
                        .Arg(static_cast<long long>(version->get()))
                        .Arg(SiteFormatVersion));
        return false;
    }
    if (version->get() < 1) {
        Error(line,
              Tr("SiteFile", "There is no format version %1; this tool reads format version %2.")
                  .Arg(static_cast<long long>(version->get()))
                  .Arg(SiteFormatVersion));
        return false;
    }
    return true;
}

// The row of `table` whose label the file gives under `key`.
template <typename Table>
std::optional<int> Reader::ReadTableRow(const toml::table& root, const char* key,
                                        const Table& table, Text missing, Text wrong,
                                        const std::string& example, SiteTextSpan& at)
{
    const toml::node* node = root.get(key);
    if (!node) {
        Error(0, missing.Arg(example));
        return std::nullopt;
    }
    at = Span(*node);
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& row) {
        return node->is_string() && row.siteName == node->as_string()->get();
    });
    if (found == table.end()) {
        Error(LineOf(node->source()), wrong.Arg(OneOf(table)).Arg(Shown(*node)));
        return std::nullopt;
    }
    return static_cast<int>(found - table.begin());
}

bool Reader::ReadModelAndConfiguration(const toml::table& root)
{
    const auto model = ReadTableRow(
        root, "model", DeviceModels,
        Tr("SiteFile",
           "The file does not say which model the site has (for example model = \"%1\")."),
        Tr("SiteFile", "The model must be %1, not %2."),
        std::string(DeviceModels[DefaultModel].siteName), places_.model);
    if (!model)
        return false;
    const auto configuration = ReadTableRow(
        root, "configuration", ControllerLayouts,
        Tr("SiteFile", "The file does not say which controller configuration the site has (for "
                       "example configuration = \"%1\")."),
        Tr("SiteFile", "The controller configuration must be %1, not %2."),
        std::string(ControllerLayouts[DefaultLayout].siteName), places_.configuration);
    if (!configuration)
        return false;
    site_.model = *model;
    site_.configuration = *configuration;
    // The model's own rules say what each row can hold and which rows the
    // user cannot change.
    scratch_.InitConfigurationModel();
    scratch_.SelectPreset(site_.model, site_.configuration);
    return true;
}

std::string Reader::ReadLabel(const toml::table& owner, const std::string& whose, SiteTextSpan& at)
{
    const toml::node* label = owner.get("label");
    if (!label)
        return {};
    at = Span(*label);
    if (const auto* text = label->as_string())
        return text->get();
    Error(LineOf(label->source()), Tr("SiteFile", "The label of %1 must be text in quotes, not %2.")
                                       .Arg(whose)
                                       .Arg(Shown(*label)));
    return {};
}

template <std::size_t N>
std::array<const toml::table*, N> Reader::Rows(const toml::table& root, std::string_view key,
                                               RowKind kind,
                                               std::array<SiteTextPlaces::Row, N>& places)
{
    std::array<const toml::table*, N> rows{};
    const toml::node* node = root.get(key);
    if (!node) {
        Error(0, Tr("SiteFile", "The file has no [%1] table.").Arg(key));
        return rows;
    }
    const toml::table* table = node->as_table();
    if (!table) {
        Error(LineOf(node->source()),
              Tr("SiteFile", "The %1 must be a [%1] table, not %2.").Arg(key).Arg(Shown(*node)));
        return rows;
    }
    const int line = LineOf(table->source());
    const bool braced = text_.substr(Span(*table).begin, 1) == "{";
    for (const auto& [name, value] : *table) {
        const auto n = RowNumber(name.str(), int(N));
        if (!n) {
            Text none =
                kind == RowKind::Source
                    ? Tr("SiteFile", "There is no Source %1; they are numbered 1 to %2.")
                    : Tr("SiteFile", "There is no Kest Output %1; they are numbered 1 to %2.");
            Error(LineOf(name.source()), none.Arg(Quote(name.str())).Arg(N));
            continue;
        }
        rows[*n - 1] = value.as_table();
        places[*n - 1].table = Span(value);
        places[*n - 1].braced = braced;
        if (!rows[*n - 1])
            Error(LineOf(value.source()), Tr("SiteFile", "%1 must be a table in braces, not %2.")
                                              .Arg(RowName(kind, *n))
                                              .Arg(Shown(value)));
    }
    for (std::size_t n = 1; n <= N; ++n) {
        if (!rows[n - 1] && !table->contains(std::to_string(n)))
            Error(line, Tr("SiteFile", "%1 is missing from [%2].")
                            .Arg(RowName(kind, static_cast<int>(n)))
                            .Arg(key));
    }
    return rows;
}

std::optional<int> Reader::ReadChoice(const toml::table& row, const std::string& rowName,
                                      Choice what, const SelectionList& list,
                                      const std::string& zonesOf, SiteTextSpan& at)
{
    ChoiceTexts texts = TextsOf(what);
    const toml::node* node = row.get(KeyOf(what));
    if (!node) {
        Error(LineOf(row.source()), texts.missing.Arg(rowName));
        return std::nullopt;
    }
    at = Span(*node);
    const int line = LineOf(node->source());
    int value;
    if (const auto* text = node->as_string(); text && text->get() == StoredNone) {
        value = 0;
    } else if (const auto* number = node->as_integer()) {
        const int last = list.Count() - 1;
        if (number->get() < 1 || number->get() > last) {
            texts.outOfRange.Arg(rowName).Arg(static_cast<long long>(number->get()));
            if (what == Choice::Zone)
                texts.outOfRange.Arg(zonesOf);
            Error(line, texts.outOfRange.Arg(last));
            return std::nullopt;
        }
        value = static_cast<int>(number->get());
    } else {
        Error(line, texts.notANumber.Arg(rowName).Arg(Shown(*node)));
        return std::nullopt;
    }
    // The window cannot change a disabled row, so a file must not either:
    // the device would be sent what the user cannot see or undo.
    if (!list.Enabled() && value != list.Selection()) {
        Error(line, texts.fixed.Arg(rowName)
                        .Arg(StoredNumberOrNone(value))
                        .Arg(std::string(DeviceModels[site_.model].siteName))
                        .Arg(Quote(std::string(ControllerLayouts[site_.configuration].siteName)))
                        .Arg(StoredNumberOrNone(list.Selection())));
        return std::nullopt;
    }
    return value;
}

void Reader::ReadSources(const toml::table& root)
{
    const auto rows = Rows<SourceRowCount>(root, "sources", RowKind::Source, places_.sources);
    for (int n = 1; n <= SourceRowCount; ++n) {
        const toml::table* row = rows[n - 1];
        if (!row)
            continue;
        SiteTextPlaces::Row& at = places_.sources[n - 1];
        const std::string name = RowName(RowKind::Source, n);
        WarnUnknownKeys(*row, {"input", "label"},
                        Tr("SiteFile", "The key %1 in %2 is not part of a site file; it is kept "
                                       "as it is, not used."),
                        name);
        if (const auto input = ReadChoice(*row, name, Choice::Input,
                                          scratch_.sourceRows[n - 1].input, "", at.first))
            site_.sourceInputs[n - 1] = *input;
        site_.sourceLabels[n - 1] = ReadLabel(*row, name, at.label);
        NoteKeyPrefix(*row, "input", n, at);
    }
}

void Reader::ReadOutputs(const toml::table& root)
{
    const auto rows = Rows<OutputRowCount>(root, "outputs", RowKind::Output, places_.outputs);
    const std::string zonesOf = Quote(std::string(ControllerLayouts[site_.configuration].siteName));
    for (int n = 1; n <= OutputRowCount; ++n) {
        const toml::table* row = rows[n - 1];
        if (!row)
            continue;
        const OutputRow& lists = scratch_.outputRows[n - 1];
        SiteTextPlaces::Row& at = places_.outputs[n - 1];
        const std::string name = RowName(RowKind::Output, n);
        WarnUnknownKeys(*row, {"controller", "zone", "label"},
                        Tr("SiteFile", "The key %1 in %2 is not part of a site file; it is kept "
                                       "as it is, not used."),
                        name);
        if (const auto controller =
                ReadChoice(*row, name, Choice::Controller, lists.controller, "", at.first))
            site_.outputs[n - 1].controller = *controller;
        if (const auto zone = ReadChoice(*row, name, Choice::Zone, lists.zone, zonesOf, at.second))
            site_.outputs[n - 1].zone = *zone;
        site_.outputLabels[n - 1] = ReadLabel(*row, name, at.label);
        NoteKeyPrefix(*row, at.second.end > at.first.end ? "zone" : "controller", n, at);
    }
}

void Reader::ReadZones(const toml::table& root)
{
    const toml::node* node = root.get("zone");
    if (!node)
        return;
    const toml::array* entries = node->as_array();
    if (!entries) {
        Error(LineOf(node->source()),
              Tr("SiteFile", "The zone names must be [[zone]] entries, not %1.").Arg(Shown(*node)));
        return;
    }
    // A [[zone]] entry may follow only where the entries are [[zone]] tables;
    // a list in brackets takes another entry after its last.
    if (const SiteTextSpan list = Span(*node); text_.substr(list.begin, 2) != "[[") {
        places_.zoneListEnd = entries->empty() ? list.begin + 1 : Span(entries->back()).end;
        places_.zoneListEmpty = entries->empty();
    }
    const int lastController = scratch_.outputRows[0].controller.Count() - 1;
    const int lastZone = scratch_.outputRows[0].zone.Count() - 1;
    std::map<std::pair<int, int>, int> seenAt;
    for (const toml::node& element : *entries) {
        const int line = LineOf(element.source());
        const toml::table* entry = element.as_table();
        if (!entry) {
            Error(line, Tr("SiteFile", "The zone names must be [[zone]] entries, not %1.")
                            .Arg(Shown(element)));
            continue;
        }
        WarnUnknownKeys(*entry, {"controller", "zone", "label"},
                        Tr("SiteFile",
                           "The key %1 in a [[zone]] entry is not part of a site file; it is kept "
                           "as it is, not used."));
        // `wrong`: %1 the last, then `whose` where given, then the value as written.
        const auto number = [&](const char* what, int last, Text missing, Text wrong,
                                const std::string& whose = {}) {
            const toml::node* value = entry->get(what);
            if (!value) {
                Error(line, missing);
                return 0;
            }
            const auto* integer = value->as_integer();
            if (!integer || integer->get() < 1 || integer->get() > last) {
                wrong.Arg(last);
                if (!whose.empty())
                    wrong.Arg(whose);
                Error(LineOf(value->source()), wrong.Arg(Shown(*value)));
                return 0;
            }
            return static_cast<int>(integer->get());
        };
        // An empty label names nothing: what a save leaves where a name was
        // taken away, for a zone that another configuration may have.
        const toml::node* label = entry->get("label");
        const bool unnamed = label && label->is_string() && label->as_string()->get().empty();
        const int controller = number(
            "controller", lastController, Tr("SiteFile", "A [[zone]] entry has no controller."),
            Tr("SiteFile", "A [[zone]] entry's controller must be a number from 1 to %1, not %2."));
        const Text noZone = Tr("SiteFile", "A [[zone]] entry has no zone.");
        const int zone =
            unnamed
                ? number("zone", ZoneCount, noZone,
                         Tr("SiteFile", "A [[zone]] entry's zone must be a number from 1 to %1, "
                                        "the most zones a configuration has, not %2."))
                : number("zone", lastZone, noZone,
                         Tr("SiteFile", "A [[zone]] entry's zone must be a number from 1 to %1, "
                                        "the zones of %2, not %3."),
                         Quote(std::string(ControllerLayouts[site_.configuration].siteName)));
        if (!label)
            Error(line, Tr("SiteFile", "A [[zone]] entry has no label."));
        if (controller == 0 || zone == 0)
            continue;
        const std::string whose =
            Tr("SiteFile", "controller %1, zone %2").Arg(controller).Arg(zone);
        const auto [earlier, fresh] = seenAt.try_emplace({controller, zone}, line);
        if (!fresh) {
            Error(line,
                  Tr("SiteFile", "Controller %1, zone %2 is named twice: here and at line %3.")
                      .Arg(controller)
                      .Arg(zone)
                      .Arg(earlier->second));
            continue;
        }
        SiteTextSpan& at = places_.zoneLabels[{controller, zone}];
        if (std::string label = ReadLabel(*entry, whose, at); !label.empty())
            site_.zoneLabels[{controller, zone}] = std::move(label);
    }
}

} // namespace

SiteFileReading ParseSiteText(std::string_view text)
{
    if (text.size() > SiteFileMaxBytes)
        return TooLarge(text.size());
    if (const auto bad = FirstInvalidUtf8(text)) {
        const std::string_view before = text.substr(0, *bad);
        const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        const auto lineStart = before.rfind('\n');
        const std::size_t column = *bad - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[*bad]));
        return Failure(line, Tr("SiteFile", "The file is not UTF-8 text (byte %1 at column %2).")
                                 .Arg(byte)
                                 .Arg(column + 1));
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return Failure(0, Tr("SiteFile", "The file is empty."));

    // Built without exceptions: the parser answers with its result alone.
    toml::parse_result parsed = toml::parse(text);
    if (!parsed)
        return Failure(LineOf(parsed.error().source()), SyntaxCause(parsed.error(), text));
    return Reader(text).Read(parsed.table());
}

SiteFileReading ReadSiteFile(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        if (ec == std::errc::no_such_file_or_directory)
            return Failure(0, Tr("SiteFile", "The file does not exist."));
        return Failure(0, Tr("SiteFile", "The file cannot be read: %1.").Arg(ec.message()));
    }
    if (fs::is_directory(status))
        return Failure(0, Tr("SiteFile", "This is a folder, not a site file."));
    if (!fs::is_regular_file(status))
        return Failure(0, Tr("SiteFile", "This is not a regular file, so it is not a site file."));
    if (const auto size = fs::file_size(path, ec); !ec && size > SiteFileMaxBytes)
        return TooLarge(size);

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    // The cause first: looking up a text may change errno.
    if (!in) {
        const std::string cause = std::strerror(errno ? errno : EIO);
        return Failure(0, Tr("SiteFile", "The file cannot be read: %1.").Arg(cause));
    }
    // Never more than one byte past the limit, however the file grows.
    std::string text(SiteFileMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        const std::string cause = std::strerror(errno ? errno : EIO);
        return Failure(0, Tr("SiteFile", "Reading the file failed: %1.").Arg(cause));
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseSiteText(text);
}

std::string SiteFileNoteText(const std::string& file, const SiteFileNote& note)
{
    if (note.line <= 0)
        return Tr("SiteFile", "%1: %2").Arg(file).Arg(note.text);
    return Tr("SiteFile", "%1, line %2: %3").Arg(file).Arg(note.line).Arg(note.text);
}

} // namespace kest
