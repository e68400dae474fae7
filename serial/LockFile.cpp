#include "LockFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kest {

#if defined(Q_OS_LINUX)
namespace {

// Longer than a process id, a program and a user name together; anything
// bigger was not written as a lock.
constexpr qint64 MaxLockSize = 512;

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

LockFileState InTheWay(const QString& reason)
{
    return {LockFileState::InTheWay, 0, reason};
}

// ASCII: optional blanks, the digits, then the end or a blank that starts
// the program's own additions. Text only, which a binary process id of any
// real size is not: its high bytes are zero.
bool AsciiPid(const QByteArray& content, long long& pid)
{
    for (const char c : content) {
        if (c == 0)
            return false;
    }
    int i = 0;
    while (i < content.size() && (content[i] == ' ' || content[i] == '\t'))
        ++i;
    const int digits = i;
    while (i < content.size() && content[i] >= '0' && content[i] <= '9')
        ++i;
    if (i == digits || i - digits > 10)
        return false;
    if (i < content.size() && content[i] != '\n' && content[i] != ' ' && content[i] != '\t' &&
        content[i] != '\r')
        return false;
    pid = content.mid(digits, i - digits).toLongLong();
    return true;
}

bool BinaryPid(const QByteArray& content, long long& pid)
{
    if (content.size() == sizeof(std::int32_t)) {
        std::int32_t value = 0;
        std::memcpy(&value, content.constData(), sizeof value);
        pid = value;
        return true;
    }
    if (content.size() == sizeof(std::int64_t)) {
        std::int64_t value = 0;
        std::memcpy(&value, content.constData(), sizeof value);
        pid = value;
        return true;
    }
    return false;
}

QString KindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("is a symbolic link");
    if (S_ISDIR(mode))
        return QStringLiteral("is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("is a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("is a socket");
    return QStringLiteral("is not a regular file");
}

} // namespace

LockFileState ReadLockFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (::lstat(name.constData(), &before) != 0) {
        if (errno == ENOENT)
            return {};
        return InTheWay(QStringLiteral("cannot be examined (%1)").arg(SystemError(errno)));
    }
    if (!S_ISREG(before.st_mode))
        return InTheWay(KindOf(before.st_mode));
    if (before.st_size == 0)
        return InTheWay(QStringLiteral("is empty"));
    if (before.st_size > MaxLockSize)
        return InTheWay(
            QStringLiteral("is larger than any lock file (%1 bytes)").arg(before.st_size));

    // Non-blocking and without following a link, should it have been swapped
    // for something else since the look above.
    const int fd =
        ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        return InTheWay(QStringLiteral("cannot be read (%1)").arg(SystemError(errno)));
    }
    struct stat opened {};
    char buffer[MaxLockSize + 1];
    ssize_t size = -1;
    int error = 0;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        error = EINVAL;
    else if ((size = ::read(fd, buffer, sizeof buffer)) < 0)
        error = errno;
    ::close(fd);
    if (error == EINVAL)
        return InTheWay(KindOf(opened.st_mode));
    if (error != 0)
        return InTheWay(QStringLiteral("cannot be read (%1)").arg(SystemError(error)));
    if (size == 0)
        return InTheWay(QStringLiteral("is empty"));
    if (size > MaxLockSize)
        return InTheWay(QStringLiteral("is larger than any lock file"));

    const QByteArray content(buffer, int(size));
    long long pid = 0;
    if (!AsciiPid(content, pid) && !BinaryPid(content, pid))
        return InTheWay(QStringLiteral("holds no process id"));
    if (pid <= 0)
        return InTheWay(QStringLiteral("holds no process id"));
    return {LockFileState::Process, pid, {}};
}

QStringList LockFolders()
{
    QStringList folders;
    for (const char* folder : {"/run/lock", "/var/lock"}) {
        const QFileInfo info(QString::fromLatin1(folder));
        const QString real = info.canonicalFilePath();
        if (!real.isEmpty() && info.isDir() && !folders.contains(real))
            folders << real;
    }
    return folders;
}

bool IsRunning(long long pid)
{
    return pid > 0 && pid <= INT32_MAX &&
           (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

namespace {

// Creates `path` new, never through a link, holding this process's id.
int CreateLock(const QByteArray& path)
{
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%10d\n", int(::getpid()));
    const bool written = ::write(fd, text, size_t(length)) == length;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(path.constData());
        return EIO;
    }
    return 0;
}

} // namespace

bool OwnLockFile::Take(const QString& device)
{
    Release();
    const QStringList folders = LockFolders();
    if (folders.isEmpty())
        return true;
    const QString real = QFileInfo(device).canonicalFilePath();
    const QString path = folders.front() + QStringLiteral("/LCK..") +
                         QFileInfo(real.isEmpty() ? device : real).fileName();
    const QByteArray name = QFile::encodeName(path);
    int error = CreateLock(name);
    if (error == EEXIST) {
        const LockFileState state = ReadLockFile(path);
        if (state.kind == LockFileState::Process && state.pid == ::getpid())
            return true; // this process's other use of the port holds it
        if (state.kind != LockFileState::Process || IsRunning(state.pid))
            return false;
        // A lock of a process that is gone: replaced by this one's, in one
        // step, so that no other program's fresh lock is ever removed by
        // an unlink in between.
        const QByteArray draft = name + '.' + QByteArray::number(::getpid());
        if (CreateLock(draft) != 0)
            return true; // a folder this user may not write to, as below
        const LockFileState again = ReadLockFile(path);
        if (again.kind != LockFileState::Process || again.pid != state.pid) {
            ::unlink(draft.constData());
            return false; // taken meanwhile
        }
        if (::rename(draft.constData(), name.constData()) != 0) {
            // Another user's stale lock in a sticky folder stays theirs: the
            // port is free, this send just has no lock file of its own.
            ::unlink(draft.constData());
            return true;
        }
        device_ = device;
        path_ = path;
        return true;
    }
    if (error == 0) {
        device_ = device;
        path_ = path;
        return true;
    }
    // A lock folder this user may not write to: there is nothing to claim
    // with, and the programs that honour lock files cannot lock it either.
    return true;
}

void OwnLockFile::Release() noexcept
{
    if (path_.isEmpty())
        return;
    const LockFileState state = ReadLockFile(path_);
    if (state.kind == LockFileState::Process && state.pid == ::getpid())
        ::unlink(QFile::encodeName(path_).constData());
    path_.clear();
    device_.clear();
}

#else

LockFileState ReadLockFile(const QString&)
{
    return {};
}

QStringList LockFolders()
{
    return {};
}

bool OwnLockFile::Take(const QString&)
{
    return true;
}

void OwnLockFile::Release() noexcept
{
    path_.clear();
}

#endif

} // namespace kest
