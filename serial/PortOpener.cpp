#include "PortOpener.h"

#include "LockFile.h"
#include "NetworkLine.h"
#include "PortHold.h"
#include "PortMessages.h"

namespace kest {
namespace {

using Timeout = std::chrono::milliseconds;

// The lines for one kind of port, whether lock files guard it, and whether
// a claimed send keeps its line open between the frames.
struct LineKind {
    std::unique_ptr<SerialLine> (*sending)(Timeout connect, const StopRequest* stop);
    std::unique_ptr<ReadingLine> (*reading)(Timeout connect);
    bool lockFiles;
    bool heldWhileClaimed;
};

// A serial server's port is told by its URL and brings its own lines;
// everything else is a system serial device. The server guards its own
// port, and keeps the device's line set up for as long as the connection
// lasts.
LineKind KindOf(const QString& device)
{
    if (IsNetworkPort(device))
        return {MakeNetworkLine, MakeNetworkReadingLine, false, true};
    return {[](Timeout, const StopRequest*) { return MakeSystemSerialLine(); },
            [](Timeout) { return MakeSystemReadingLine(); }, true, false};
}

} // namespace

PortOpener::PortOpener(std::shared_ptr<const PortResolver> resolver)
    : resolver_(std::move(resolver))
{
}

bool PortOpener::HeldWhileClaimed(const QString& device)
{
    return KindOf(device).heldWhileClaimed;
}

QString PortOpener::Resolve(int portNumber) const
{
    const QString device = resolver_->DeviceFor(portNumber);
    if (device.isEmpty())
        throw SerialPortError(NoDeviceText(portNumber, resolver_->Ports()), PortFault::NotFound);
    return device;
}

std::unique_ptr<SerialLine> PortOpener::OpenToSend(int portNumber, const QString& device,
                                                   OwnLockFile& lock) const
{
    const LineKind kind = KindOf(device);
    return Open(portNumber, device, lock, kind.sending(connectTimeout_, connectStop_),
                kind.lockFiles);
}

std::unique_ptr<ReadingLine> PortOpener::OpenToRead(int portNumber, const QString& device,
                                                    OwnLockFile& lock) const
{
    const LineKind kind = KindOf(device);
    return Open(portNumber, device, lock, kind.reading(connectTimeout_), kind.lockFiles);
}

template <typename Line>
std::unique_ptr<Line> PortOpener::Open(int portNumber, const QString& device, OwnLockFile& lock,
                                       std::unique_ptr<Line> line, bool lockFiles) const
{
    const QString name = resolver_->NameFor(portNumber);
    // At every open, since a newcomer may have taken the port in a gap.
    if (lockFiles) {
        if (const std::optional<PortHold> hold = ClaimByLockFile(device, lock)) {
            lock.Release();
            throw PortInUseError(InUseText(name, device, *hold));
        }
    }
    try {
        line->Open(device);
    } catch (const PortHeld& held) {
        lock.Release();
        throw PortInUseError(InUseText(name, device, held.hold));
    } catch (const LineFailure& failure) {
        lock.Release();
#ifdef Q_OS_WIN
        // Windows opens "COMn" by name: whether the system has that port
        // shows only now.
        if (failure.fault == PortFault::NotFound) {
            const QMap<int, QString> ports = resolver_->Ports();
            if (!ports.contains(portNumber))
                throw SerialPortError(NoDeviceText(portNumber, ports), PortFault::NotFound);
        }
#endif
        if (!IsNetworkPort(device))
            throw Failure(portNumber, device, QStringLiteral("open"), failure);
        const SerialPortError error =
            Failure(portNumber, device, QStringLiteral("connect to"), failure);
        // A server that never answers is, for a script, as absent as one that
        // refuses: no device at that address.
        if (failure.fault == PortFault::Timeout)
            throw SerialPortError(error.text(), PortFault::NotFound);
        throw error;
    }
    return line;
}

SerialPortError PortOpener::Failure(int portNumber, const QString& device, const QString& action,
                                    const LineFailure& failure) const
{
    if (IsNetworkPort(device))
        return SerialPortError(NetworkErrorText(device, action, failure.fault, failure.cause),
                               failure.fault);
    return SerialPortError(
        PortErrorText(resolver_->NameFor(portNumber), device, action, failure.fault, failure.cause),
        failure.fault);
}

} // namespace kest
