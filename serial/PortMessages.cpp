#include "PortMessages.h"

#include "PortHold.h"
#include "PortResolver.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

namespace kest {
namespace {

QString GenericCause(PortFault fault)
{
    switch (fault) {
    case PortFault::NotFound:
        return QStringLiteral("the device does not exist");
    case PortFault::Permission:
        return QStringLiteral("access was refused");
    case PortFault::AlreadyOpen:
        return QStringLiteral("the port is already open");
    case PortFault::Write:
        return QStringLiteral("the device did not accept the data");
    case PortFault::Resource:
        return QStringLiteral("the device stopped responding");
    case PortFault::Unsupported:
        return QStringLiteral("the device does not support the line settings");
    case PortFault::NotAPort:
        return QStringLiteral("the device is not a serial port");
    case PortFault::Timeout:
        return QStringLiteral("the device did not take the data in time");
    default:
        return QStringLiteral("the system gave no reason");
    }
}

QString Advice(PortFault fault, const QString& device)
{
    switch (fault) {
    case PortFault::Permission:
        // The system says "refused" both for a port in use and for a user who
        // may not use it; the file's permissions tell which, in any language.
        if (MayOpen(device))
            return QStringLiteral("The port is in use by another program. Close that program, "
                                  "then send again.");
#ifdef Q_OS_LINUX
        return NoAccessAdvice(device, QFileInfo(device).group(), SerialDeviceGroup(),
                              [](const QString& group) { return MembershipOf(group); });
#else
        return QStringLiteral("Your user account may not use this port.");
#endif
    case PortFault::AlreadyOpen:
        return QStringLiteral("Close the other program that uses the port, then send again.");
    case PortFault::NotFound:
    case PortFault::Resource:
        return QStringLiteral("The device may have been unplugged: check the cable, plug it "
                              "in again, choose its port and send again.");
    case PortFault::Timeout:
        return QStringLiteral("Check that the cable is connected and the Kest is switched on.");
    case PortFault::NotAPort:
        return QStringLiteral("Choose the port of the Kest's cable; if that is this one, its "
                              "driver may not work: plug the adapter in again or reinstall "
                              "its driver.");
    default:
        return {};
    }
}

} // namespace

GroupMembership MembershipOf(const QString& group)
{
#ifdef Q_OS_UNIX
    const struct group* entry = ::getgrnam(QFile::encodeName(group).constData());
    if (!entry)
        return GroupMembership::No;
    const gid_t gid = entry->gr_gid;
    QList<QByteArray> members;
    for (char** member = entry->gr_mem; member && *member; ++member)
        members << QByteArray(*member);
    if (::getegid() == gid)
        return GroupMembership::InSession;
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(std::size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
    if (std::find(groups.begin(), groups.end(), gid) != groups.end())
        return GroupMembership::InSession;
    // Joined since the session began: the system lists it, the session not.
    if (const struct passwd* user = ::getpwuid(::geteuid());
        user && (user->pw_gid == gid || members.contains(QByteArray(user->pw_name))))
        return GroupMembership::Listed;
#else
    (void)group;
#endif
    return GroupMembership::No;
}

QString NoAccessAdvice(const QString& device, const QString& owner, const QString& usualGroup,
                       const std::function<GroupMembership(const QString&)>& membership)
{
    // A device owned by root or tty says nothing about the usual group.
    const bool telling =
        !owner.isEmpty() && owner != QLatin1String("root") && owner != QLatin1String("tty");
    const QString group = telling ? owner : usualGroup;
    switch (membership(group)) {
    case GroupMembership::InSession:
        if (telling)
            return QStringLiteral("Your user account is in the group that owns this device "
                                  "('%1'), but the device's permissions let no one open it: ask "
                                  "the computer's administrator for read and write access to "
                                  "%2, for example with \"sudo chmod g+rw %2\".")
                .arg(group, device);
        return QStringLiteral("Your user account is in the group '%1', but this device does not "
                              "belong to it and its permissions let no one open it: ask the "
                              "computer's administrator for read and write access to %2, for "
                              "example with \"sudo chgrp %1 %2\" and \"sudo chmod g+rw %2\".")
            .arg(group, device);
    case GroupMembership::Listed:
        return QStringLiteral("Your user account was added to the group '%1' after this "
                              "session began: log out and in again, then send again.")
            .arg(group);
    case GroupMembership::No:
        break;
    }
    if (telling)
        return QStringLiteral("Your user account may not use this device: add it to the group "
                              "that owns it ('%1'), for example with \"sudo usermod -aG %1 "
                              "$USER\", then log out and in again.")
            .arg(group);
    return QStringLiteral("Your user account may not use this device: add it to the group that "
                          "owns it (typically '%1'), for example with \"sudo usermod -aG %1 "
                          "$USER\", then log out and in again.")
        .arg(group);
}

QString SerialDeviceGroup(const std::function<bool(const QString&)>& exists)
{
    for (const char* group : {"dialout", "uucp"}) {
        if (exists(QLatin1String(group)))
            return QLatin1String(group);
    }
    return QStringLiteral("dialout");
}

QString SerialDeviceGroup()
{
    return SerialDeviceGroup([](const QString& name) {
#ifdef Q_OS_UNIX
        return ::getgrnam(QFile::encodeName(name).constData()) != nullptr;
#else
        (void)name;
        return false;
#endif
    });
}

QString PortErrorText(const QString& portName, const QString& device, const QString& action,
                      PortFault fault, const QString& cause)
{
    // Qt says "Unknown error" when it has nothing; that helps no one.
    const bool noCause = cause.isEmpty() || cause == QLatin1String("Unknown error") ||
                         cause == QLatin1String("No error");
    // Some systems end their texts with a full stop and a line break; the
    // sentence gets one full stop of its own.
    QString reason = noCause ? GenericCause(fault) : cause.trimmed();
    while (reason.endsWith('.'))
        reason.chop(1);
    QString text = QStringLiteral("Could not %1 %2: %3.")
                       .arg(action, PortWithDevice(portName, device), reason);
    const QString advice = Advice(fault, device);
    if (!advice.isEmpty())
        text += ' ' + advice;
    return text;
}

QString InUseText(const QString& portName, const QString& device, long long pid)
{
    return InUseText(portName, device, PortHold{pid, {}, {}, {}});
}

QString InUseText(const QString& portName, const QString& device, const PortHold& hold)
{
    if (!hold.reason.isEmpty())
        return QStringLiteral("Could not open %1: the port counts as in use, because its "
                              "lock file %2 %3. If no program uses the port, remove that file, "
                              "then send again.")
            .arg(PortWithDevice(portName, device), hold.lockFile, hold.reason);
    QString holder;
    if (hold.pid > 0)
        holder = hold.program.isEmpty()
                     ? QStringLiteral(" (process %1)").arg(hold.pid)
                     : QStringLiteral(" (process %1, %2)").arg(hold.pid).arg(hold.program);
    return QStringLiteral("Could not open %1: the port is in use by another program%2. "
                          "Close that program, then send again.")
        .arg(PortWithDevice(portName, device), holder);
}

QString NoDeviceText(int portNumber, const QMap<int, QString>& ports)
{
    QString text = QStringLiteral("Could not open %1: this computer has no serial port number %2.")
                       .arg(ComPortName(portNumber))
                       .arg(portNumber);
    if (ports.isEmpty()) {
        text += QStringLiteral(" It reports no serial ports at all: connect the Kest's serial "
                               "or USB cable, then choose its port.");
        return text;
    }
    QStringList mapping;
    for (auto it = ports.cbegin(); it != ports.cend(); ++it)
        mapping << PortIsDevice(it.key(), it.value());
    text += QStringLiteral(" Its serial ports: %1.").arg(mapping.join(QStringLiteral(", ")));
    return text;
}

namespace {

QString NetworkAdvice(PortFault fault)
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
    const QString advice = NetworkAdvice(fault);
    if (!advice.isEmpty())
        text += ' ' + advice;
    return text;
}

} // namespace kest
