#pragma once

#include <QString>

#include <optional>

namespace kest {

// Another program's hold on a serial device: a lock file of a process that
// still runs, or an exclusive open.
struct PortHold {
    long long pid = 0; // the holder's process id, 0 when the system does not tell
};

// Looks for a hold by another process on `device` without disturbing it:
// lock files are only read, and the descriptor opened to ask about an
// exclusive open is closed again without changing anything. Linux only;
// elsewhere the system's own open refuses a port in use.
std::optional<PortHold> FindPortHold(const QString& device);

// Whether this process could open `device` for reading and writing as far
// as file permissions go.
bool MayOpen(const QString& device);

} // namespace kest
