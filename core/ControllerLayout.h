#pragma once

#include <array>
#include <string_view>

namespace kest {

struct ControllerLayout {
    std::wstring_view label;   // shown in the window's list and on sheets
    std::string_view siteName; // stored in site files and read back from them
    int sourceCount;
    int zoneCount;
    bool standAlone;
};

inline constexpr std::array<ControllerLayout, 5> ControllerLayouts = {{
    {L"12 Sources, 8 Zones", "12 Sources, 8 Zones", 12, 8, false},
    {L"8 Sources, 8 Zones", "8 Sources, 8 Zones", 8, 8, false},
    {L"7 Sources, 6 Zones (Halden)", "7 Sources, 6 Zones (Halden)", 7, 6, false},
    {L"6 Sources, 6 Zones", "6 Sources, 6 Zones", 6, 6, false},
    {L"Stand-Alone", "Stand-Alone", 8, 8, true},
}};

inline constexpr int EightSourcesEightZones = 1;

} // namespace kest
