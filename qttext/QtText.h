#pragma once

// Where the core's texts and paths meet Qt's, for the window and the command
// line alike: the core keeps UTF-8 and, for its tables, wide strings.

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace kest {

inline QString ToQString(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQString(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A file the user named, as the core opens it.
inline std::filesystem::path FileSystemPath(const QString& path)
{
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    // Qt names files in UTF-8 here, as the core does.
    return std::filesystem::path(path.toStdString());
#endif
}

// What a message quotes of the user's own text: enough to recognise it,
// never a megabyte of it.
inline constexpr qsizetype EchoLimit = 80;
inline QString Echoed(const QString& text)
{
    if (text.size() <= EchoLimit)
        return text;
    return text.left(EchoLimit) + QStringLiteral("… (%1 characters)").arg(text.size());
}

} // namespace kest
