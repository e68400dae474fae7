#pragma once

#include <QByteArray>

// Bytes written as the manual and the wire captures write them: "ff fa 2c".
inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
