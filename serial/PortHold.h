#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace kest {

// Another program's hold on a serial device: a lock file of a process that
// still runs, an flock on the device, an exclusive open, or a lock file that
// cannot be read and so counts as a hold.
struct PortHold {
    long long pid = 0; // the holder's process id, 0 when the system does not tell
    QString program;   // its program name, where the system lets us see it
    QString lockFile;  // the lock file that holds the port, if one does
    QString reason;    // why `lockFile` is in the way when it names no process
};

// Looks for a hold by another process on `device` or any name of it,
// without opening the device and without changing anything: lock files are
// only read, flocks are found in the system's lock table. An exclusive open
// shows only when the device is opened, so the serial line reports that one
// itself. Linux only; elsewhere the system's own open refuses a port in use.
std::optional<PortHold> FindPortHold(const QString& device);

// The same for lock files only: what a serial line that flocks the device at
// its open has to look for before it. Reading the system's lock table takes
// tens of milliseconds on busy machines, too long for every frame.
std::optional<PortHold> FindLockFileHold(const QString& device);

// Who else has `device` open: the flock's holder, else another process with
// a descriptor of it. Empty where the system does not let us see.
PortHold DeviceHolder(const QString& device);

// Thrown by a serial line whose open finds the device held.
struct PortHeld : std::runtime_error {
    explicit PortHeld(PortHold hold) : std::runtime_error("held"), hold(std::move(hold)) {}
    PortHold hold;
};

// Whether this process could open `device` for reading and writing as far
// as file permissions go.
bool MayOpen(const QString& device);

} // namespace kest
