#include "PortHold.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace kest {

#if defined(Q_OS_LINUX)
namespace {

bool IsRunning(long long pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The names other programs give the device's lock file: "LCK..ttyUSB0" from
// the device's own name, as terminal programs and lockdev write it, and
// "LCK..pts_3" from its path below /dev, as Qt does.
QStringList LockFiles(const QString& device)
{
    const QString name = QFileInfo(device).fileName();
    QString path = device;
    if (path.startsWith(QLatin1String("/dev/")))
        path = path.mid(5);
    path.replace('/', '_');
    QStringList files;
    for (const char* dir : {"/var/lock", "/run/lock"}) {
        files << QStringLiteral("%1/LCK..%2").arg(QLatin1String(dir), name);
        if (path != name)
            files << QStringLiteral("%1/LCK..%2").arg(QLatin1String(dir), path);
    }
    return files;
}

// The process id a lock file holds: four bytes in the machine's order, or
// ASCII digits, right-aligned with leading spaces, on the first line (the
// form Qt writes too).
long long LockOwner(const QString& file)
{
    QFile lock(file);
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray content = lock.read(128);
    if (content.size() == 4) {
        std::int32_t pid = 0;
        std::memcpy(&pid, content.constData(), sizeof pid);
        return pid;
    }
    bool ok = false;
    const long long pid = content.left(content.indexOf('\n')).trimmed().toLongLong(&ok);
    return ok ? pid : 0;
}

// Who has the device open, besides this process; 0 when we may not look.
long long OpenedBy(const QString& device)
{
    const QString self = QString::number(::getpid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid == self || !pid.front().isDigit())
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() == device)
                return pid.toLongLong();
        }
    }
    return 0;
}

std::optional<PortHold> ExclusiveHold(const QString& device)
{
    const QByteArray path = QFile::encodeName(device);
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only an exclusive open refuses with EBUSY; other causes are the
        // real open's to report.
        if (errno == EBUSY)
            return PortHold{OpenedBy(device)};
        return std::nullopt;
    }
    int exclusive = 0;
    const bool held = ::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
    ::close(fd);
    if (!held)
        return std::nullopt;
    return PortHold{OpenedBy(device)};
}

} // namespace

std::optional<PortHold> FindPortHold(const QString& device)
{
    for (const QString& file : LockFiles(device)) {
        const long long pid = LockOwner(file);
        if (pid != ::getpid() && IsRunning(pid))
            return PortHold{pid};
    }
    return ExclusiveHold(device);
}

bool MayOpen(const QString& device)
{
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
}

#else

std::optional<PortHold> FindPortHold(const QString&)
{
    return std::nullopt;
}

bool MayOpen(const QString&)
{
    return true;
}

#endif

} // namespace kest
