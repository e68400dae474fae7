#pragma once

// The rows' and values' names, each written once, in two kinds kept apart:
// the words a person reads (lists, sheets, diffs, messages), which a
// translation may change, and the words a site file stores and a reader
// parses, which never change with the language.

#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "Text.h"

#include <string>
#include <string_view>

namespace kest {

// The preset a new configuration or site starts with.
inline constexpr int DefaultModel = Kest8;
inline constexpr int DefaultLayout = EightSourcesEightZones;

// Shown words, in the reader's language.

// "Source n": source row n, as the window labels it.
inline std::string SourceName(int n)
{
    return Tr("Names", "Source %1").Arg(n);
}

// "Kest Output n": output row n.
inline std::string OutputName(int n)
{
    return Tr("Names", "Kest Output %1").Arg(n);
}

// "Input n": the Kest's input n.
inline std::string InputName(int n)
{
    return Tr("Names", "Input %1").Arg(n);
}

// A selection as the lists show it: "None" for 0, else its number.
inline std::string NumberOrNone(int number)
{
    return number == 0 ? Tr("Names", "None").Str() : std::to_string(number);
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
