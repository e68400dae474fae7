#pragma once

#include "PortFault.h"

#include <QString>

#include <windows.h>

namespace kest::win {

PortFault FaultOf(DWORD code);

// Throws the LineFailure for a system error code.
[[noreturn]] void FailWith(DWORD code);

// A manual-reset event for overlapped I/O.
class Event {
public:
    Event();
    ~Event() { ::CloseHandle(handle_); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    [[nodiscard]] HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Opens the port `device` ("COM3") for overlapped I/O with `access`, shared
// with no one, at 19200 8N1 without flow control. Throws LineFailure.
HANDLE OpenComm(const QString& device, DWORD access);

} // namespace kest::win
