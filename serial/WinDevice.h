#pragma once

#include "PortFault.h"

#include <QEventLoop>
#include <QString>

#include <chrono>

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

// Ends the overlapped operation started on `handle` with `overlapped`:
// turns the event loop with `flags` until it completes or `wait` passes,
// then cancels it. `count` receives the bytes it moved, and the memory it
// used is free once this returns. Throws LineFailure for a failure other
// than a timeout, which some drivers report as an error.
void Complete(HANDLE handle, OVERLAPPED& overlapped, std::chrono::milliseconds wait,
              QEventLoop::ProcessEventsFlags flags, DWORD& count);

// Opens the port `device` ("COM3") for overlapped I/O with `access`, shared
// with no one, at 19200 8N1 without flow control. Throws LineFailure.
HANDLE OpenComm(const QString& device, DWORD access);

} // namespace kest::win
