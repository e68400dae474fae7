#include "PortResolver.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDateTime>
#include <QFileInfo>
#include <QSerialPortInfo>
#endif

#include <algorithm>
#include <memory>

namespace kest {

#ifdef Q_OS_WIN

// The system's own list of its serial ports, which every port driver fills
// in: "COM3" and so on. Read with the registry API itself: its value names
// (\Device\Serial0) hold backslashes, which QSettings takes for key
// separators.
PortLister SystemPortLister()
{
    return [] {
        QList<ListedPort> ports;
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ,
                            &key) != ERROR_SUCCESS)
            return ports;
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
            ports << ListedPort{
                QString::fromWCharArray(data, int(dataSize / sizeof(wchar_t))).remove(QChar(0)),
                false};
        }
        ::RegCloseKey(key);
        return ports;
    };
}

#else

namespace {

bool IsAdapter(const QSerialPortInfo& info)
{
    const QString name = info.portName();
    return info.hasVendorIdentifier() || name.contains(QLatin1String("USB")) ||
           name.contains(QLatin1String("ACM")) || name.contains(QLatin1String("usb"));
}

// Asking the system for its ports takes tens of milliseconds; the list is
// kept while the device folder stays as it was (adapters plugged in or out
// add or remove its entries).
struct CachedList {
    QDateTime listedAt;
    QList<ListedPort> ports;
};

} // namespace

PortLister SystemPortLister()
{
    return [cache = std::make_shared<CachedList>()] {
        const QDateTime changed =
            QFileInfo(QStringLiteral("/dev")).fileTime(QFileDevice::FileModificationTime);
        if (changed.isValid() && changed == cache->listedAt)
            return cache->ports;
        QList<ListedPort> ports;
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_MACOS
            // Each port shows up twice; the call-out device is the one to open.
            if (port.portName().startsWith(QLatin1String("tty.")))
                continue;
#endif
            AdapterFacts facts;
            facts.description = port.description();
            facts.manufacturer = port.manufacturer();
            facts.serialNumber = port.serialNumber();
            if (port.hasVendorIdentifier())
                facts.vendorId = port.vendorIdentifier();
            if (port.hasProductIdentifier())
                facts.productId = port.productIdentifier();
            ports << ListedPort{port.systemLocation(), IsAdapter(port), facts};
        }
        cache->listedAt = changed;
        cache->ports = ports;
        return ports;
    };
}

#endif

namespace {

// "ttyUSB2" before "ttyUSB10": runs of digits compare by their value. Our
// own, since a collator's numeric mode depends on the locale it gets, and
// in the C locale does nothing.
bool NaturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const qsizetype si = i, sj = j;
            while (i < a.size() && a.at(i).isDigit())
                ++i;
            while (j < b.size() && b.at(j).isDigit())
                ++j;
            QStringView x = QStringView(a).mid(si, i - si), y = QStringView(b).mid(sj, j - sj);
            while (x.size() > 1 && x.front() == u'0')
                x = x.mid(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.mid(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int c = x.compare(y); c != 0)
                return c < 0;
        } else {
            if (a.at(i) != b.at(j))
                return a.at(i) < b.at(j);
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

} // namespace

QStringList SystemPortResolver::Devices() const
{
    QList<ListedPort> ports = lister_();
    std::stable_sort(ports.begin(), ports.end(), [](const ListedPort& a, const ListedPort& b) {
        if (a.adapter != b.adapter)
            return a.adapter;
        return NaturalLess(a.location, b.location);
    });
    QStringList devices;
    for (const ListedPort& port : ports)
        devices << port.location;
    return devices;
}

QMap<int, QString> SystemPortResolver::Ports() const
{
    QMap<int, QString> ports;
    const QStringList devices = Devices();
    for (int i = 0; i < devices.size(); ++i) {
#ifdef Q_OS_WIN
        // The number is part of the name: "COM3" is port 3.
        if (const std::optional<int> number = ParseComPortName(devices.at(i)))
            ports.insert(*number, devices.at(i));
#else
        ports.insert(i + 1, devices.at(i));
#endif
    }
    return ports;
}

AdapterFacts SystemPortResolver::AdapterOf(const QString& device) const
{
    for (const ListedPort& port : lister_()) { // the list as it is now
        if (port.location == device)
            return port.facts;
    }
    return {};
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
