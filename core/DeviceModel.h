#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kest {

// What a device model has in use: a further model is a further row of
// DeviceModels, within the rows a configuration holds (ConfigurationModel.h).
struct DeviceModel {
    std::wstring_view label;   // shown in the window's list and on sheets
    std::string_view siteName; // stored in site files and read back from them
    int sourceRows;            // source rows 1 … sourceRows are in use
    int outputRows;            // output rows 1 … outputRows are in use
};

inline constexpr std::array<DeviceModel, 2> DeviceModels = {{
    {L"Kest-4", "Kest-4", 4, 4},
    {L"Kest-8", "Kest-8", 8, 8},
}};

inline constexpr int Kest4 = 0;
inline constexpr int Kest8 = 1;

// The row of `models` with the most rows in use: what frames alone are read
// as, since they do not name the model, and what stand-alone counts as for
// its sources.
constexpr int WidestModel(std::span<const DeviceModel> models)
{
    std::size_t widest = 0;
    for (std::size_t m = 1; m < models.size(); ++m) {
        if (models[m].sourceRows + models[m].outputRows >
            models[widest].sourceRows + models[widest].outputRows)
            widest = m;
    }
    return static_cast<int>(widest);
}

} // namespace kest
