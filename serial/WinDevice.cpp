#include "WinDevice.h"

#include "SerialLine.h"

#include <QTimer>
#include <QWinEventNotifier>

#include <string>

namespace kest::win {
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

[[noreturn]] void CloseAndFail(HANDLE handle)
{
    const DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    FailWith(error);
}

} // namespace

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

void FailWith(DWORD code)
{
    // Some drivers fail a call without saying why; "completed successfully"
    // would then be the reason shown.
    throw LineFailure(FaultOf(code), code == ERROR_SUCCESS ? QString() : SystemText(code));
}

Event::Event() : handle_(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    if (!handle_)
        FailWith(::GetLastError());
}

void Complete(HANDLE handle, OVERLAPPED& overlapped, std::chrono::milliseconds wait,
              QEventLoop::ProcessEventsFlags flags, DWORD& count)
{
    if (::WaitForSingleObject(overlapped.hEvent, 0) == WAIT_TIMEOUT) {
        QEventLoop loop;
        QWinEventNotifier notifier(overlapped.hEvent);
        QObject::connect(&notifier, &QWinEventNotifier::activated, &loop, &QEventLoop::quit);
        QTimer::singleShot(wait, &loop, &QEventLoop::quit);
        loop.exec(flags);
    }
    count = 0;
    if (::GetOverlappedResult(handle, &overlapped, &count, FALSE))
        return;
    DWORD error = ::GetLastError();
    if (error == ERROR_IO_INCOMPLETE) {
        ::CancelIoEx(handle, &overlapped);
        // What moved before the cancel counts.
        error = ::GetOverlappedResult(handle, &overlapped, &count, TRUE) ? ERROR_SUCCESS
                                                                         : ::GetLastError();
    }
    if (error != ERROR_SUCCESS && error != ERROR_OPERATION_ABORTED &&
        FaultOf(error) != PortFault::Timeout)
        FailWith(error);
}

HANDLE OpenComm(const QString& device, DWORD access)
{
    // No sharing: the system refuses a port that another program has open.
    const std::wstring path = (QStringLiteral("\\\\.\\") + device).toStdWString();
    const HANDLE handle = ::CreateFileW(path.c_str(), access, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        FailWith(::GetLastError());

    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(handle, &dcb))
        CloseAndFail(handle);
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
    if (!::SetCommState(handle, &dcb))
        CloseAndFail(handle);
    return handle;
}

} // namespace kest::win
