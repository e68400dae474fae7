#include "SerialLine.h"

#include "PosixDevice.h"

#include "LineWait.h"

#include <QScopeGuard>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace kest {
namespace {

// Long enough for a full output buffer at 19200 bits per second.
constexpr std::chrono::milliseconds DrainTimeout{2000};

// A serial line of our own rather than Qt's: Qt's lock-file handling breaks
// other programs' locks and follows links, and its open cannot tell another
// holder's flock or exclusive flag from its own.
class PosixSerialLine : public SerialLine {
public:
    ~PosixSerialLine() override
    {
        if (IsOpen())
            posix::CloseDevice(fd_, saved_);
    }

    void Open(const QString& device) override
    {
        // Read and write, as serial controls open their ports: some drivers
        // need read access for the line settings. Nothing is ever read.
        termios saved{};
        const int fd = posix::OpenDevice(device, O_RDWR, saved);
        // The line ignores the carrier now; writes go through the wait below.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            posix::CloseAndFail(fd);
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
            posix::FailWith(errno);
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
        WaitUntil(QDeadlineTimer(timeout), WaitWake::On(fd_, QSocketNotifier::Write), take);
        if (error != 0)
            posix::FailWith(error);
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
        WaitUntil(QDeadlineTimer(DrainTimeout), WaitWake::Every(std::chrono::milliseconds(2)),
                  drained);
        int error = 0;
        if (pending > 0) {
            ::tcflush(fd, TCOFLUSH);
            error = EAGAIN;
        }
        if (const int closing = posix::CloseDevice(fd, saved_); error == 0)
            error = closing;
        if (error == EAGAIN)
            throw StalledWrite(pending, pending, DrainTimeout);
        if (error != 0)
            posix::FailWith(error);
    }

private:
    int fd_ = -1;
    termios saved_{};
};

} // namespace

std::unique_ptr<SerialLine> MakeSystemSerialLine()
{
    return std::make_unique<PosixSerialLine>();
}

} // namespace kest
