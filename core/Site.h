#pragma once

#include "ConfigurationModel.h"
#include "DeviceModel.h"
#include "Names.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace kest {

// One site's routing as a site file holds it: every row written out, plus the
// names the installer gives things. Selections are list indexes in memory
// only; a file names them by their labels and numbers.
struct Site {
    struct Output {
        int controller = 0; // 0 "None", k controller k
        int zone = 0;       // 0 "None", k zone k
        friend bool operator==(const Output&, const Output&) = default;
    };

    int model = DefaultModel;                       // row of DeviceModels
    int configuration = DefaultLayout;              // row of ControllerLayouts
    std::array<int, SourceRowCount> sourceInputs{}; // 0 "None", k device input k
    std::array<Output, OutputRowCount> outputs{};

    // Free texts in UTF-8, empty when not given; the window does not show them.
    std::string name;
    std::array<std::string, SourceRowCount> sourceLabels;
    std::array<std::string, OutputRowCount> outputLabels;
    // Keyed by (controller number, zone number), both from 1.
    std::map<std::pair<int, int>, std::string> zoneLabels;

    friend bool operator==(const Site&, const Site&) = default;
};

// The model's current selections; no labels.
Site SiteFromModel(const ConfigurationModel& model);

// Selects the site's model and configuration, runs ApplyControllerLayout, then
// sets every row, so enabled flags and zone entries are the model's own.
// `site` must hold values the model and configuration can take (a site file
// reader checks that); labels are not part of the model.
void ApplySite(const Site& site, ConfigurationModel& model);

} // namespace kest
