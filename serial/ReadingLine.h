#pragma once

#include "SerialLine.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

namespace kest {

// A serial line opened only to read what arrives on it, at 19200 bits per
// second, 8 data bits, no parity, one stop bit, raw, held as a send's line
// holds its port (see PortOpener, which claims it), so that no other program
// reads beside it. Open throws PortHeld for a port that another program
// holds; both throw LineFailure.
class ReadingLine {
public:
    virtual ~ReadingLine() = default;
    virtual void Open(const QString& device) = 0;
    // The most one Read returns: a flood is taken in turns, so that the
    // reader sees an interrupt between them and holds little at a time.
    static constexpr qsizetype MaxRead = 4096;

    // What arrived within `wait`, possibly nothing, at most MaxRead bytes.
    // The wait turns the event loop.
    virtual QByteArray Read(std::chrono::milliseconds wait) = 0;
};

// The same means as the send's line: POSIX on Linux and macOS, the Windows
// communications API on Windows.
std::unique_ptr<ReadingLine> MakeSystemReadingLine();

} // namespace kest
