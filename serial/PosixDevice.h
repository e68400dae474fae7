#pragma once

#include <QString>

#include <termios.h>

namespace kest::posix {

// Throws the LineFailure for a system error number.
[[noreturn]] void FailWith(int error);

// A serial device as both of our lines open it: once, without waiting for a
// carrier, refused when another program holds it by an exclusive open or an
// flock, then flocked and flagged exclusive for this one, at 19200 8N1 raw
// without flow control. `access` is O_RDONLY or O_RDWR. The descriptor is
// left non-blocking; `saved` receives the settings to restore. Throws
// PortHeld or LineFailure.
int OpenDevice(const QString& device, int access, termios& saved);

// Ends this process's exclusive flag, restores `saved` and closes `fd`.
// Returns the first error number, 0 when all went well.
int CloseDevice(int fd, const termios& saved);

// Closes `fd` after a failure and throws for the error that caused it.
[[noreturn]] void CloseAndFail(int fd);

} // namespace kest::posix
