#pragma once

#include <QString>

#include <string_view>

namespace kest {

// The core and the layouts keep their texts as wide strings; this is the one
// way they become Qt's.
inline QString ToQString(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kest
