#include "RoutingTable.h"

#include "Names.h"
#include "Site.h"

namespace kest {
namespace {

std::string OutputRouting(const Site::Output& output)
{
    if (output.controller == 0 && output.zone == 0)
        return NumberOrNone(0);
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
        table.sources.push_back({SourceName(n), input == 0 ? NumberOrNone(0) : InputName(input),
                                 site.sourceLabels[n - 1],
                                 !layout.sourceRows[n - 1].input.Enabled()});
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
        table.outputs.push_back({OutputName(n), OutputRouting(output), std::move(label),
                                 !lists.controller.Enabled() && !lists.zone.Enabled()});
    }
    return table;
}

} // namespace kest
