#include "CMscomm1.h"

#include "PortHold.h"
#include "PortMessages.h"
#include "SerialPortError.h"

namespace kest {

CMscomm1::CMscomm1(std::shared_ptr<const PortResolver> resolver)
    : resolver_(std::move(resolver)), line_(MakeSystemSerialLine())
{
}

CMscomm1::~CMscomm1() = default;

void CMscomm1::SetCommPort(std::int16_t portNumber)
{
    portNumber_ = portNumber;
    ForgetDevice();
}

void CMscomm1::SetPortOpen(bool open)
{
    if (open == line_->IsOpen())
        return;
    if (open) {
        Open();
        return;
    }
    Close();
}

void CMscomm1::Close()
{
    try {
        line_->Close();
    } catch (const LineFailure& failure) {
        Fail(QStringLiteral("close"), failure);
    }
    if (!claimed_)
        lock_.Release();
}

void CMscomm1::EndClaim() noexcept
{
    claimed_ = false;
    if (!line_->IsOpen())
        lock_.Release();
}

bool CMscomm1::GetPortOpen() const
{
    return line_->IsOpen();
}

QString CMscomm1::PortName() const
{
    return resolver_->NameFor(portNumber_);
}

void CMscomm1::Open()
{
    if (!resolved_) {
        device_ = resolver_->DeviceFor(portNumber_);
        if (device_.isEmpty())
            throw SerialPortError(NoDeviceText(portNumber_, resolver_->Ports()));
        resolved_ = true;
    }

    // Never write into a port that another program holds, root or not; at
    // every frame's open, since a newcomer may have taken it in a gap. The
    // line's open finds flocks and exclusive opens itself.
    if (const std::optional<PortHold> hold = ClaimByLockFile(device_, lock_))
        Refuse(*hold);

    try {
        line_->Open(device_);
    } catch (const PortHeld& held) {
        Refuse(held.hold);
    } catch (const LineFailure& failure) {
#ifdef Q_OS_WIN
        // Windows opens "COMn" by name: whether the system has that port
        // shows only now.
        if (failure.fault == PortFault::NotFound) {
            const QMap<int, QString> ports = resolver_->Ports();
            if (!ports.contains(portNumber_)) {
                ForgetDevice();
                throw SerialPortError(NoDeviceText(portNumber_, ports));
            }
        }
#endif
        Fail(QStringLiteral("open"), failure);
    }
}

void CMscomm1::Refuse(const PortHold& hold)
{
    lock_.Release();
    throw SerialPortError(InUseText(PortName(), device_, hold));
}

void CMscomm1::SetOutput(const std::vector<std::uint8_t>& bytes)
{
    if (!line_->IsOpen())
        throw SerialPortError(
            QStringLiteral("Could not write to %1: the port is not open.").arg(PortName()));
    try {
        line_->Write(bytes, WriteTimeout);
    } catch (const LineFailure& failure) {
        Fail(QStringLiteral("write to"), failure);
    }
}

void CMscomm1::Fail(const QString& action, const LineFailure& failure)
{
    ForgetDevice(); // the device may be gone, or another stand behind the number now
    lock_.Release();
    throw SerialPortError(PortErrorText(PortName(), device_, action, failure.fault, failure.cause));
}

} // namespace kest
