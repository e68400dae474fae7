#pragma once

#include <QString>

namespace kest {

// What a lock file in the lock folder says about its device.
struct LockFileState {
    enum Kind {
        Absent,   // no such file
        Process,  // names a process: `pid`
        InTheWay, // not a lock file anyone could read: `reason` says why
    };
    Kind kind = Absent;
    long long pid = 0;
    QString reason; // "is a named pipe", "is empty", …; InUseText words each as a sentence
};

// Reads a lock file without following a link, opening anything but a
// regular file, blocking or changing it. Knows the forms terminal programs
// write: ASCII digits (right-aligned or not, with or without a line break),
// followed by the program and user or by further lines, and a process id of
// four or eight bytes in the machine's order.
LockFileState ReadLockFile(const QString& path);

// The lock file this program keeps on a device while it uses it: created
// new, never through a link, in the ASCII form most programs read, and
// removed only while it still holds this process's id.
class OwnLockFile {
public:
    OwnLockFile() = default;
    ~OwnLockFile() { Release(); }
    OwnLockFile(const OwnLockFile&) = delete;
    OwnLockFile& operator=(const OwnLockFile&) = delete;

    // Locks `device` under its own name in the system's lock folder. Returns
    // false when another lock file stands there; true once this process holds
    // it, or when the system has no lock folder this user may write to (the
    // device's flock still guards it then).
    bool Take(const QString& device);
    void Release() noexcept;
    [[nodiscard]] bool Holds(const QString& device) const
    {
        return !path_.isEmpty() && device == device_;
    }
    [[nodiscard]] QString Path() const { return path_; }

private:
    QString device_;
    QString path_;
};

// The lock folders, the system's own first.
QStringList LockFolders();

// Whether process `pid` still runs, ours to signal or not. Linux only, as
// lock files are.
bool IsRunning(long long pid);

} // namespace kest
