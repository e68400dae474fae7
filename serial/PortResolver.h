#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace kest {

// What the tool calls port number n, on every system: "COM3" is 3.
inline QString ComPortName(int portNumber)
{
    return QStringLiteral("COM%1").arg(portNumber);
}

// Maps the tool's port numbers ("COM1" is 1) to the devices behind them.
class PortResolver {
public:
    virtual ~PortResolver() = default;
    // The device to open for port number n, or an empty string when the
    // system has none.
    [[nodiscard]] virtual QString DeviceFor(int portNumber) const = 0;
    // Every port number the system has, with the device behind it.
    [[nodiscard]] virtual QMap<int, QString> Ports() const = 0;
};

// A serial device as the system lists it.
struct ListedPort {
    QString location;     // "/dev/ttyUSB0", "COM3"
    bool adapter = false; // USB or ACM: the ports users plug in
};

// The system's serial ports, in no particular order.
using PortLister = std::function<QList<ListedPort>()>;
PortLister SystemPortLister();

// The system's serial ports: "COMn" on Windows; elsewhere the n-th port the
// system reports, USB and ACM adapters first, each group in natural order.
class SystemPortResolver : public PortResolver {
public:
    explicit SystemPortResolver(PortLister lister = SystemPortLister()) : lister_(std::move(lister))
    {
    }
    [[nodiscard]] QString DeviceFor(int portNumber) const override;
    [[nodiscard]] QMap<int, QString> Ports() const override;

private:
    [[nodiscard]] QStringList Devices() const;

    PortLister lister_;
};

} // namespace kest
