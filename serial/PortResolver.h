#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace kest {

// What the tool calls port number n, on every system: "COM3" is 3.
inline QString ComPortName(int portNumber)
{
    return QStringLiteral("COM%1").arg(portNumber);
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
    // What the system reports of the adapter behind `device`; nothing unless
    // the ports are the system's.
    [[nodiscard]] virtual AdapterFacts AdapterOf(const QString& device) const
    {
        (void)device;
        return {};
    }
};

// The system's serial ports: "COMn" on Windows; elsewhere the n-th port the
// system reports, USB and ACM adapters first.
class SystemPortResolver : public PortResolver {
public:
    [[nodiscard]] QString DeviceFor(int portNumber) const override;
    [[nodiscard]] QMap<int, QString> Ports() const override;
    // From the system's port list on Linux and macOS; Windows lists names only.
    [[nodiscard]] AdapterFacts AdapterOf(const QString& device) const override;

private:
    [[nodiscard]] QStringList Devices() const;

    // Asking the system for its ports takes tens of milliseconds; the list is
    // kept while the device folder stays as it was (adapters plugged in or
    // out add or remove its entries).
    mutable QDateTime listedAt_;
    mutable QStringList devices_;
    mutable QMap<QString, AdapterFacts> adapters_;
};

} // namespace kest
