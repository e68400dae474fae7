#include "PortResolver.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSerialPortInfo>

#include <sys/stat.h>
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

} // namespace

PortLister SystemPortLister()
{
    const auto list = [] {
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
        return ports;
    };
    // Asking the system for its ports takes tens of milliseconds; adapters
    // plugged in or out add or remove entries of the device folder.
    const auto changedAt = []() -> std::optional<WallTime> {
        struct stat folder {};
        if (::stat("/dev", &folder) != 0)
            return std::nullopt;
#ifdef Q_OS_MACOS
        const timespec& time = folder.st_mtimespec;
#else
        const timespec& time = folder.st_mtim;
#endif
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto now = [] {
        return std::chrono::duration_cast<WallTime>(
            std::chrono::system_clock::now().time_since_epoch());
    };
    return CachedPortLister(list, changedAt, now);
}

#endif

PortLister CachedPortLister(PortLister list, std::function<std::optional<WallTime>()> changedAt,
                            std::function<WallTime()> now)
{
    struct Cache {
        bool kept = false;
        WallTime changed{};
        QList<ListedPort> ports;
    };
    return [list = std::move(list), changedAt = std::move(changedAt), now = std::move(now),
            cache = std::make_shared<Cache>()] {
        const std::optional<WallTime> changed = changedAt();
        if (cache->kept && changed && *changed == cache->changed)
            return cache->ports;
        const WallTime listedAt = now();
        cache->ports = list();
        cache->changed = changed.value_or(WallTime{});
        cache->kept = changed && listedAt - *changed >= std::chrono::seconds(1);
        return cache->ports;
    };
}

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
