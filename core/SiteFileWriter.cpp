/*
 * Turns a Site into the TOML text of a site file and checks that the text reads back as the same
 * Site before it is saved. There are two ways to the text: SiteText writes it afresh, while
 * EditedSiteText changes only what differs in a file already read, using the offsets found by the
 * reader, so that comments and layout survive. CheckedSiteSave takes an edited text if it parses
 * to an equal Site, else falls back to a fresh one, and gives a cause when neither will do.
 * SaveSiteText then limits the size and hands the text to the atomic write.
 */
#include "AtomicFile.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "SiteFile.h"
#include "Text.h"
#include "Utf8Text.h"

#include <algorithm>
#include <cstdio>

namespace kest {
namespace {

// A TOML basic string; what is not UTF-8 could not be read back, so it
// becomes U+FFFD.
std::string Quoted(std::string_view text)
{
    // Cleaning comes before escaping, so the loop sees valid UTF-8 only and can copy bytes from
    // 0x80 up unchanged.
    std::string out = "\"";
    for (char c : ValidUtf8(text)) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// The leading comma means this can only follow another value inside an inline table. An empty
// label writes no key at all.
std::string LabelPart(const std::string& label)
{
    return label.empty() ? "" : ", label = " + Quoted(label);
}

} // namespace

// Writes the whole file from the Site alone, so nothing of an earlier file's comments or order is
// kept. Empty names and labels are left out, but every source and output gets its row, even one
// that carries nothing.
std::string SiteText(const Site& site)
{
    std::string text =
        "# Kest site file: the routing of one Kest, for the Kest Configuration Tool.\n";
    // The root keys have to come before [sources]: in TOML a key belongs to the table header above
    // it.
    text += "format = " + std::to_string(SiteFormatVersion) + "\n";
    if (!site.name.empty())
        text += "name = " + Quoted(site.name) + "\n";
    text += "model = " + Quoted(std::string(DeviceModels.at(site.model).siteName)) + "\n";
    text += "configuration = " +
            Quoted(std::string(ControllerLayouts.at(site.configuration).siteName)) + "\n";

    text += "\n# Source n: the Kest input that carries the controller's source n.\n[sources]\n";
    // Rows count from 1 in the file and from 0 in the arrays, hence n - 1.
    for (int n = 1; n <= SourceRowCount; ++n) {
        text += std::to_string(n) + " = { input = " + StoredNumberOrNone(site.sourceInputs[n - 1]) +
                LabelPart(site.sourceLabels[n - 1]) + " }\n";
    }

    text += "\n# Kest Output n: the controller and zone that output n serves.\n[outputs]\n";
    for (int n = 1; n <= OutputRowCount; ++n) {
        const Site::Output& output = site.outputs[n - 1];
        text += std::to_string(n) + " = { controller = " + StoredNumberOrNone(output.controller) +
                ", zone = " + StoredNumberOrNone(output.zone) +
                LabelPart(site.outputLabels[n - 1]) + " }\n";
    }

    // Stays true until a label is really written, so the heading comment appears once, and not at
    // all when every label is empty.
    bool first = true;
    for (const auto& [zone, label] : site.zoneLabels) {
        if (label.empty())
            continue;
        text += first ? "\n# The names of the controllers' zones.\n" : "\n";
        first = false;
        text += "[[zone]]\ncontroller = " + std::to_string(zone.first) +
                "\nzone = " + std::to_string(zone.second) + "\nlabel = " + Quoted(label) + "\n";
    }
    return text;
}

namespace {

// `key = value` on a line of its own, after a line break where the text ends
// without one. Appended piece by piece: MinGW's GCC 12 at -O3 takes a
// prepended literal for an overlapping copy (-Wrestrict).
std::string KeyLine(bool breakFirst, const std::string& key, const std::string& value)
{
    std::string line = breakFirst ? "\n" : "";
    line += key;
    line += " = ";
    line += value;
    line += '\n';
    return line;
}

// Replacements and insertions into a text, applied from its end so that each
// keeps the offsets the reader found.
class TextEdits {
public:
    // A file that ends its lines in CR LF gets its new lines so, too.
    explicit TextEdits(std::string_view text)
        : text_(text), crlf_(text.substr(0, text.find('\n')).ends_with('\r'))
    {
    }

    // The span counts in the original text, whatever other edits are pending. The new value gets
    // no CR LF treatment, so it should be a single line; Quoted ensures that by escaping line
    // breaks.
    void Replace(SiteTextSpan span, std::string with) { edits_.push_back({span, std::move(with)}); }
    void Insert(std::size_t at, std::string what)
    {
        // After the CR goes in at i, its LF stands at i + 1, so the search resumes at i + 2; from
        // i + 1 it would find the same LF for ever. With "a\nb\n" the breaks are found at 1 and
        // then, after the shift, at 4.
        if (crlf_) {
            for (std::size_t i = what.find('\n'); i != std::string::npos;
                 i = what.find('\n', i + 2))
                what.insert(i, 1, '\r');
        }
        edits_.push_back({{at, at}, std::move(what)});
    }

    // Adds `key = value` to the table `row` whose other values end at
    // `after`: inside the braces of an inline table, else on a line of its own.
    void AddKey(const SiteTextPlaces::Row& row, std::size_t after, const std::string& key,
                const std::string& value)
    {
        // The table's span ends just past its closing brace. Stepping back over blanks puts the
        // comma right behind the last value: in "{ input = 3 }" the brace is at 12, close moves to
        // 11, and the result is "{ input = 3, label = ... }".
        if (row.table.Found() && text_[row.table.begin] == '{') {
            std::size_t close = row.table.end - 1;
            while (close > row.table.begin && (text_[close - 1] == ' ' || text_[close - 1] == '\t'))
                --close;
            Insert(close, ", " + key + " = " + value);
            return;
        }
        // The row has no braces of its own but its keys stand within an outer pair, where a new
        // line will not do: the pair follows the last value after a comma, with the row's prefix
        // before the key.
        if (row.braced) {
            Insert(after, ", " + row.keyPrefix + key + " = " + value);
            return;
        }
        // Going to the start of the next line, not to `after` itself, leaves a comment behind the
        // value where it is.
        const auto lineEnd = text_.find('\n', after);
        const bool last = lineEnd == std::string_view::npos;
        Insert(last ? text_.size() : lineEnd + 1, KeyLine(last, row.keyPrefix + key, value));
    }

    [[nodiscard]] std::string Result() const
    {
        // Indexes are sorted instead of the edits, since an index also tells the order in which
        // the edits were made. Spans must not overlap: replacing 20 to 23 before 5 to 6 leaves the
        // earlier offsets true, but a shared stretch would be replaced twice.
        std::vector<std::size_t> order(edits_.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // From the end of the text; of insertions at one place, the last made
        // goes in first, so that they read in the order they were made.
        std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
            return edits_[a].span.begin != edits_[b].span.begin
                       ? edits_[a].span.begin > edits_[b].span.begin
                       : a > b;
        });
        std::string text(text_);
        for (const std::size_t i : order) {
            const Edit& edit = edits_[i];
            text.replace(edit.span.begin, edit.span.end - edit.span.begin, edit.with);
        }
        return text;
    }

private:
    // Offsets are those of the original text; a span whose begin equals its end removes nothing
    // and is an insertion.
    struct Edit {
        SiteTextSpan span;
        std::string with;
    };
    // Only a view: the text given to the constructor has to outlive this object.
    std::string_view text_;
    bool crlf_;
    std::vector<Edit> edits_;
};

} // namespace

// Compares the wanted site with the one the file was read as and queues an edit for each
// difference; equal sites give the text back unchanged. The places must belong to this very text.
// The result is not checked here: CheckedSiteSave reads it back.
std::string EditedSiteText(const SiteFileText& original, const Site& site)
{
    const Site& was = original.site;
    const SiteTextPlaces& at = original.places;
    TextEdits edits(original.text);

    if (site.name != was.name) {
        if (at.name.Found()) {
            edits.Replace(at.name, Quoted(site.name));
        } else {
            // Root keys stand before the first table: beside the version.
            const auto lineEnd = original.text.find('\n', at.format.end);
            const bool last = lineEnd == std::string::npos;
            edits.Insert(last ? original.text.size() : lineEnd + 1,
                         KeyLine(last, "name", Quoted(site.name)));
        }
    }
    if (site.model != was.model)
        edits.Replace(at.model, Quoted(std::string(DeviceModels.at(site.model).siteName)));
    if (site.configuration != was.configuration)
        edits.Replace(at.configuration,
                      Quoted(std::string(ControllerLayouts.at(site.configuration).siteName)));

    // A label that was cleared keeps its key with an empty string. `after` matters only where the
    // row has no label key yet.
    const auto label = [&](const SiteTextPlaces::Row& row, std::size_t after,
                           const std::string& before, const std::string& now) {
        if (now == before)
            return;
        if (row.label.Found())
            edits.Replace(row.label, Quoted(now));
        else
            edits.AddKey(row, after, "label", Quoted(now));
    };
    for (int n = 0; n < SourceRowCount; ++n) {
        const SiteTextPlaces::Row& row = at.sources[n];
        if (site.sourceInputs[n] != was.sourceInputs[n])
            edits.Replace(row.first, StoredNumberOrNone(site.sourceInputs[n]));
        // The end of the old value is right even if that value was just replaced: the insertion
        // lies further on, so Result() applies it first.
        label(row, row.first.end, was.sourceLabels[n], site.sourceLabels[n]);
    }
    for (int n = 0; n < OutputRowCount; ++n) {
        const SiteTextPlaces::Row& row = at.outputs[n];
        if (site.outputs[n].controller != was.outputs[n].controller)
            edits.Replace(row.first, StoredNumberOrNone(site.outputs[n].controller));
        if (site.outputs[n].zone != was.outputs[n].zone)
            edits.Replace(row.second, StoredNumberOrNone(site.outputs[n].zone));
        // The file may give controller and zone in either order; the label goes behind whichever
        // comes later.
        label(row, std::max(row.first.end, row.second.end), was.outputLabels[n],
              site.outputLabels[n]);
    }

    // A missing zone and one with an empty label count as the same, so neither turns into an edit
    // when compared with the other.
    const auto labelOf = [](const Site& s, std::pair<int, int> zone) {
        const auto found = s.zoneLabels.find(zone);
        return found == s.zoneLabels.end() ? std::string() : found->second;
    };
    std::string added;
    for (const auto& [zone, now] : site.zoneLabels) {
        if (now == labelOf(was, zone))
            continue;
        // An existing label is replaced where it stands, even by an empty one. New names are
        // gathered in `added`, in the form the file already uses: entries of a bracketed list if
        // zoneListEnd is set, else [[zone]] tables. An empty name without a place needs nothing.
        if (const auto place = at.zoneLabels.find(zone);
            place != at.zoneLabels.end() && place->second.Found()) {
            edits.Replace(place->second, Quoted(now));
        } else if (!now.empty() && at.zoneListEnd != 0) {
            added += ", { controller = " + std::to_string(zone.first) +
                     ", zone = " + std::to_string(zone.second) + ", label = " + Quoted(now) + " }";
        } else if (!now.empty()) {
            added += "\n[[zone]]\ncontroller = " + std::to_string(zone.first) +
                     "\nzone = " + std::to_string(zone.second) + "\nlabel = " + Quoted(now) + "\n";
        }
    }
    // A name taken away leaves its entry, empty, where the installer put it.
    for (const auto& [zone, before] : was.zoneLabels) {
        // Only zones gone from the map are dealt with here; those still there with an empty label
        // were handled in the loop above.
        if (!site.zoneLabels.contains(zone)) {
            if (const auto place = at.zoneLabels.find(zone); place != at.zoneLabels.end())
                edits.Replace(place->second, Quoted(""));
        }
    }
    // This insertion must be made last. A label key added to a table at the end of the file goes
    // in at the same offset, and has to read before the first [[zone]] header or it would belong
    // to that zone.
    if (!added.empty() && at.zoneListEnd == 0) {
        if (!original.text.empty() && original.text.back() != '\n')
            added.insert(0, "\n");
        edits.Insert(original.text.size(), added);
    } else if (!added.empty()) {
        // Zones in brackets cannot take a [[zone]] beside them: the new
        // entries go into the list, after its last.
        edits.Insert(at.zoneListEnd, at.zoneListEmpty ? added.substr(2) : added);
    }
    return edits.Result();
}

namespace {

std::string TooLong(std::size_t size)
{
    return Tr("SiteFile", "The site's names are too long: the file would be %1 KB, and a site file "
                          "is at most %2 KB.")
        .Arg(size / 1024)
        .Arg(SiteFileMaxBytes / 1024);
}

// Names of zones the configuration does not have: a site file cannot hold
// them, and leaving them out would lose them unseen.
std::string ZonesBeyond(const Site& site)
{
    const ControllerLayout& layout = ControllerLayouts.at(site.configuration);
    std::vector<std::string> names;
    for (const auto& [zone, label] : site.zoneLabels) {
        // Empty labels do not count, since SiteText would not write them anyway. The upper limit
        // for zones is that of the chosen configuration, so a change of configuration can make a
        // name that was fine before unsavable.
        if (!label.empty() && (zone.first < 1 || zone.first > ControllerCount || zone.second < 1 ||
                               zone.second > layout.zoneCount))
            names.push_back(Tr("SiteFile", "controller %1, zone %2 (%3)")
                                .Arg(zone.first)
                                .Arg(zone.second)
                                .Arg(Quoted(label)));
    }
    if (names.empty())
        return {};
    // Joins the names as a sentence does: for A, B and C, i = 1 gives "A, B" and i = 2, the last,
    // gives "A, B and C". A single name skips the loop.
    std::string list = names[0];
    for (std::size_t i = 1; i < names.size(); ++i)
        list = i + 1 == names.size() ? Tr("SiteFile", "%1 and %2").Arg(list).Arg(names[i]).Str()
                                     : Tr("SiteFile", "%1, %2").Arg(list).Arg(names[i]).Str();
    const int count = static_cast<int>(names.size());
    return Tr("SiteFile",
              "The name(s) of %1 cannot be saved: %2 has zones 1 to %3 only. Take (it|them) away "
              "in Site Details, or choose a configuration with %4 zones.",
              nullptr, count)
        .Arg(list)
        .Arg(Quoted(ShownLabel(layout)))
        .Arg(layout.zoneCount)
        .Arg(ZoneCount);
}

} // namespace

// Gives either a text with its reading and an empty cause, or a cause alone; callers tell success
// by the empty cause. Nothing is written to disk here.
SiteSave CheckedSiteSave(const Site& site, const std::optional<std::string>& edited)
{
    if (std::string beyond = ZonesBeyond(site); !beyond.empty())
        return {{}, {}, std::move(beyond)};
    // Takes its own copy of the text, so the caller's is still whole after a failure. Parsing
    // without an error is not enough: the site read must equal the one to be saved in full.
    const auto readsBack = [&site](std::string text) -> std::optional<SiteSave> {
        SiteFileReading reading = ParseSiteText(text);
        if (!reading.site || *reading.site != site)
            return std::nullopt;
        return SiteSave{std::move(text), std::move(reading), {}};
    };
    // An edited text that does not read back is dropped without a message, and the fresh text
    // below takes its place, at the price of the file's own comments and layout.
    if (edited) {
        if (auto save = readsBack(*edited))
            return std::move(*save);
    }
    std::string text = SiteText(site);
    if (text.size() > SiteFileMaxBytes)
        return {{}, {}, TooLong(text.size())};
    if (auto save = readsBack(text))
        return std::move(*save);
    // Nothing the window or the command line makes comes here; a file that
    // would not open again is not written all the same.
    const SiteFileReading reading = ParseSiteText(text);
    // The text was parsed once more because readsBack gives up its reading when it fails. No error
    // means it parsed, but as a different site; a line number is shown only if the reader has one.
    std::string cause;
    if (!reading.error)
        cause = Tr("SiteFile", "The file would not open again as this site (it would read as "
                               "another site); nothing was saved.");
    else if (reading.error->line > 0)
        cause = Tr("SiteFile", "The file would not open again as this site (at line %1: %2); "
                               "nothing was saved.")
                    .Arg(reading.error->line)
                    .Arg(reading.error->text);
    else
        cause =
            Tr("SiteFile", "The file would not open again as this site (%1); nothing was saved.")
                .Arg(reading.error->text);
    return {{}, {}, cause};
}

// The size is tested here as well because CheckedSiteSave returns an edited text before reaching
// its own size test.
std::string SaveSiteText(const std::filesystem::path& path, const std::string& text)
{
    // A file this tool would refuse to open again is not saved.
    if (text.size() > SiteFileMaxBytes)
        return TooLong(text.size());
    return SaveFileAtomically(path, text);
}

// Passes no edited text, so the file is written afresh and comments in a file already at this path
// are not carried over. With a cause, the path is not touched.
std::string SaveSiteFile(const std::filesystem::path& path, const Site& site)
{
    const SiteSave save = CheckedSiteSave(site);
    return save.cause.empty() ? SaveSiteText(path, save.text) : save.cause;
}

} // namespace kest
