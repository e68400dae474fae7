#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kest {

// The offset of the first byte that is not part of a well-formed UTF-8
// character (overlong forms and surrogates included), or nothing.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);

// `text` with every ill-formed byte replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// Whether every character is ASCII: the device tables' labels must be, so
// that AsciiUtf8 can take them (checked where the tables meet, at compile
// time).
constexpr bool IsAscii(std::wstring_view text)
{
    for (const wchar_t c : text) {
        // wchar_t is signed on Linux and unsigned on Windows.
        if (static_cast<unsigned long>(c) > 0x7F)
            return false;
    }
    return true;
}

constexpr bool IsAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > 0x7F)
            return false;
    }
    return true;
}

// The ASCII labels of the device tables, as UTF-8.
std::string AsciiUtf8(std::wstring_view label);

// Between the wide texts the window's lists and messages hold (UTF-32 on
// Linux, UTF-16 on Windows) and the UTF-8 of the core's Texts; what is not
// well-formed becomes U+FFFD.
std::string WideUtf8(std::wstring_view text);
std::wstring Utf8Wide(std::string_view text);

} // namespace kest
