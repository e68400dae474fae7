#include "CMscomm1.h"

#include "PortHold.h"
#include "PortMessages.h"
#include "SerialPortError.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace kest {

CMscomm1::CMscomm1(std::shared_ptr<const PortResolver> resolver) : resolver_(std::move(resolver)) {}

CMscomm1::~CMscomm1() = default;

void CMscomm1::SetCommPort(std::int16_t portNumber)
{
    portNumber_ = portNumber;
    ForgetDevice();
}

void CMscomm1::SetPortOpen(bool open)
{
    if (open == port_.isOpen())
        return;
    open ? Open() : Close();
}

bool CMscomm1::GetPortOpen() const
{
    return port_.isOpen();
}

QString CMscomm1::PortName() const
{
    return ComPortName(portNumber_);
}

void CMscomm1::Open()
{
    if (!resolved_) {
        device_ = resolver_->DeviceFor(portNumber_);
        if (device_.isEmpty())
            throw SerialPortError(NoDeviceText(portNumber_, resolver_->Ports()));
        resolved_ = true;
    }

    // Qt would take over a lock it cannot read, and root passes an exclusive
    // open: never write into a port that another program holds.
    if (const std::optional<PortHold> hold = FindPortHold(device_))
        throw SerialPortError(InUseText(PortName(), device_, hold->pid));

    port_.setPortName(device_);
    port_.setBaudRate(QSerialPort::Baud19200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.clearError();
    // Read and write, as serial controls open their ports: some drivers need
    // read access for the line settings. Nothing is ever read.
    if (!port_.open(QIODevice::ReadWrite))
        Fail(QStringLiteral("open"));
}

void CMscomm1::Close()
{
    port_.clearError();
    port_.close();
    if (port_.error() != QSerialPort::NoError)
        Fail(QStringLiteral("close"));
}

void CMscomm1::SetOutput(const std::vector<std::uint8_t>& bytes)
{
    if (!port_.isOpen())
        throw SerialPortError(
            QStringLiteral("Could not write to %1: the port is not open.").arg(PortName()));
    port_.clearError();
    const auto size = static_cast<qint64>(bytes.size());
    if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        Fail(QStringLiteral("write to"));
    // Hands the bytes to the system now if it can take them, before the event
    // loop runs anything else (a pending repaint would delay the frame). A
    // zero wait never blocks; "not yet" leaves the rest to the loop below.
    if (!port_.waitForBytesWritten(0) && port_.error() == QSerialPort::TimeoutError)
        port_.clearError();

    // Returns only once the system has every byte, or fails: never hangs.
    // The wait turns the event loop, so the window goes on painting, but
    // holds back user input, as the pause between frames does.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&port_, &QSerialPort::bytesWritten, &loop, [this, &loop] {
        if (port_.bytesToWrite() == 0)
            loop.quit();
    });
    QObject::connect(&port_, &QSerialPort::errorOccurred, &loop,
                     [&loop](QSerialPort::SerialPortError error) {
                         if (error != QSerialPort::NoError)
                             loop.quit();
                     });
    const QDeadlineTimer deadline(WriteTimeout);
    while (port_.bytesToWrite() > 0 && port_.error() == QSerialPort::NoError &&
           !deadline.hasExpired()) {
        timeout.start(std::chrono::milliseconds(deadline.remainingTime()));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (port_.error() != QSerialPort::NoError)
        Fail(QStringLiteral("write to"));
    if (port_.bytesToWrite() > 0)
        throw SerialPortError(PortErrorText(
            PortName(), device_, QStringLiteral("write to"), QSerialPort::TimeoutError,
            QStringLiteral("%1 of %2 bytes were still waiting after %3 ms")
                .arg(port_.bytesToWrite())
                .arg(size)
                .arg(WriteTimeout.count())));
}

void CMscomm1::Fail(const QString& action)
{
    const QSerialPort::SerialPortError error = port_.error();
    const QString cause = port_.errorString();
    port_.clearError();
    ForgetDevice(); // the device may be gone, or another stand behind the number now
    throw SerialPortError(PortErrorText(PortName(), device_, action, error, cause));
}

} // namespace kest
