#pragma once

#include "PortFault.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kest {

// A failed operation on a serial line: the fault and the system's own text.
struct LineFailure : std::runtime_error {
    LineFailure(PortFault fault, const QString& cause)
        : std::runtime_error(cause.toStdString()), fault(fault), cause(cause)
    {
    }
    PortFault fault;
    QString cause;
    // A write's bytes were handed over and not confirmed: they may have
    // reached the device all the same.
    bool mayHaveArrived = false;
    // The connection was reset after the write before was acknowledged:
    // the server's system may have dropped that one unread.
    bool earlierInDoubt = false;
};

// A write that the device did not take within `timeout`.
inline LineFailure StalledWrite(long long waiting, long long size,
                                std::chrono::milliseconds timeout)
{
    return LineFailure(
        PortFault::Timeout,
        QCoreApplication::translate("Serial port", "%1 of %2 bytes were still waiting after %3 ms")
            .arg(waiting)
            .arg(size)
            .arg(timeout.count()));
}

// The system's serial line to one device at 19200 bits per second, 8 data
// bits, no parity, one stop bit and no flow control. Throws LineFailure.
class SerialLine {
public:
    virtual ~SerialLine() = default;
    virtual void Open(const QString& device) = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    // Returns once the system has every byte, or throws after `timeout`. The
    // wait turns the event loop, so windows go on painting, but holds back
    // user input.
    virtual void Write(const std::vector<std::uint8_t>& bytes,
                       std::chrono::milliseconds timeout) = 0;
    virtual void Close() = 0;
};

// A POSIX line of our own on Linux and macOS (see PosixSerialLine.cpp), the
// Windows communications API on Windows.
std::unique_ptr<SerialLine> MakeSystemSerialLine();

} // namespace kest
