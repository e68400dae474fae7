#include "ReadingLine.h"

#include "PosixDevice.h"

#include "LineWait.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace kest {
namespace {

class PosixReadingLine : public ReadingLine {
public:
    ~PosixReadingLine() override
    {
        if (fd_ >= 0)
            posix::CloseDevice(fd_, saved_);
    }

    void Open(const QString& device) override
    {
        // Read only: the monitor never writes to the line.
        fd_ = posix::OpenDevice(device, O_RDONLY, saved_);
        // A read that takes at least a byte: with none it would end at once
        // with nothing instead of saying "try again", and an end of file
        // could not be told from a quiet line.
        termios settings{};
        if (::tcgetattr(fd_, &settings) != 0)
            Fail();
        settings.c_cc[VMIN] = 1;
        if (::tcsetattr(fd_, TCSANOW, &settings) != 0)
            Fail();
    }

    QByteArray Read(std::chrono::milliseconds wait) override
    {
        QByteArray bytes;
        WaitUntil(
            QDeadlineTimer(wait), WaitWake::On(fd_, QSocketNotifier::Read),
            [&] {
                bytes = Take();
                return !bytes.isEmpty();
            },
            QEventLoop::AllEvents);
        return bytes;
    }

private:
    [[noreturn]] void Fail()
    {
        const int error = errno;
        posix::CloseDevice(std::exchange(fd_, -1), saved_);
        posix::FailWith(error);
    }

    // What the system holds for us now, up to a turn's worth, without
    // waiting.
    QByteArray Take()
    {
        char buffer[MaxRead];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0)
                return QByteArray(buffer, qsizetype(n));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return {};
            // End of file on a terminal that ignores the carrier: the device
            // is gone, as an unplugged adapter's reads end.
            posix::FailWith(n < 0 ? errno : EIO);
        }
    }

    int fd_ = -1;
    termios saved_{};
};

} // namespace

std::unique_ptr<ReadingLine> MakeSystemReadingLine()
{
    return std::make_unique<PosixReadingLine>();
}

} // namespace kest
