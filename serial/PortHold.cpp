#include "PortHold.h"

#include "LockFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace kest {

#if defined(Q_OS_LINUX)
namespace {

// Read directly: the files in /proc have no size, and reading them through
// QFile takes tens of milliseconds, which every frame's open would add.
QByteArray ReadProcFile(const QByteArray& path)
{
    QByteArray content;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return content;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, int(n));
    ::close(fd);
    return content;
}

QString ProgramOf(long long pid)
{
    return QString::fromLocal8Bit(ReadProcFile("/proc/" + QByteArray::number(pid) + "/comm"))
        .trimmed();
}

PortHold Holder(long long pid, const QString& lockFile = {})
{
    return PortHold{pid, pid > 0 ? ProgramOf(pid) : QString(), lockFile, {}};
}

// The device itself: its number, and for pseudo-terminals also the instance
// of their file system, since each instance numbers its own from 0.
struct DeviceId {
    dev_t rdev = 0;
    dev_t fs = 0;
    ino_t inode = 0;
    bool pty = false;

    [[nodiscard]] bool Same(const struct stat& s) const
    {
        return S_ISCHR(s.st_mode) && s.st_rdev == rdev && (!pty || s.st_dev == fs);
    }
};

std::optional<DeviceId> IdOf(const QString& device)
{
    struct stat s {};
    if (::stat(QFile::encodeName(device).constData(), &s) != 0 || !S_ISCHR(s.st_mode))
        return std::nullopt;
    const unsigned int major = ::major(s.st_rdev);
    return DeviceId{s.st_rdev, s.st_dev, s.st_ino, major >= 136 && major <= 143};
}

// The names other programs give the device's lock file: its own name and
// every link's name ("LCK..ttyUSB0", "LCK..usb-FTDI_…"), its path below /dev
// ("LCK..pts_3", as Qt writes it), and its numbers ("LCK.188.000", as
// lockdev writes them).
QStringList LockNames(const QString& device, const std::optional<DeviceId>& id)
{
    QStringList paths{device};
    const QString real = QFileInfo(device).canonicalFilePath();
    if (!real.isEmpty())
        paths << real;
    if (id) {
        for (const char* folder : {"/dev/serial/by-id", "/dev/serial/by-path"}) {
            const QDir links(QString::fromLatin1(folder));
            for (const QFileInfo& link : links.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
                struct stat s {};
                if (::stat(QFile::encodeName(link.filePath()).constData(), &s) == 0 && id->Same(s))
                    paths << link.filePath();
            }
        }
    }
    QStringList names;
    for (const QString& path : paths) {
        names << QStringLiteral("LCK..") + QFileInfo(path).fileName();
        if (path.startsWith(QLatin1String("/dev/")))
            names << QStringLiteral("LCK..") + path.mid(5).replace('/', '_');
    }
    if (id) {
        const unsigned int major = ::major(id->rdev), minor = ::minor(id->rdev);
        names << QStringLiteral("LCK.%1.%2").arg(major).arg(minor);
        names << QStringLiteral("LCK.%1.%2")
                     .arg(major, 3, 10, QChar('0'))
                     .arg(minor, 3, 10, QChar('0'));
    }
    names.removeDuplicates();
    return names;
}

// The flock on the device's node, from the system's lock table, whose
// entries name the node by its file system and inode, never by path.
long long FlockHolder(const QString& device)
{
    struct stat s {};
    if (::stat(QFile::encodeName(device).constData(), &s) != 0)
        return 0;
    const QByteArray node = QByteArray::number(::major(s.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(::minor(s.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(quint64(s.st_ino));
    const long long self = ::getpid();
    for (const QByteArray& line : ReadProcFile("/proc/locks").split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // "1: FLOCK ADVISORY WRITE 4711 00:19:6 0 EOF"; waiters carry "->".
        if (fields.size() < 6 || fields.at(1) != "FLOCK" || fields.at(4) == "->" ||
            fields.at(5) != node)
            continue;
        const long long pid = fields.at(4).toLongLong();
        if (pid != self)
            return pid;
    }
    return 0;
}

// Another process with a descriptor of the device, matched by the device
// itself: the link texts in /proc are the same for different devices in
// other mount namespaces.
long long OpenerOf(const DeviceId& id)
{
    const QString self = QString::number(::getpid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid == self || !pid.front().isDigit())
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            struct stat s {};
            if (::stat(QFile::encodeName(fds.filePath(fd)).constData(), &s) == 0 && id.Same(s))
                return pid.toLongLong();
        }
    }
    return 0;
}

} // namespace

std::optional<PortHold> FindLockFileHold(const QString& device)
{
    const std::optional<DeviceId> id = IdOf(device);
    const long long self = ::getpid();
    for (const QString& folder : LockFolders()) {
        for (const QString& name : LockNames(device, id)) {
            const QString file = folder + '/' + name;
            const LockFileState lock = ReadLockFile(file);
            if (lock.kind == LockFileState::InTheWay)
                return PortHold{0, {}, file, lock.reason};
            if (lock.kind == LockFileState::Process && lock.pid != self && IsRunning(lock.pid))
                return Holder(lock.pid, file);
        }
    }
    return std::nullopt;
}

std::optional<PortHold> FindPortHold(const QString& device)
{
    if (std::optional<PortHold> hold = FindLockFileHold(device))
        return hold;
    if (const long long pid = FlockHolder(device))
        return Holder(pid);
    return std::nullopt;
}

PortHold DeviceHolder(const QString& device)
{
    const std::optional<DeviceId> id = IdOf(device);
    if (!id)
        return {};
    long long pid = FlockHolder(device);
    if (pid == 0)
        pid = OpenerOf(*id);
    return Holder(pid);
}

bool MayOpen(const QString& device)
{
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
}

#else

std::optional<PortHold> FindLockFileHold(const QString&)
{
    return std::nullopt;
}

std::optional<PortHold> FindPortHold(const QString&)
{
    return std::nullopt;
}

PortHold DeviceHolder(const QString&)
{
    return {};
}

bool MayOpen(const QString&)
{
    return true;
}

#endif

std::optional<PortHold> ClaimByLockFile(const QString& device, OwnLockFile& lock)
{
    std::optional<PortHold> hold = FindLockFileHold(device);
    // Taking fails when another lock file stands there, as one that appeared
    // since the look above.
    if (!hold && !lock.Holds(device) && !lock.Take(device))
        hold = FindLockFileHold(device).value_or(PortHold{});
    return hold;
}

} // namespace kest
