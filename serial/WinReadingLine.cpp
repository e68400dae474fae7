#include "ReadingLine.h"

#include "WinDevice.h"

namespace kest {
namespace {

class WinReadingLine : public ReadingLine {
public:
    ~WinReadingLine() override
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }

    void Open(const QString& device) override
    {
        // Read access only, and no sharing: the system refuses a port that
        // another program has open, and keeps others out while it reads.
        const HANDLE handle = win::OpenComm(device, GENERIC_READ);
        // A read ends at its first bytes, or after the read's own wait
        // without any.
        COMMTIMEOUTS timeouts{};
        timeouts.ReadIntervalTimeout = MAXDWORD;
        timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
        timeouts.ReadTotalTimeoutConstant = MAXDWORD - 1;
        if (!::SetCommTimeouts(handle, &timeouts)) {
            const DWORD error = ::GetLastError();
            ::CloseHandle(handle);
            win::FailWith(error);
        }
        handle_ = handle;
    }

    QByteArray Read(std::chrono::milliseconds wait) override
    {
        char buffer[MaxRead];
        const win::Event done;
        OVERLAPPED overlapped{};
        overlapped.hEvent = done.get();
        if (!::ReadFile(handle_, buffer, sizeof buffer, nullptr, &overlapped) &&
            ::GetLastError() != ERROR_IO_PENDING)
            win::FailWith(::GetLastError());

        DWORD read = 0;
        win::Complete(handle_, overlapped, wait, QEventLoop::AllEvents, read);
        return QByteArray(buffer, qsizetype(read));
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

} // namespace

std::unique_ptr<ReadingLine> MakeSystemReadingLine()
{
    return std::make_unique<WinReadingLine>();
}

} // namespace kest
