#include "PortOpener.h"

#include "LockFile.h"
#include "PortHold.h"
#include "PortMessages.h"

namespace kest {
namespace {

// The lines for one kind of port, and whether lock files guard it.
struct LineKind {
    std::unique_ptr<SerialLine> (*sending)();
    std::unique_ptr<ReadingLine> (*reading)();
    bool lockFiles;
};

// A further kind of port (one reached over the network, say) is told by
// its name here and brings its own lines; everything else is a system
// serial device.
LineKind KindOf(const QString& device)
{
    (void)device;
    return {MakeSystemSerialLine, MakeSystemReadingLine, true};
}

} // namespace

PortOpener::PortOpener(std::shared_ptr<const PortResolver> resolver)
    : resolver_(std::move(resolver))
{
}

QString PortOpener::Resolve(int portNumber) const
{
    const QString device = resolver_->DeviceFor(portNumber);
    if (device.isEmpty())
        throw SerialPortError(NoDeviceText(portNumber, resolver_->Ports()));
    return device;
}

std::unique_ptr<SerialLine> PortOpener::OpenToSend(int portNumber, const QString& device,
                                                   OwnLockFile& lock) const
{
    const LineKind kind = KindOf(device);
    return Open(portNumber, device, lock, kind.sending(), kind.lockFiles);
}

std::unique_ptr<ReadingLine> PortOpener::OpenToRead(int portNumber, const QString& device,
                                                    OwnLockFile& lock) const
{
    const LineKind kind = KindOf(device);
    return Open(portNumber, device, lock, kind.reading(), kind.lockFiles);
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
                throw SerialPortError(NoDeviceText(portNumber, ports));
        }
#endif
        throw Failure(portNumber, device, QStringLiteral("open"), failure);
    }
    return line;
}

SerialPortError PortOpener::Failure(int portNumber, const QString& device, const QString& action,
                                    const LineFailure& failure) const
{
    return SerialPortError(
        PortErrorText(resolver_->NameFor(portNumber), device, action, failure.fault, failure.cause));
}

} // namespace kest
