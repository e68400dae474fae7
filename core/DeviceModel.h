#pragma once

#include <array>
#include <string_view>

namespace kest {

struct DeviceModel {
    std::wstring_view label;
    int outputRows; // output rows 1 … outputRows are in use
};

inline constexpr std::array<DeviceModel, 2> DeviceModels = {{
    {L"Kest-4", 4},
    {L"Kest-8", 8},
}};

inline constexpr int Kest4 = 0;
inline constexpr int Kest8 = 1;

} // namespace kest
