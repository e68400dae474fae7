#pragma once

#include "DeviceModel.h"
#include "SelectionList.h"

#include <array>
#include <span>

namespace kest {

inline constexpr int SourceRowCount = 12;
inline constexpr int OutputRowCount = 8;
inline constexpr int PortCount = 12;

// The choices a row offers beside "None", and so the values its frame can
// carry: 0 … count - 1, or Unassigned.
inline constexpr int DeviceInputCount = 8;
inline constexpr int ControllerCount = 6;
inline constexpr int ZoneCount = 8;

// Source row n: the device input that carries source n of the controller.
struct SourceRow {
    SelectionList input;
};

// Output row n: the controller and zone that device output n serves.
struct OutputRow {
    SelectionList controller;
    SelectionList zone;
};

// Every choice that makes up one configuration, and the rules that fill it
// from presets and keep controller and zone paired on "None".
class ConfigurationModel {
public:
    // The device models modelList offers, by row.
    std::span<const DeviceModel> models = DeviceModels;

    SelectionList portList;
    SelectionList modelList;
    SelectionList controllerConfigurationList;
    std::array<SourceRow, SourceRowCount> sourceRows;
    std::array<OutputRow, OutputRowCount> outputRows;

    // Fills the still-empty lists with their defaults, then applies the layout.
    void InitConfigurationModel();
    // Returns every row to the defaults of the selected model and controller
    // configuration, discarding the user's picks.
    void ApplyControllerLayout();
    // Selects a device model and a controller configuration (rows of their
    // tables) and applies that layout, as a user's choice of both does.
    void SelectPreset(int model, int layout);
    // In every output row whose zone is "None", sets the controller to "None".
    void CouplePairsFromZone();
    // In every output row whose controller is "None", sets the zone to "None".
    void CouplePairsFromController();

private:
    [[nodiscard]] const DeviceModel& ModelAt(int row) const;
};

constexpr bool FitsTheRows(std::span<const DeviceModel> models)
{
    for (const DeviceModel& model : models) {
        if (model.sourceRows < 0 || model.sourceRows > SourceRowCount || model.outputRows < 0 ||
            model.outputRows > OutputRowCount)
            return false;
    }
    return !models.empty();
}
static_assert(FitsTheRows(DeviceModels), "every model's rows are rows of a configuration");

} // namespace kest
