/*
 * Builds the routing table of a site, one line for each source row and output row. Words supplies
 * the texts, either translated or in fixed English. The routing and labels come from the site
 * itself; a temporary ConfigurationModel set to the site's preset tells only which rows are fixed.
 */
#include "RoutingTable.h"

#include "Names.h"
#include "Site.h"
#include "Text.h"

namespace kest {
namespace {

// Each word twice: as the reader's language has it, and as JSON keeps it.
class Words {
public:
    explicit Words(RoutingWords words) : shown_(words == RoutingWords::Shown) {}

    [[nodiscard]] std::string Number(int number) const
    {
        // Numbers read the same in both kinds of words; only the word for 0 differs.
        if (number != 0)
            return std::to_string(number);
        return shown_ ? NumberOrNone(0) : std::string(StoredNone);
    }
    [[nodiscard]] std::string Source(int n) const
    {
        return shown_ ? SourceName(n) : "Source " + std::to_string(n);
    }
    [[nodiscard]] std::string Output(int n) const
    {
        return shown_ ? OutputName(n) : "Kest Output " + std::to_string(n);
    }
    [[nodiscard]] std::string Input(int input) const
    {
        // No selection is "None", not "Input 0".
        if (input == 0)
            return Number(0);
        return shown_ ? InputName(input) : "Input " + std::to_string(input);
    }
    [[nodiscard]] std::string Routing(const Site::Output& output) const
    {
        // One "None" stands for both parts. With only one part missing both are written, as in
        // "Controller 2, Zone None".
        if (output.controller == 0 && output.zone == 0)
            return Number(0);
        return shown_ ? Tr("RoutingTable", "Controller %1, Zone %2")
                            .Arg(Number(output.controller))
                            .Arg(Number(output.zone))
                            .Str()
                      : "Controller " + Number(output.controller) + ", Zone " + Number(output.zone);
    }

private:
    bool shown_;
};

} // namespace

RoutingTable RoutingTableOf(const Site& site, RoutingWords routingWords)
{
    const Words words(routingWords);
    ConfigurationModel layout; // which rows the user can change
    layout.InitConfigurationModel();
    layout.SelectPreset(site.model, site.configuration);
    RoutingTable table;
    // Rows are numbered from 1 in their names but stored from 0, hence n - 1.
    for (int n = 1; n <= SourceRowCount; ++n) {
        table.sources.push_back({words.Source(n), words.Input(site.sourceInputs[n - 1]),
                                 site.sourceLabels[n - 1],
                                 !layout.sourceRows[n - 1].input.Enabled()});
    }
    for (int n = 1; n <= OutputRowCount; ++n) {
        const Site::Output& output = site.outputs[n - 1];
        std::string label = site.outputLabels[n - 1];
        // The output's own label wins; its zone's is used only when that is empty, and with
        // neither the label stays empty.
        if (label.empty()) {
            const auto zone = site.zoneLabels.find({output.controller, output.zone});
            if (zone != site.zoneLabels.end())
                label = zone->second;
        }
        const OutputRow& lists = layout.outputRows[n - 1];
        // Fixed only if both lists are disabled; one that can be changed is enough to make the row
        // the user's.
        table.outputs.push_back({words.Output(n), words.Routing(output), std::move(label),
                                 !lists.controller.Enabled() && !lists.zone.Enabled()});
    }
    return table;
}

} // namespace kest
