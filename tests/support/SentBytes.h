#pragma once

// Frames as the bytes a send puts on the line, one after the other.

#include "SentFrames.h"

#include <QByteArray>

#include <vector>

inline QByteArray Concatenated(const std::vector<kest::FrameBytes>& frames)
{
    QByteArray bytes;
    for (const kest::FrameBytes& f : frames)
        bytes.append(reinterpret_cast<const char*>(f.data()), qsizetype(f.size()));
    return bytes;
}
