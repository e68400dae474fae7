#include "InputChecks.h"

#include "ConfigurationModel.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "Site.h"
#include "SiteDiff.h"
#include "SiteFile.h"
#include "Utf8Text.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace kest::fuzz {
namespace {

// Labels as a user types them, with what TOML must escape or could take
// for its own syntax.
const std::array<std::string, 6> Labels = {
    "Hall \"A\"\n\\north", "K\u00fcche '''", "\"\"\" and ''' # not a comment",
    "tab\there ]",         "} = {",          "\xe2\x98\x83",
};

std::string NoteText(const SiteFileReading& reading)
{
    if (!reading.error)
        return "(no error)";
    return "line " + std::to_string(reading.error->line) + ": " + reading.error->text;
}

// What the input's own bytes choose, so that the fuzzer steers the edits.
std::uint32_t Hash(std::string_view text)
{
    std::uint32_t state = 2166136261u;
    for (const char c : text)
        state = (state ^ std::uint8_t(c)) * 16777619u;
    return state;
}

Site WithLabelsOf(Site site, const Site& labels)
{
    site.name = labels.name;
    site.sourceLabels = labels.sourceLabels;
    site.outputLabels = labels.outputLabels;
    site.zoneLabels = labels.zoneLabels;
    return site;
}

// Every row the model lets the user change, changed as `seed` says.
Site EditedRows(const Site& site, std::uint32_t seed)
{
    ConfigurationModel model;
    model.InitConfigurationModel();
    ApplySite(site, model);
    for (int n = 1; n <= SourceRowCount; ++n) {
        SelectionList& input = model.sourceRows[n - 1].input;
        if (input.Enabled())
            input.Select(int((seed >> (n % 16)) + n) % input.Count());
    }
    for (int n = 1; n <= OutputRowCount; ++n) {
        OutputRow& row = model.outputRows[n - 1];
        if (!row.controller.Enabled())
            continue;
        row.controller.Select(int((seed >> n) + 3 * n) % row.controller.Count());
        row.zone.Select(int((seed >> (n + 8)) + 7 * n) % row.zone.Count());
    }
    return WithLabelsOf(SiteFromModel(model), site);
}

// Another model and configuration, as the window leaves the rows for them.
Site OtherPreset(const Site& site, int deviceModel, int layout)
{
    ConfigurationModel model;
    model.InitConfigurationModel();
    ApplySite(site, model);
    model.SelectPreset(deviceModel, layout);
    return WithLabelsOf(SiteFromModel(model), site);
}

bool NamesZonesBeyond(const Site& site)
{
    const int zones = ControllerLayouts.at(site.configuration).zoneCount;
    return std::any_of(site.zoneLabels.begin(), site.zoneLabels.end(),
                       [zones](const auto& entry) { return entry.first.second > zones; });
}

// The edits a user can make of the site, each named.
std::vector<std::pair<std::string, Site>> EditsOf(const Site& read, std::uint32_t seed)
{
    std::vector<std::pair<std::string, Site>> edits;
    const auto add = [&](std::string what, const std::function<void(Site&)>& edit) {
        Site site = read;
        edit(site);
        edits.emplace_back(std::move(what), std::move(site));
    };
    const auto label = [seed](int n) { return Labels[(seed + unsigned(n)) % Labels.size()]; };
    const auto newName = [&](Site& s) { s.name = label(0) + " site"; };
    const auto newSourceLabels = [&](Site& s) {
        for (int n = 0; n < SourceRowCount; ++n)
            s.sourceLabels[n] = label(n) + std::to_string(n);
    };
    const auto newOutputLabels = [&](Site& s) {
        for (int n = 0; n < OutputRowCount; ++n)
            s.outputLabels[n] = label(n + 1) + std::to_string(n);
    };
    const auto newZoneLabels = [&](Site& s) {
        const int zones = ControllerLayouts.at(s.configuration).zoneCount;
        for (auto& [zone, name] : s.zoneLabels)
            name = label(zone.second) + " renamed";
        for (const Site::Output& output : s.outputs) {
            if (output.controller != 0 && output.zone != 0)
                s.zoneLabels[{output.controller, output.zone}] = label(output.zone);
        }
        s.zoneLabels[{ControllerCount, zones}] = label(zones);
    };
    add("nothing", [](Site&) {});
    add("a new name", newName);
    add("the name taken away", [](Site& s) { s.name.clear(); });
    add("every source's label anew", newSourceLabels);
    add("every source's label taken away", [](Site& s) { s.sourceLabels = {}; });
    add("every output's label anew", newOutputLabels);
    add("every output's label taken away", [](Site& s) { s.outputLabels = {}; });
    add("every row changed", [&](Site& s) { s = EditedRows(s, seed); });
    add("zones renamed and named anew", newZoneLabels);
    add("every zone's name taken away", [](Site& s) { s.zoneLabels.clear(); });
    add("everything at once", [&](Site& s) {
        s = EditedRows(s, seed);
        newName(s);
        newSourceLabels(s);
        newOutputLabels(s);
        newZoneLabels(s);
    });
    for (int deviceModel = 0; deviceModel < int(DeviceModels.size()); ++deviceModel) {
        for (int layout = 0; layout < int(ControllerLayouts.size()); ++layout) {
            if (deviceModel == read.model && layout == read.configuration)
                continue;
            add("model " + std::to_string(deviceModel) + ", configuration " +
                    std::to_string(layout),
                [&](Site& s) { s = OtherPreset(s, deviceModel, layout); });
        }
    }
    return edits;
}

std::string CheckEdit(const SiteFileReading& reading, const std::string& what, Site site)
{
    const SiteFileText original{reading.text, reading.places, *reading.site};
    if (NamesZonesBeyond(site)) {
        // No file holds a name of a zone the configuration lacks: the save is
        // refused, and saves once those names are taken away.
        if (CheckedSiteSave(site, EditedSiteText(original, site)).cause.empty())
            return what + ": a site naming zones beyond its configuration is saved";
        const int zones = ControllerLayouts.at(site.configuration).zoneCount;
        std::erase_if(site.zoneLabels, [zones](const auto& e) { return e.first.second > zones; });
    }
    const std::string edited = EditedSiteText(original, site);
    const SiteFileReading back = ParseSiteText(edited);
    if (!back.site)
        return what + ": the edited text does not read (" + NoteText(back) + ")";
    if (*back.site != site)
        return what + ": the edited text reads to another site";
    if (back.warnings.size() != reading.warnings.size())
        return what + ": the edited text warns of " + std::to_string(back.warnings.size()) +
               " keys instead of " + std::to_string(reading.warnings.size());
    const SiteSave save = CheckedSiteSave(site, edited);
    if (!save.cause.empty())
        return what + ": the save is refused: " + save.cause;
    if (save.text != edited)
        return what + ": the save writes the file anew instead of the edited text";
    if (EditedSiteText({edited, back.places, *back.site}, site) != edited)
        return what + ": the edited text saved again is not byte-identical";
    return {};
}

// "Source 3: input 3 → 8" as "Source 3: input 8 → 3".
std::string Swapped(const std::string& line)
{
    const std::string arrow = " \u2192 ";
    auto from = line.find(": ");
    const auto at = line.find(arrow, from);
    if (from == std::string::npos || at == std::string::npos)
        return {};
    from += line.compare(from, 8, ": input ") == 0 ? 8 : 2;
    return line.substr(0, from) + line.substr(at + arrow.size()) + arrow +
           line.substr(from, at - from);
}

int DifferenceCount(const Site& a, const Site& b)
{
    int count = (a.name != b.name) + (a.model != b.model) + (a.configuration != b.configuration);
    for (int n = 0; n < SourceRowCount; ++n)
        count +=
            (a.sourceInputs[n] != b.sourceInputs[n]) + (a.sourceLabels[n] != b.sourceLabels[n]);
    for (int n = 0; n < OutputRowCount; ++n)
        count += (a.outputs[n] != b.outputs[n]) + (a.outputLabels[n] != b.outputLabels[n]);
    std::map<std::pair<int, int>, std::string> zones = a.zoneLabels;
    for (const auto& [zone, label] : b.zoneLabels)
        zones[zone];
    for (const auto& entry : zones) {
        const std::pair<int, int> zone = entry.first;
        const auto of = [&zone](const Site& s) {
            const auto found = s.zoneLabels.find(zone);
            return found == s.zoneLabels.end() ? std::string() : found->second;
        };
        count += of(a) != of(b);
    }
    return count;
}

std::string CheckDiff(const Site& a, const Site& b, const std::string& what)
{
    if (!SiteDifferences(a, a).empty())
        return "a site differs from itself";
    const std::vector<std::string> there = SiteDifferences(a, b);
    const std::vector<std::string> back = SiteDifferences(b, a);
    if (there.empty() != (a == b))
        return what + ": " + (there.empty() ? "no difference found" : "differences of the same");
    if (int(there.size()) != DifferenceCount(a, b))
        return what + ": " + std::to_string(there.size()) + " lines for " +
               std::to_string(DifferenceCount(a, b)) + " differences";
    if (back.size() != there.size())
        return what + ": the other way round, another number of lines";
    for (std::size_t i = 0; i < there.size(); ++i) {
        const std::string& line = there[i];
        if (FirstInvalidUtf8(line))
            return what + ": a line that is not UTF-8: " + line;
        const auto arrows = [](const std::string& l) {
            std::size_t count = 0;
            for (auto at = l.find(" \u2192 "); at != std::string::npos;
                 at = l.find(" \u2192 ", at + 1))
                ++count;
            return count;
        };
        // A label with an arrow of its own cannot be told apart.
        if (arrows(line) == 1 && (Swapped(line).empty() || Swapped(line) != back[i]))
            return what + ": \"" + line + "\" the other way round is \"" + back[i] + "\"";
        // A row's routing names an unassigned input, controller or zone
        // "None", as the window does; labels are the user's own text.
        const bool routing = (line.starts_with("Source ") || line.starts_with("Kest Output ")) &&
                             line.substr(0, line.find(": ")).find(" label") == std::string::npos;
        if (routing) {
            for (const char* zero : {"input 0", "controller 0", "zone 0"}) {
                const auto at = line.find(zero);
                const std::size_t end = at + std::string_view(zero).size();
                if (at != std::string::npos && (end == line.size() || line[end] == ' '))
                    return what + ": an unassigned row written as 0: " + line;
            }
        }
    }
    return {};
}

} // namespace

std::string CheckEditedSaveInput(std::span<const std::uint8_t> bytes)
{
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const SiteFileReading reading = ParseSiteText(text);
    if (!reading.site)
        return {};
    const SiteFileText original{reading.text, reading.places, *reading.site};
    if (EditedSiteText(original, *reading.site) != text)
        return "the site saved unchanged is not byte-identical";
    for (const auto& [what, site] : EditsOf(*reading.site, Hash(text))) {
        if (std::string fault = CheckEdit(reading, what, site); !fault.empty())
            return fault;
    }
    return {};
}

std::string CheckSiteDiffInput(std::span<const std::uint8_t> bytes)
{
    const std::string_view input(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto zero = input.find('\0');
    const SiteFileReading first = ParseSiteText(input.substr(0, zero));
    if (!first.site)
        return {};
    if (zero != std::string_view::npos) {
        const SiteFileReading second = ParseSiteText(input.substr(zero + 1));
        if (second.site)
            return CheckDiff(*first.site, *second.site, "the two files");
        return {};
    }
    for (const auto& [what, site] : EditsOf(*first.site, Hash(input))) {
        if (std::string fault = CheckDiff(*first.site, site, what); !fault.empty())
            return fault;
    }
    return {};
}

} // namespace kest::fuzz
