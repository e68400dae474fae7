#include "PortResolver.h"

#include <QCollator>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace kest {
namespace {

bool IsAdapter(const QSerialPortInfo& info)
{
    const QString name = info.portName();
    return info.hasVendorIdentifier() || name.contains(QLatin1String("USB")) ||
           name.contains(QLatin1String("ACM")) || name.contains(QLatin1String("usb"));
}

} // namespace

QStringList SystemPortResolver::Devices() const
{
#ifndef Q_OS_WIN
    const QDateTime changed =
        QFileInfo(QStringLiteral("/dev")).fileTime(QFileDevice::FileModificationTime);
    if (changed.isValid() && changed == listedAt_)
        return devices_;
    listedAt_ = changed;
#endif
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
#ifdef Q_OS_MACOS
    // Each port shows up twice; the call-out device is the one to open.
    ports.removeIf(
        [](const QSerialPortInfo& p) { return p.portName().startsWith(QLatin1String("tty.")); });
#endif
    QCollator collator;
    collator.setNumericMode(true);
    std::stable_sort(ports.begin(), ports.end(),
                     [&collator](const QSerialPortInfo& a, const QSerialPortInfo& b) {
                         if (IsAdapter(a) != IsAdapter(b))
                             return IsAdapter(a);
                         return collator.compare(a.systemLocation(), b.systemLocation()) < 0;
                     });
    QStringList devices;
    for (const QSerialPortInfo& port : ports) {
#ifdef Q_OS_WIN
        devices << port.portName();
#else
        devices << port.systemLocation();
#endif
    }
    devices_ = devices;
    return devices;
}

QMap<int, QString> SystemPortResolver::Ports() const
{
    QMap<int, QString> ports;
    const QStringList devices = Devices();
    for (int i = 0; i < devices.size(); ++i) {
#ifdef Q_OS_WIN
        // The number is part of the name: "COM3" is port 3.
        bool ok = false;
        const int number = devices.at(i).mid(3).toInt(&ok);
        if (devices.at(i).startsWith(QLatin1String("COM")) && ok)
            ports.insert(number, devices.at(i));
#else
        ports.insert(i + 1, devices.at(i));
#endif
    }
    return ports;
}

QString SystemPortResolver::DeviceFor(int portNumber) const
{
#ifdef Q_OS_WIN
    return ComPortName(portNumber);
#else
    const QStringList devices = Devices();
    return (portNumber >= 1 && portNumber <= devices.size()) ? devices.at(portNumber - 1)
                                                             : QString();
#endif
}

} // namespace kest
