#include "PortResolver.h"

#include <QCollator>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QFileInfo>
#include <QSerialPortInfo>
#endif

#include <algorithm>

namespace kest {

#ifdef Q_OS_WIN

// The system's own list of its serial ports, which every port driver fills
// in: "COM3" and so on. Read with the registry API itself: its value names
// (\Device\Serial0) hold backslashes, which QSettings takes for key
// separators.
QStringList SystemPortResolver::Devices() const
{
    QStringList devices;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ,
                        &key) != ERROR_SUCCESS)
        return devices;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameSize = 256;
        wchar_t data[64];
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        const LONG result = ::RegEnumValueW(key, i, name, &nameSize, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data), &dataSize);
        if (result == ERROR_NO_MORE_ITEMS)
            break;
        if (result != ERROR_SUCCESS || type != REG_SZ)
            continue;
        devices << QString::fromWCharArray(data, int(dataSize / sizeof(wchar_t))).remove(QChar(0));
    }
    ::RegCloseKey(key);
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(devices.begin(), devices.end(), collator);
    return devices;
}

#else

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
    const QDateTime changed =
        QFileInfo(QStringLiteral("/dev")).fileTime(QFileDevice::FileModificationTime);
    if (changed.isValid() && changed == listedAt_)
        return devices_;
    listedAt_ = changed;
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
    adapters_.clear();
    for (const QSerialPortInfo& port : ports) {
        devices << port.systemLocation();
        AdapterFacts& facts = adapters_[port.systemLocation()];
        facts.description = port.description();
        facts.manufacturer = port.manufacturer();
        facts.serialNumber = port.serialNumber();
        if (port.hasVendorIdentifier())
            facts.vendorId = port.vendorIdentifier();
        if (port.hasProductIdentifier())
            facts.productId = port.productIdentifier();
    }
    devices_ = devices;
    return devices;
}

#endif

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

AdapterFacts SystemPortResolver::AdapterOf(const QString& device) const
{
    (void)Devices(); // the list as it is now
    return adapters_.value(device);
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
