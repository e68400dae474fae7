#include "ConfigurationModel.h"

#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "Names.h"
#include "NumberLabels.h"
#include "Text.h"
#include "Utf8Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kest {
namespace {

static_assert(NumberLabels.size() > std::size_t(std::max({DeviceInputCount, ControllerCount,
                                                          ZoneCount, SourceRowCount})),
              "a label for every number a list offers");

// The lists are what the window shows: "None" in the reader's language.
void AppendNumberLabels(SelectionList& list, int last)
{
    list.Append(Utf8Wide(NumberOrNone(0)));
    for (int j = 1; j <= last; ++j)
        list.Append(std::wstring(NumberLabels[j]));
}

} // namespace

void ConfigurationModel::InitConfigurationModel()
{
    for (const DeviceModel& model : models)
        modelList.Append(std::wstring(model.label));
    modelList.Select(DefaultModel < int(models.size()) ? DefaultModel : 0);

    for (int port = 1; port <= PortCount; ++port)
        portList.Append(L"COM" + std::to_wstring(port));
    portList.Select(0);

    for (const ControllerLayout& layout : ControllerLayouts)
        controllerConfigurationList.Append(Utf8Wide(ShownLabel(layout)));
    controllerConfigurationList.Select(DefaultLayout);

    for (int n = 1; n <= OutputRowCount; ++n) {
        OutputRow& row = outputRows[n - 1];
        AppendNumberLabels(row.controller, ControllerCount);
        AppendNumberLabels(row.zone, ZoneCount);
        row.controller.Select(1);
        row.zone.Select(n);
    }
    for (SourceRow& row : sourceRows)
        AppendNumberLabels(row.input, DeviceInputCount);
    for (int n = 1; n <= SourceRowCount; ++n)
        sourceRows[n - 1].input.Select(n <= DeviceInputCount ? n : 0);

    ApplyControllerLayout();
}

void ConfigurationModel::SelectPreset(int model, int layout)
{
    modelList.Select(model);
    controllerConfigurationList.Select(layout);
    ApplyControllerLayout();
}

void ConfigurationModel::ApplyControllerLayout()
{
    const int model = modelList.Selection();
    const int layoutIndex = controllerConfigurationList.Selection();

    for (OutputRow& row : outputRows)
        row.zone.Clear();
    for (SourceRow& row : sourceRows)
        row.input.SetEnabled(false);

    const ControllerLayout& layout = ControllerLayouts.at(layoutIndex);
    const int sources = layout.sourceCount;
    const int zones = layout.zoneCount;

    for (OutputRow& row : outputRows)
        AppendNumberLabels(row.zone, zones);

    // With 12 sources, rows 9 … 12 have no entry n and are left without a
    // selection until the model branch below gives them "None".
    for (int n = 1; n <= sources; ++n) {
        sourceRows[n - 1].input.Select(n);
        sourceRows[n - 1].input.SetEnabled(true);
    }
    for (int n = 1; n <= zones; ++n) {
        outputRows[n - 1].zone.Select(n);
        outputRows[n - 1].controller.Select(1);
    }
    // Outputs beyond the zone count serve the first zones of controller 2.
    for (int n = zones + 1; n <= OutputRowCount; ++n) {
        outputRows[n - 1].zone.Select(n - zones);
        outputRows[n - 1].controller.Select(2);
    }

    // Stand-alone counts as the widest model for the sources, with nothing
    // editable.
    const bool standAlone = layout.standAlone;
    const int usedSources = ModelAt(standAlone ? WidestModel(models) : model).sourceRows;
    const int usedOutputs = standAlone ? 0 : ModelAt(model).outputRows;

    for (int n = 1; n <= OutputRowCount; ++n) {
        OutputRow& row = outputRows[n - 1];
        row.controller.SetEnabled(n <= usedOutputs);
        row.zone.SetEnabled(n <= usedOutputs);
    }
    for (int n = 1; n <= SourceRowCount; ++n) {
        SelectionList& input = sourceRows[n - 1].input;
        input.Select(n <= usedSources ? n : 0);
        if (standAlone)
            input.SetEnabled(false);
    }
}

const DeviceModel& ConfigurationModel::ModelAt(int row) const
{
    if (row < 0 || std::size_t(row) >= models.size())
        throw std::out_of_range("no such device model");
    return models[std::size_t(row)];
}

void ConfigurationModel::CouplePairsFromZone()
{
    for (OutputRow& row : outputRows) {
        if (row.zone.Selection() == 0)
            row.controller.Select(0);
    }
}

void ConfigurationModel::CouplePairsFromController()
{
    for (OutputRow& row : outputRows) {
        if (row.controller.Selection() == 0)
            row.zone.Select(0);
    }
}

} // namespace kest
