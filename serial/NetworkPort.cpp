#include "NetworkPort.h"

#include "SerialPortError.h"

namespace kest {
namespace {

QString Advice(PortFault fault)
{
    switch (fault) {
    case PortFault::NotFound:
        return QStringLiteral("Check the address and that the serial server is running, then "
                              "send again.");
    case PortFault::Timeout:
        return QStringLiteral("Check the network, the serial server and that the Kest is "
                              "switched on, then send again.");
    case PortFault::Resource:
        return QStringLiteral("The serial server may have restarted or given the port to "
                              "another client: send again.");
    case PortFault::Unsupported:
        return QStringLiteral("Let the serial server's port take 19200 bits per second, 8 data "
                              "bits, no parity, 1 stop bit and no flow control, then send "
                              "again.");
    default:
        return {};
    }
}

} // namespace

QString NetworkErrorText(const QString& url, const QString& action, PortFault fault,
                         const QString& cause)
{
    QString reason = cause.trimmed();
    while (reason.endsWith('.'))
        reason.chop(1);
    if (reason.isEmpty())
        reason = QStringLiteral("the system gave no reason");
    QString text = QStringLiteral("Could not %1 %2: %3.").arg(action, url, reason);
    const QString advice = Advice(fault);
    if (!advice.isEmpty())
        text += ' ' + advice;
    return text;
}

NetworkPort::NetworkPort(NetworkAddress address, std::chrono::milliseconds connectTimeout,
                         std::unique_ptr<SerialLine> line)
    : address_(std::move(address)), line_(line ? std::move(line) : MakeNetworkLine(connectTimeout))
{
}

void NetworkPort::SetPortOpen(bool open)
{
    if (open == open_)
        return;
    if (open && !line_->IsOpen()) {
        try {
            line_->Open(address_.Url());
        } catch (const LineFailure& failure) {
            Fail(QStringLiteral("connect to"), failure);
        }
    }
    open_ = open;
    if (!open && !claimed_)
        line_->Close();
}

void NetworkPort::EndClaim() noexcept
{
    claimed_ = false;
    if (!open_)
        line_->Close();
}

void NetworkPort::SetOutput(const std::vector<std::uint8_t>& bytes)
{
    if (!open_ || !line_->IsOpen())
        throw SerialPortError(
            QStringLiteral("Could not write to %1: the port is not open.").arg(address_.Url()));
    try {
        line_->Write(bytes, WriteTimeout);
    } catch (const LineFailure& failure) {
        Fail(QStringLiteral("write to"), failure);
    }
}

void NetworkPort::Fail(const QString& action, const LineFailure& failure)
{
    open_ = false;
    line_->Close();
    throw SerialPortError(NetworkErrorText(address_.Url(), action, failure.fault, failure.cause));
}

} // namespace kest
