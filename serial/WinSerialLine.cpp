#include "SerialLine.h"

#include <QEventLoop>
#include <QTimer>
#include <QWinEventNotifier>

#include <utility>

#include <windows.h>

namespace kest {
namespace {

// The system's own text for an error code, in the user's language.
QString SystemText(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    const QString text =
        length ? QString::fromWCharArray(buffer, static_cast<int>(length)) : QString();
    ::LocalFree(buffer);
    return text;
}

PortFault FaultOf(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return PortFault::NotFound;
    case ERROR_ACCESS_DENIED:
        // What the system answers for a port that another program has open.
        return PortFault::Permission;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
        return PortFault::AlreadyOpen;
    case ERROR_INVALID_FUNCTION:
        return PortFault::NotAPort;
    case ERROR_INVALID_PARAMETER:
    case ERROR_NOT_SUPPORTED:
        return PortFault::Unsupported;
    case ERROR_SEM_TIMEOUT:
    case ERROR_TIMEOUT:
        return PortFault::Timeout;
    case ERROR_WRITE_FAULT:
        return PortFault::Write;
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_GEN_FAILURE:
    case ERROR_BAD_COMMAND:
    case ERROR_OPERATION_ABORTED:
    case ERROR_INVALID_HANDLE:
        return PortFault::Resource;
    default:
        return PortFault::Other;
    }
}

[[noreturn]] void FailWith(DWORD code)
{
    // Some drivers fail a call without saying why; "completed successfully"
    // would then be the reason shown.
    throw LineFailure(FaultOf(code), code == ERROR_SUCCESS ? QString() : SystemText(code));
}

class Event {
public:
    Event() : handle_(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        if (!handle_)
            FailWith(::GetLastError());
    }
    ~Event() { ::CloseHandle(handle_); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    [[nodiscard]] HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

class WinSerialLine : public SerialLine {
public:
    ~WinSerialLine() override
    {
        if (IsOpen())
            ::CloseHandle(handle_);
    }

    void Open(const QString& device) override
    {
        // No sharing: the system refuses a port that another program has open.
        const std::wstring path = (QStringLiteral("\\\\.\\") + device).toStdWString();
        handle_ = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE)
            FailWith(::GetLastError());

        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        if (!::GetCommState(handle_, &dcb))
            CloseAndFail();
        dcb.BaudRate = CBR_19200;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        dcb.fParity = FALSE;
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDtrControl = DTR_CONTROL_ENABLE;
        dcb.fDsrSensitivity = FALSE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fErrorChar = FALSE;
        dcb.fNull = FALSE;
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
        dcb.fAbortOnError = FALSE;
        if (!::SetCommState(handle_, &dcb))
            CloseAndFail();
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
            FailWith(::GetLastError());

        const Event done;
        OVERLAPPED overlapped{};
        overlapped.hEvent = done.get();
        const auto size = static_cast<DWORD>(bytes.size());
        if (!::WriteFile(handle_, bytes.data(), size, nullptr, &overlapped) &&
            ::GetLastError() != ERROR_IO_PENDING)
            FailWith(::GetLastError());

        if (::WaitForSingleObject(done.get(), 0) == WAIT_TIMEOUT) {
            QEventLoop loop;
            QWinEventNotifier notifier(done.get());
            QObject::connect(&notifier, &QWinEventNotifier::activated, &loop, &QEventLoop::quit);
            QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }

        DWORD written = 0;
        if (!::GetOverlappedResult(handle_, &overlapped, &written, FALSE)) {
            DWORD error = ::GetLastError();
            if (error == ERROR_IO_INCOMPLETE) {
                // The bytes must not be touched once this returns.
                ::CancelIoEx(handle_, &overlapped);
                if (!::GetOverlappedResult(handle_, &overlapped, &written, TRUE))
                    error = ::GetLastError();
            }
            // The driver's own timeout ends the write with fewer bytes or, on
            // some drivers, with a timeout error: the same case either way.
            if (error != ERROR_IO_INCOMPLETE && error != ERROR_OPERATION_ABORTED &&
                FaultOf(error) != PortFault::Timeout)
                FailWith(error);
        }
        if (written < size)
            throw StalledWrite(size - written, size, timeout);
    }

    void Close() override
    {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        if (!::CloseHandle(handle))
            FailWith(::GetLastError());
    }

private:
    [[noreturn]] void CloseAndFail()
    {
        const DWORD error = ::GetLastError();
        ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
        FailWith(error);
    }

    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

} // namespace

std::unique_ptr<SerialLine> MakeSystemSerialLine()
{
    return std::make_unique<WinSerialLine>();
}

} // namespace kest
