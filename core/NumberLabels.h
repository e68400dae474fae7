#pragma once

#include <array>
#include <string_view>

namespace kest {

// Entry j labels the number j; entry 0 stands for "no number". Numeric lists
// are filled from a prefix of this table.
inline constexpr std::array<std::wstring_view, 13> NumberLabels = {
    L"None", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"11", L"12",
};

} // namespace kest
