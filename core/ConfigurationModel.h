#pragma once

#include "SelectionList.h"

#include <array>

namespace kest {

inline constexpr int SourceRowCount = 12;
inline constexpr int OutputRowCount = 8;
inline constexpr int PortCount = 12;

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
};

} // namespace kest
