#include "SerialLine.h"

#include "WinDevice.h"

#include <utility>

namespace kest {
namespace {

class WinSerialLine : public SerialLine {
public:
    ~WinSerialLine() override
    {
        if (IsOpen())
            ::CloseHandle(handle_);
    }

    void Open(const QString& device) override
    {
        handle_ = win::OpenComm(device, GENERIC_READ | GENERIC_WRITE);
    }

    [[nodiscard]] bool IsOpen() const override { return handle_ != INVALID_HANDLE_VALUE; }

    void Write(const std::vector<std::uint8_t>& bytes, std::chrono::milliseconds timeout) override
    {
        // The driver gives up after the timeout too, so a stalled line ends the
        // write even if the wait below were not to.
        COMMTIMEOUTS timeouts{};
        timeouts.ReadIntervalTimeout = MAXDWORD;
        timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(timeout.count());
        if (!::SetCommTimeouts(handle_, &timeouts))
            win::FailWith(::GetLastError());

        const win::Event done;
        OVERLAPPED overlapped{};
        overlapped.hEvent = done.get();
        const auto size = static_cast<DWORD>(bytes.size());
        if (!::WriteFile(handle_, bytes.data(), size, nullptr, &overlapped) &&
            ::GetLastError() != ERROR_IO_PENDING)
            win::FailWith(::GetLastError());

        // The driver's own timeout ends the write with fewer bytes or, on some
        // drivers, with a timeout error: the same case either way.
        DWORD written = 0;
        win::Complete(handle_, overlapped, timeout, QEventLoop::ExcludeUserInputEvents, written);
        if (written < size)
            throw StalledWrite(size - written, size, timeout);
    }

    void Close() override
    {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        if (!::CloseHandle(handle))
            win::FailWith(::GetLastError());
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

} // namespace

std::unique_ptr<SerialLine> MakeSystemSerialLine()
{
    return std::make_unique<WinSerialLine>();
}

} // namespace kest
