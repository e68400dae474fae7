#pragma once

#include "Text.h"

#include <array>
#include <string>
#include <string_view>

namespace kest {

struct ControllerLayout {
    const char* label;         // English; shown in the reader's words through ShownLabel
    std::string_view siteName; // stored in site files and read back from them
    int sourceCount;
    int zoneCount;
    bool standAlone;
};

inline constexpr std::array<ControllerLayout, 5> ControllerLayouts = {{
    {QT_TRANSLATE_NOOP("Names", "12 Sources, 8 Zones"), "12 Sources, 8 Zones", 12, 8, false},
    {QT_TRANSLATE_NOOP("Names", "8 Sources, 8 Zones"), "8 Sources, 8 Zones", 8, 8, false},
    {QT_TRANSLATE_NOOP("Names", "7 Sources, 6 Zones (Halden)"), "7 Sources, 6 Zones (Halden)", 7, 6,
     false},
    {QT_TRANSLATE_NOOP("Names", "6 Sources, 6 Zones"), "6 Sources, 6 Zones", 6, 6, false},
    {QT_TRANSLATE_NOOP("Names", "Stand-Alone"), "Stand-Alone", 8, 8, true},
}};

inline constexpr int EightSourcesEightZones = 1;

// The label as the window's list, the messages and the sheet show it.
inline std::string ShownLabel(const ControllerLayout& layout)
{
    return Tr("Names", layout.label).Str();
}

} // namespace kest
