#pragma once

#include "SerialLine.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

namespace kest {

// A serial line opened only to read what arrives on it, at 19200 bits per
// second, 8 data bits, no parity, one stop bit, raw. Throws LineFailure.
class ReadingLine {
public:
    virtual ~ReadingLine() = default;
    virtual void Open(const QString& device) = 0;
    // What arrived within `wait`, possibly nothing.
    virtual QByteArray Read(std::chrono::milliseconds wait) = 0;
};

// Qt Serial Port on Linux and macOS; none on Windows yet.
std::unique_ptr<ReadingLine> MakeSystemReadingLine();

} // namespace kest
