#include "SiteDiff.h"

#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "Names.h"
#include "Site.h"
#include "Text.h"
#include "Utf8Text.h"

#include <set>

namespace kest {
namespace {

std::string Quoted(const std::string& label)
{
    return label.empty() ? Tr("SiteDiff", "none").Str() : "\"" + label + "\"";
}

// `line`: the row's numbers filled in, then %… the value before and after.
void Compare(std::vector<std::string>& lines, Text line, const std::string& a, const std::string& b)
{
    if (a != b)
        lines.push_back(line.Arg(a).Arg(b));
}

} // namespace

std::vector<std::string> SiteDifferences(const Site& a, const Site& b)
{
    std::vector<std::string> lines;
    Compare(lines, Tr("SiteDiff", "Site name: %1 \u2192 %2"), Quoted(a.name), Quoted(b.name));
    Compare(lines, Tr("SiteDiff", "Kest Model: %1 \u2192 %2"),
            AsciiUtf8(DeviceModels.at(a.model).label), AsciiUtf8(DeviceModels.at(b.model).label));
    Compare(lines, Tr("SiteDiff", "Controller Configuration: %1 \u2192 %2"),
            ShownLabel(ControllerLayouts.at(a.configuration)),
            ShownLabel(ControllerLayouts.at(b.configuration)));
    for (int n = 1; n <= SourceRowCount; ++n) {
        Compare(lines, Tr("SiteDiff", "Source %1: input %2 \u2192 %3").Arg(n),
                NumberOrNone(a.sourceInputs[n - 1]), NumberOrNone(b.sourceInputs[n - 1]));
        Compare(lines, Tr("SiteDiff", "Source %1 label: %2 \u2192 %3").Arg(n),
                Quoted(a.sourceLabels[n - 1]), Quoted(b.sourceLabels[n - 1]));
    }
    for (int n = 1; n <= OutputRowCount; ++n) {
        const Site::Output& before = a.outputs[n - 1];
        const Site::Output& after = b.outputs[n - 1];
        if (before.controller != after.controller || before.zone != after.zone)
            lines.push_back(
                Tr("SiteDiff", "Kest Output %1: controller %2 zone %3 \u2192 controller %4 zone %5")
                    .Arg(n)
                    .Arg(NumberOrNone(before.controller))
                    .Arg(NumberOrNone(before.zone))
                    .Arg(NumberOrNone(after.controller))
                    .Arg(NumberOrNone(after.zone)));
        Compare(lines, Tr("SiteDiff", "Kest Output %1 label: %2 \u2192 %3").Arg(n),
                Quoted(a.outputLabels[n - 1]), Quoted(b.outputLabels[n - 1]));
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
                Tr("SiteDiff", "Zone label of controller %1 zone %2: %3 \u2192 %4")
                    .Arg(zone.first)
                    .Arg(zone.second),
                Quoted(label(a)), Quoted(label(b)));
    }
    return lines;
}

} // namespace kest
