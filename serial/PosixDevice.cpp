#include "PosixDevice.h"

#include <QCoreApplication>

#include "PortHold.h"
#include "SerialLine.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kest::posix {
namespace {

PortFault FaultOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return PortFault::NotFound;
    case EACCES:
    case EPERM:
        return PortFault::Permission;
    case EBUSY:
        return PortFault::AlreadyOpen;
    case EIO:
        return PortFault::Resource;
    case EAGAIN:
        return PortFault::Timeout;
    case EINVAL:
        return PortFault::Unsupported;
    case ENOTTY:
        return PortFault::NotAPort;
    default:
        return PortFault::Other;
    }
}

} // namespace

void FailWith(int error)
{
    const QString cause =
        error == ENOTTY ? QCoreApplication::translate("Serial port", "it is not a serial port")
                        : QString::fromLocal8Bit(std::strerror(error));
    throw LineFailure(FaultOf(error), cause);
}

void CloseAndFail(int fd)
{
    const int error = errno;
    ::close(fd);
    FailWith(error);
}

int OpenDevice(const QString& device, int access, termios& saved)
{
    const QByteArray path = QFile::encodeName(device);
    const int fd = ::open(path.constData(), access | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EBUSY) // only another's exclusive open refuses so
            throw PortHeld(DeviceHolder(device));
        FailWith(error);
    }
    // Root passes another's exclusive open: its flag shows on this
    // descriptor until this one sets its own.
#ifdef TIOCGEXCL
    int exclusive = 0;
    if (::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0) {
        ::close(fd);
        throw PortHeld(DeviceHolder(device));
    }
#endif
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw PortHeld(DeviceHolder(device));
        FailWith(error);
    }
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        CloseAndFail(fd);
    const termios before = settings;
    ::cfmakeraw(&settings);
    settings.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB | CRTSCTS);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    settings.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (::cfsetispeed(&settings, B19200) != 0 || ::cfsetospeed(&settings, B19200) != 0 ||
        ::tcsetattr(fd, TCSANOW, &settings) != 0)
        CloseAndFail(fd);
    if (::ioctl(fd, TIOCEXCL) != 0)
        CloseAndFail(fd);
    saved = before;
    return fd;
}

int CloseDevice(int fd, const termios& saved)
{
    int error = 0;
    if (::ioctl(fd, TIOCNXCL) != 0)
        error = errno;
    if (::tcsetattr(fd, TCSANOW, &saved) != 0 && error == 0)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

} // namespace kest::posix
