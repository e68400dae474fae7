#pragma once

#include <cstdint>

namespace kest {

// Frame value for "None" (selection index 0).
inline constexpr std::uint8_t Unassigned = 0xFF;

// Selection index 0 ("None") is carried as Unassigned, index k as k - 1.
constexpr std::uint8_t EncodeSelection(int index)
{
    return index == 0 ? Unassigned : static_cast<std::uint8_t>(index - 1);
}

} // namespace kest
