#pragma once

// The rows' and values' names, each written once, in two kinds kept apart:
// the words a person reads (lists, sheets, diffs, messages), which a
// translation may change, and the words a site file stores and a reader
// parses, which never change with the language.

#include "ControllerLayout.h"
#include "DeviceModel.h"

#include <string>
#include <string_view>

namespace kest {

// The preset a new configuration or site starts with.
inline constexpr int DefaultModel = Kest8;
inline constexpr int DefaultLayout = EightSourcesEightZones;

// Shown words.

// "Source n": source row n, as the window labels it.
inline std::string SourceName(int n)
{
    return "Source " + std::to_string(n);
}

// "Kest Output n": output row n.
inline std::string OutputName(int n)
{
    return "Kest Output " + std::to_string(n);
}

// "Input n": the Kest's input n.
inline std::string InputName(int n)
{
    return "Input " + std::to_string(n);
}

// A selection as the lists show it: "None" for 0, else its number.
inline std::string NumberOrNone(int number)
{
    return number == 0 ? "None" : std::to_string(number);
}

// Stored words.

// What a site file stores for no selection.
inline constexpr std::string_view StoredNone = "None";

// A selection as a site file writes it: its number, or "None" in quotes.
inline std::string StoredNumberOrNone(int number)
{
    if (number != 0)
        return std::to_string(number);
    // Appended, not prepended: MinGW's GCC 12 warns of a prepended literal.
    std::string quoted(1, '"');
    quoted += StoredNone;
    quoted += '"';
    return quoted;
}

} // namespace kest
