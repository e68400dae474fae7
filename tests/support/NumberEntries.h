#pragma once

#include <QStringList>

// "None", "1" … last: the entries of a numeric list.
inline QStringList NumberEntries(int last)
{
    QStringList out{"None"};
    for (int i = 1; i <= last; ++i)
        out << QString::number(i);
    return out;
}
