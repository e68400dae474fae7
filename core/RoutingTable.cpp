#include "RoutingTable.h"

#include "Site.h"

namespace kest {
namespace {

std::string NumberOrNone(int number)
{
    return number == 0 ? "None" : std::to_string(number);
}

std::string OutputRouting(const Site::Output& output)
{
    if (output.controller == 0 && output.zone == 0)
        return "None";
    return "Controller " + NumberOrNone(output.controller) + ", Zone " + NumberOrNone(output.zone);
}

} // namespace

RoutingTable RoutingTableOf(const Site& site)
{
    ConfigurationModel layout; // which rows the user can change
    layout.InitConfigurationModel();
    layout.SelectPreset(site.model, site.configuration);
    RoutingTable table;
    for (int n = 1; n <= SourceRowCount; ++n) {
        const int input = site.sourceInputs[n - 1];
        table.sources.push_back(
            {"Source " + std::to_string(n), input == 0 ? "None" : "Input " + std::to_string(input),
             site.sourceLabels[n - 1], !layout.sourceRows[n - 1].input.Enabled()});
    }
    for (int n = 1; n <= OutputRowCount; ++n) {
        const Site::Output& output = site.outputs[n - 1];
        std::string label = site.outputLabels[n - 1];
        if (label.empty()) {
            const auto zone = site.zoneLabels.find({output.controller, output.zone});
            if (zone != site.zoneLabels.end())
                label = zone->second;
        }
        const OutputRow& lists = layout.outputRows[n - 1];
        table.outputs.push_back({"Kest Output " + std::to_string(n), OutputRouting(output),
                                 std::move(label),
                                 !lists.controller.Enabled() && !lists.zone.Enabled()});
    }
    return table;
}

} // namespace kest
