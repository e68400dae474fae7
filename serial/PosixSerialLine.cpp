#include "SerialLine.h"

#include "PortHold.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace kest {
namespace {

// Long enough for a full output buffer at 19200 bits per second.
constexpr std::chrono::milliseconds DrainTimeout{2000};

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

[[noreturn]] void FailWith(int error)
{
    const QString cause = error == ENOTTY ? QStringLiteral("it is not a serial port")
                                          : QString::fromLocal8Bit(std::strerror(error));
    throw LineFailure(FaultOf(error), cause);
}

// Turns the event loop, without user input, until `ready` says so or the
// deadline passes; `fd` wakes it when it can take data.
template <typename Ready> void WaitUntil(int fd, const QDeadlineTimer& deadline, Ready ready)
{
    QEventLoop loop;
    QSocketNotifier writable(fd, QSocketNotifier::Write);
    QObject::connect(&writable, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!ready() && !deadline.hasExpired()) {
        timer.start(std::chrono::milliseconds(deadline.remainingTime()));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

// A serial line of our own rather than Qt's: Qt's lock-file handling breaks
// other programs' locks and follows links, and its open cannot tell another
// holder's flock or exclusive flag from its own.
class PosixSerialLine : public SerialLine {
public:
    ~PosixSerialLine() override
    {
        if (IsOpen()) {
            ::ioctl(fd_, TIOCNXCL);
            ::tcsetattr(fd_, TCSANOW, &saved_);
            ::close(fd_);
        }
    }

    void Open(const QString& device) override
    {
        // Read and write, as serial controls open their ports: some drivers
        // need read access for the line settings. Nothing is ever read. Not
        // blocking, so that the open does not wait for a carrier.
        const QByteArray path = QFile::encodeName(device);
        const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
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
        const termios saved = settings;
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
        // The line ignores the carrier now; writes go through the wait below.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            CloseAndFail(fd);
        fd_ = fd;
        saved_ = saved;
    }

    [[nodiscard]] bool IsOpen() const override { return fd_ >= 0; }

    void Write(const std::vector<std::uint8_t>& bytes, std::chrono::milliseconds timeout) override
    {
        // Handed over without blocking, so the wait stays bounded and the
        // window paints; the first write comes before the event loop runs
        // anything else (a pending repaint would delay the frame).
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0)
            FailWith(errno);
        const auto restore = qScopeGuard([&] { ::fcntl(fd_, F_SETFL, flags); });

        const auto size = static_cast<long long>(bytes.size());
        long long done = 0;
        int error = 0;
        const auto take = [&] {
            while (done < size && error == 0) {
                const ssize_t n = ::write(fd_, bytes.data() + done, std::size_t(size - done));
                if (n > 0)
                    done += n;
                else if (n < 0 && errno == EINTR)
                    continue;
                else if (n < 0 && errno == EAGAIN)
                    return false;
                else
                    error = n < 0 ? errno : EIO;
            }
            return true;
        };
        if (!take())
            WaitUntil(fd_, QDeadlineTimer(timeout), take);
        if (error != 0)
            FailWith(error);
        if (done < size)
            throw StalledWrite(size - done, size, timeout);
    }

    void Close() override
    {
        const int fd = std::exchange(fd_, -1);
        // What the system still has goes out at this line's speed before its
        // settings are restored; a tty's close would wait for it on its own,
        // without a bound and with the window frozen.
        int pending = 0;
        const auto drained = [&] { return ::ioctl(fd, TIOCOUTQ, &pending) != 0 || pending == 0; };
        if (!drained()) {
            QEventLoop loop;
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
            tick.start(2);
            const QDeadlineTimer deadline(DrainTimeout);
            while (!drained() && !deadline.hasExpired())
                loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        int error = 0;
        if (pending > 0) {
            ::tcflush(fd, TCOFLUSH);
            error = EAGAIN;
        }
        if (::ioctl(fd, TIOCNXCL) != 0 && error == 0)
            error = errno;
        if (::tcsetattr(fd, TCSANOW, &saved_) != 0 && error == 0)
            error = errno;
        if (::close(fd) != 0 && error == 0 && errno != EINTR)
            error = errno;
        if (error == EAGAIN)
            throw StalledWrite(pending, pending, DrainTimeout);
        if (error != 0)
            FailWith(error);
    }

private:
    [[noreturn]] static void CloseAndFail(int fd)
    {
        const int error = errno;
        ::close(fd);
        FailWith(error);
    }

    int fd_ = -1;
    termios saved_{};
};

} // namespace

std::unique_ptr<SerialLine> MakeSystemSerialLine()
{
    return std::make_unique<PosixSerialLine>();
}

} // namespace kest
