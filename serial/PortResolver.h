#pragma once

#include "ConfigurationModel.h"
#include "PortName.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace kest {

// What the tool calls port number n, on every system: "COM3" is 3.
inline QString ComPortName(int portNumber)
{
    return QStringLiteral("COM%1").arg(portNumber);
}

// The number of a "COMn" name, in any case ("com3" is 3 too); nothing for any
// other text. Whether the tool has that port is the caller's question.
inline std::optional<int> ParseComPortName(const QString& text)
{
    const PortName name = ReadPortName(text.toStdString());
    return name.kind == PortName::Kind::Com ? std::optional<int>(name.comNumber) : std::nullopt;
}

// The ports the window lists, as help texts name them: "COM1 … COM12".
inline QString ComPortRange()
{
    return ComPortName(1) + QStringLiteral(" … ") + ComPortName(PortCount);
}

// A port as messages name it: "COM3 (/dev/ttyUSB0)", or the one name where
// the device is the port's own name (Windows' "COM3", a port given by its
// path) or unknown.
inline QString PortWithDevice(const QString& name, const QString& device)
{
    return device.isEmpty() || device == name ? name : name + QStringLiteral(" (") + device + ')';
}

// A line of a port list: "COM3 is /dev/ttyUSB0", or "COM3" where the device
// is the port's own name.
inline QString PortIsDevice(int portNumber, const QString& device)
{
    const QString name = ComPortName(portNumber);
    //: A port and the device behind it: "COM3 is /dev/ttyUSB0".
    return device == name
               ? name
               : QCoreApplication::translate("Serial port", "%1 is %2").arg(name, device);
}

// What the system knows of the adapter behind a device.
struct AdapterFacts {
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId; // USB ids, when the adapter is on USB
    std::optional<quint16> productId;
};

// Maps the tool's port numbers ("COM1" is 1) to the devices behind them.
class PortResolver {
public:
    virtual ~PortResolver() = default;
    // The device to open for port number n, or an empty string when the
    // system has none.
    [[nodiscard]] virtual QString DeviceFor(int portNumber) const = 0;
    // Every port number the system has, with the device behind it.
    [[nodiscard]] virtual QMap<int, QString> Ports() const = 0;
    // What messages call port number n: "COMn", unless the user named the
    // port by its device.
    [[nodiscard]] virtual QString NameFor(int portNumber) const { return ComPortName(portNumber); }
    // What the system reports of the adapter behind `device`; nothing unless
    // the ports are the system's.
    [[nodiscard]] virtual AdapterFacts AdapterOf(const QString& device) const
    {
        (void)device;
        return {};
    }
};

// A serial device as the system lists it.
struct ListedPort {
    ListedPort(QString location, bool adapter, AdapterFacts facts = {})
        : location(std::move(location)), adapter(adapter), facts(std::move(facts))
    {
    }
    QString location;   // "/dev/ttyUSB0", "COM3"
    bool adapter;       // USB or ACM: the ports users plug in
    AdapterFacts facts; // what the system knows of it; Windows lists names only
};

// The system's serial ports, in no particular order.
using PortLister = std::function<QList<ListedPort>()>;
PortLister SystemPortLister();

// Times on the system's clock, since the epoch.
using WallTime = std::chrono::nanoseconds;
// `list`, asked again only when the device folder has changed since, as
// `changedAt` tells (nothing: unknown, so always asked). A change within a
// second of a list may not have moved the folder's time, whose clock ticks
// coarsely: such a list is kept only once `now` has moved past that.
PortLister CachedPortLister(PortLister list, std::function<std::optional<WallTime>()> changedAt,
                            std::function<WallTime()> now);

// The system's serial ports: "COMn" on Windows; elsewhere the n-th port the
// system reports, USB and ACM adapters first, each group in natural order.
class SystemPortResolver : public PortResolver {
public:
    explicit SystemPortResolver(PortLister lister = SystemPortLister()) : lister_(std::move(lister))
    {
    }
    [[nodiscard]] QString DeviceFor(int portNumber) const override;
    [[nodiscard]] QMap<int, QString> Ports() const override;
    // From the system's port list on Linux and macOS; Windows lists names only.
    [[nodiscard]] AdapterFacts AdapterOf(const QString& device) const override;

private:
    [[nodiscard]] QStringList Devices() const;

    PortLister lister_;
};

} // namespace kest
