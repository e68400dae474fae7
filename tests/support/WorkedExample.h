#pragma once

#include <QByteArray>
#include <QList>

// The 22 frames that a send of the start configuration writes, in order.
inline QList<QByteArray> StartConfigurationFrames()
{
    const char* frames[] = {
        "CB 01 00 00 01 00 01 50", "CC 01 00 00 00 00 01 50", "CC 01 01 00 01 00 01 52",
        "CC 01 02 00 02 00 01 54", "CC 01 03 00 03 00 01 56", "CC 01 04 00 04 00 01 58",
        "CC 01 05 00 05 00 01 5A", "CC 01 06 00 06 00 01 5C", "CC 01 07 00 07 00 01 5E",
        "CC 01 FF 00 08 00 01 57", "CC 01 FF 00 09 00 01 58", "CC 01 FF 00 0A 00 01 59",
        "CC 01 FF 00 0B 00 01 5A", "CD 01 00 00 00 00 01 51", "CD 01 00 01 01 00 01 53",
        "CD 01 00 02 02 00 01 55", "CD 01 00 03 03 00 01 57", "CD 01 00 04 04 00 01 59",
        "CD 01 00 05 05 00 01 5B", "CD 01 00 06 06 00 01 5D", "CD 01 00 07 07 00 01 5F",
        "CB 01 00 00 00 00 01 4F",
    };
    QList<QByteArray> out;
    for (const char* tail : frames)
        out << QByteArray::fromHex(QByteArray("F0 00 00 77 00 00 7B 05 02 01 00 02 01 00 ")
                                       .append(tail)
                                       .append(" F7")
                                       .replace(' ', ""));
    return out;
}
