#include "CMscomm1.h"

#include <QCoreApplication>

#include "PortResolver.h"
#include "SerialPortError.h"

#include <utility>

namespace kest {

CMscomm1::CMscomm1(std::shared_ptr<const PortResolver> resolver) : opener_(std::move(resolver)) {}

CMscomm1::~CMscomm1() = default;

void CMscomm1::SetCommPort(std::int16_t portNumber)
{
    portNumber_ = portNumber;
    ForgetDevice();
}

void CMscomm1::SetPortOpen(bool open)
{
    if (open == GetPortOpen())
        return;
    if (open) {
        Open();
        return;
    }
    Close();
}

void CMscomm1::Close()
{
    if (claimed_ && PortOpener::HeldWhileClaimed(device_)) {
        held_ = std::move(line_);
        return;
    }
    const std::unique_ptr<SerialLine> line = std::move(line_);
    try {
        line->Close();
    } catch (const LineFailure& failure) {
        Fail(QStringLiteral("close"), failure);
    }
    if (!claimed_)
        lock_.Release();
}

void CMscomm1::EndClaim() noexcept
{
    claimed_ = false;
    held_.reset(); // a serial server's connection ends with its line
    if (!GetPortOpen())
        lock_.Release();
}

bool CMscomm1::GetPortOpen() const
{
    return line_ && line_->IsOpen();
}

void CMscomm1::Open()
{
    if (held_) {
        line_ = std::move(held_);
        return;
    }
    if (!resolved_) {
        device_ = target_.isEmpty() ? opener_.Resolve(portNumber_) : target_;
        resolved_ = true;
    }
    try {
        line_ = opener_.OpenToSend(portNumber_, device_, lock_);
    } catch (const PortInUseError&) {
        throw;
    } catch (const SerialPortError&) {
        ForgetDevice(); // the device may be gone, or another stand behind the number now
        throw;
    }
}

void CMscomm1::SetOutput(const std::vector<std::uint8_t>& bytes)
{
    mayHaveArrived_ = false;
    earlierInDoubt_ = false;
    if (!GetPortOpen())
        throw SerialPortError(QCoreApplication::translate(
                                  "Serial port", "Could not write to %1: the port is not open.")
                                  .arg(opener_.Resolver().NameFor(portNumber_)));
    try {
        line_->Write(bytes, WriteTimeout);
    } catch (const LineFailure& failure) {
        mayHaveArrived_ = failure.mayHaveArrived;
        earlierInDoubt_ = failure.earlierInDoubt;
        Fail(QStringLiteral("write to"), failure);
    }
}

void CMscomm1::Fail(const QString& action, const LineFailure& failure)
{
    held_.reset();
    ForgetDevice(); // the device may be gone, or another stand behind the number now
    lock_.Release();
    throw opener_.Failure(portNumber_, device_, action, failure);
}

} // namespace kest
