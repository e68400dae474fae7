#include "SiteDiff.h"

#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "Names.h"
#include "Site.h"
#include "Utf8Text.h"

#include <set>

namespace kest {
namespace {

const char* const Arrow = " \u2192 ";

std::string Quoted(const std::string& label)
{
    return label.empty() ? "none" : "\"" + label + "\"";
}

std::string OutputText(const Site::Output& output)
{
    return "controller " + NumberOrNone(output.controller) + " zone " + NumberOrNone(output.zone);
}

void Compare(std::vector<std::string>& lines, const std::string& what, const std::string& a,
             const std::string& b)
{
    if (a != b)
        lines.push_back(what + ": " + a + Arrow + b);
}

} // namespace

std::vector<std::string> SiteDifferences(const Site& a, const Site& b)
{
    std::vector<std::string> lines;
    Compare(lines, "Site name", Quoted(a.name), Quoted(b.name));
    Compare(lines, "Kest Model", AsciiUtf8(DeviceModels.at(a.model).label),
            AsciiUtf8(DeviceModels.at(b.model).label));
    Compare(lines, "Controller Configuration",
            AsciiUtf8(ControllerLayouts.at(a.configuration).label),
            AsciiUtf8(ControllerLayouts.at(b.configuration).label));
    for (int n = 1; n <= SourceRowCount; ++n) {
        const std::string row = SourceName(n);
        if (a.sourceInputs[n - 1] != b.sourceInputs[n - 1])
            lines.push_back(row + ": input " + NumberOrNone(a.sourceInputs[n - 1]) + Arrow +
                            NumberOrNone(b.sourceInputs[n - 1]));
        Compare(lines, row + " label", Quoted(a.sourceLabels[n - 1]),
                Quoted(b.sourceLabels[n - 1]));
    }
    for (int n = 1; n <= OutputRowCount; ++n) {
        const std::string row = OutputName(n);
        Compare(lines, row, OutputText(a.outputs[n - 1]), OutputText(b.outputs[n - 1]));
        Compare(lines, row + " label", Quoted(a.outputLabels[n - 1]),
                Quoted(b.outputLabels[n - 1]));
    }
    std::set<std::pair<int, int>> zones;
    for (const auto& [zone, label] : a.zoneLabels)
        zones.insert(zone);
    for (const auto& [zone, label] : b.zoneLabels)
        zones.insert(zone);
    for (const auto& zone : zones) {
        const auto label = [&zone](const Site& site) {
            const auto found = site.zoneLabels.find(zone);
            return found == site.zoneLabels.end() ? std::string() : found->second;
        };
        Compare(lines,
                "Zone label of controller " + std::to_string(zone.first) + " zone " +
                    std::to_string(zone.second),
                Quoted(label(a)), Quoted(label(b)));
    }
    return lines;
}

} // namespace kest
