/*
 * Builds the text a user reads when something fails on a serial port: what failed, why, and often
 * what to do next. PortErrorText and NetworkErrorText tidy the cause they are given, let
 * FailedText choose the sentence for the action and append the advice for the fault. For a refused
 * device on Linux that advice rests on three answers, the device's group, the system's usual
 * serial group and the user's membership, which NoAccessAdvice weighs. InUseText and NoDeviceText
 * word the cases where a holder or a missing port number is already known. Nothing here changes
 * the port or the system, and the wording goes through translate under the one context "Serial
 * port".
 */
#include "PortMessages.h"

#include "PortHold.h"
#include "PortResolver.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

namespace kest {
namespace {

// Supplies the cause when the system gave none. The phrases start in lower case and carry no full
// stop, because FailedText sets them after a colon and adds the stop: "Could not open COM3
// (/dev/ttyS2): access was refused."
QString GenericCause(PortFault fault)
{
    switch (fault) {
    case PortFault::NotFound:
        return QCoreApplication::translate("Serial port", "the device does not exist");
    case PortFault::Permission:
        return QCoreApplication::translate("Serial port", "access was refused");
    case PortFault::AlreadyOpen:
        return QCoreApplication::translate("Serial port", "the port is already open");
    case PortFault::Write:
        return QCoreApplication::translate("Serial port", "the device did not accept the data");
    case PortFault::Resource:
        return QCoreApplication::translate("Serial port", "the device stopped responding");
    case PortFault::Unsupported:
        return QCoreApplication::translate("Serial port",
                                           "the device does not support the line settings");
    case PortFault::NotAPort:
        return QCoreApplication::translate("Serial port", "the device is not a serial port");
    case PortFault::Timeout:
        return QCoreApplication::translate("Serial port",
                                           "the device did not take the data in time");
    // Faults without a wording of their own end here, so the sentence never breaks off after its
    // colon.
    default:
        return QCoreApplication::translate("Serial port", "the system gave no reason");
    }
}

// Chooses the advice by the fault alone, never by the cause's text, which may be in any language.
// An empty result means there is none, and WithAdvice then leaves the message as it is. The
// permission case looks at the device again when the message is built, after the open has failed.
QString Advice(PortFault fault, const QString& device)
{
    switch (fault) {
    case PortFault::Permission:
        // The system says "refused" both for a port in use and for a user who
        // may not use it; the file's permissions tell which, in any language.
        if (MayOpen(device))
            return QCoreApplication::translate(
                "Serial port", "The port is in use by another program. Close that program, "
                               "then send again.");
#ifdef Q_OS_LINUX
        // An empty group name, as when the device can no longer be examined, makes NoAccessAdvice
        // fall back on the system's usual group.
        return NoAccessAdvice(device, QFileInfo(device).group(), SerialDeviceGroup(),
                              [](const QString& group) { return MembershipOf(group); });
#else
        return QCoreApplication::translate("Serial port",
                                           "Your user account may not use this port.");
#endif
    // A failure that arrives here carries a fault and a cause but no holder, so the advice can't
    // name the program. When a PortHold is known, PortOpener uses InUseText instead.
    case PortFault::AlreadyOpen:
        return QCoreApplication::translate(
            "Serial port", "Close the other program that uses the port, then send again.");
    // A device missing at the open and one that stops responding later get the same advice, since
    // an unplugged cable can lead to either.
    case PortFault::NotFound:
    case PortFault::Resource:
        return QCoreApplication::translate(
            "Serial port", "The device may have been unplugged: check the cable, plug it "
                           "in again, choose its port and send again.");
    case PortFault::Timeout:
        return QCoreApplication::translate(
            "Serial port", "Check that the cable is connected and the Kest is switched on.");
    case PortFault::NotAPort:
        return QCoreApplication::translate(
            "Serial port", "Choose the port of the Kest's cable; if that is this one, its "
                           "driver may not work: plug the adapter in again or reinstall "
                           "its driver.");
    default:
        return {};
    }
}

} // namespace

// Looks at the running session first and at the system's lists second. The order matters: a user
// found in both must count as InSession, or NoAccessAdvice would tell them to log out and in again
// to no effect. A group the system doesn't know gives No, as does a system that isn't Unix.
GroupMembership MembershipOf(const QString& group)
{
#ifdef Q_OS_UNIX
    // The encoded name is a temporary that lives until the end of this statement, long enough for
    // the lookup. The entry returned belongs to the C library: it must not be freed, and a later
    // group lookup may overwrite it.
    const struct group* entry = ::getgrnam(QFile::encodeName(group).constData());
    if (!entry)
        return GroupMembership::No;
    // The id and the member names are copied out here, so that nothing below depends on the
    // library's entry still being intact.
    const gid_t gid = entry->gr_gid;
    QList<QByteArray> members;
    // The member list ends with a null pointer. It usually leaves out users who have the group as
    // their primary one, which is why pw_gid is compared as well further down.
    for (char** member = entry->gr_mem; member && *member; ++member)
        members << QByteArray(*member);
    // POSIX leaves open whether getgroups includes the effective group, so that one is tested by
    // itself.
    if (::getegid() == gid)
        return GroupMembership::InSession;
    // Asked with size 0, getgroups only returns the number of groups and writes nothing. A failure
    // returns -1, which max turns into an empty list instead of a huge size.
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)));
    // The second call fills the list, and the resize cuts it to what was really written. Entries
    // left unfilled would hold 0, the id of root's group, and could match by mistake.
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

// Two facts decide the text: whether the device's owning group is informative, and how the user
// stands to the group in question. With owner "dialout" and no membership, the advice is to join
// dialout. With owner "root", usual group "uucp" and a user already in uucp, it is to hand the
// device to uucp and open its permissions. The membership test is passed in, so the choice itself
// needs no system lookup.
QString NoAccessAdvice(const QString& device, const QString& owner, const QString& usualGroup,
                       const std::function<GroupMembership(const QString&)>& membership)
{
    // A device owned by root or tty says nothing about the usual group.
    const bool telling =
        !owner.isEmpty() && owner != QLatin1String("root") && owner != QLatin1String("tty");
    // From here on `group` is the one that the texts name; `usualGroup` counts only when the owner
    // tells nothing.
    const QString group = telling ? owner : usualGroup;
    switch (membership(group)) {
    case GroupMembership::InSession:
        // The user already has the owning group in this session and was still refused, so joining
        // can't help; only the device's permissions can.
        if (telling)
            return QCoreApplication::translate(
                       "Serial port",
                       "Your user account is in the group that owns this device "
                       "('%1'), but the device's permissions let no one open it: ask "
                       "the computer's administrator for read and write access to "
                       "%2, for example with \"sudo chmod g+rw %2\".")
                .arg(group, device);
        // Here the device belongs to another group, so both commands are needed: chmod alone would
        // give access to the group that owns the device now, not to this one.
        return QCoreApplication::translate(
                   "Serial port",
                   "Your user account is in the group '%1', but this device does not "
                   "belong to it and its permissions let no one open it: ask the "
                   "computer's administrator for read and write access to %2, for "
                   "example with \"sudo chgrp %1 %2\" and \"sudo chmod g+rw %2\".")
            .arg(group, device);
    // A session gets its supplementary groups at login, so adding the user once more would change
    // nothing until the next one.
    case GroupMembership::Listed:
        return QCoreApplication::translate(
                   "Serial port", "Your user account was added to the group '%1' after this "
                                  "session began: log out and in again, then send again.")
            .arg(group);
    case GroupMembership::No:
        break;
    }
    // The owning group was read from the device, so it is named as a fact; the text below says
    // "typically", because there the group is only the system's usual one.
    if (telling)
        return QCoreApplication::translate(
                   "Serial port", "Your user account may not use this device: add it to the group "
                                  "that owns it ('%1'), for example with \"sudo usermod -aG %1 "
                                  "$USER\", then log out and in again.")
            .arg(group);
    return QCoreApplication::translate(
               "Serial port", "Your user account may not use this device: add it to the group that "
                              "owns it (typically '%1'), for example with \"sudo usermod -aG %1 "
                              "$USER\", then log out and in again.")
        .arg(group);
}

// The order of the names is the preference: where both groups exist, dialout wins. If `exists`
// accepts only "uucp", the result is "uucp"; if it accepts neither, "dialout" still comes back, so
// callers never get an empty name.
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
    // Asks the system's group database. Where there is none, the answer is no for both names and
    // the result is "dialout".
    return SerialDeviceGroup([](const QString& name) {
#ifdef Q_OS_UNIX
        return ::getgrnam(QFile::encodeName(name).constData()) != nullptr;
#else
        (void)name;
        return false;
#endif
    });
}

namespace {

// "Could not open COM3 (/dev/ttyS2): the device does not exist.", as one
// sentence for each thing done to a port.
QString FailedText(const QString& action, const QString& port, const QString& reason)
{
    // The action is matched by its exact words, and one that matches none of these gets the "open"
    // sentence, so a new action needs a branch here. Both values go into a single arg call, which
    // fills the markers in one pass: a "%2" that happens to stand in a port's URL stays as it is
    // instead of being replaced by the reason.
    if (action == QLatin1String("write to"))
        //: %1 is the port, %2 the cause, as the system or this tool words it.
        return QCoreApplication::translate("Serial port", "Could not write to %1: %2.")
            .arg(port, reason);
    if (action == QLatin1String("read from"))
        //: %1 is the port, %2 the cause, as the system or this tool words it.
        return QCoreApplication::translate("Serial port", "Could not read from %1: %2.")
            .arg(port, reason);
    if (action == QLatin1String("close"))
        //: %1 is the port, %2 the cause, as the system or this tool words it.
        return QCoreApplication::translate("Serial port", "Could not close %1: %2.")
            .arg(port, reason);
    if (action == QLatin1String("connect to"))
        //: %1 is a serial server's port, %2 the cause.
        return QCoreApplication::translate("Serial port", "Could not connect to %1: %2.")
            .arg(port, reason);
    //: %1 is the port, %2 the cause, as the system or this tool words it.
    return QCoreApplication::translate("Serial port", "Could not open %1: %2.").arg(port, reason);
}

// A message and its advice, each a sentence of its own.
QString WithAdvice(const QString& text, const QString& advice)
{
    return advice.isEmpty() ? text : text + ' ' + advice;
}

} // namespace

// For example, the action "write to" with the fault Timeout and the cause "No error" gives the
// reason "the device did not take the data in time", followed by the advice to check the cable and
// that the Kest is switched on.
QString PortErrorText(const QString& portName, const QString& device, const QString& action,
                      PortFault fault, const QString& cause)
{
    // Qt says "Unknown error" when it has nothing; that helps no one.
    const bool noCause = cause.isEmpty() || cause == QLatin1String("Unknown error") ||
                         cause == QLatin1String("No error");
    // Some systems end their texts with a full stop and a line break; the
    // sentence gets one full stop of its own.
    QString reason = noCause ? GenericCause(fault) : cause.trimmed();
    // The trimming above has to come first: "Access is denied.\r\n" ends in a line break, and its
    // full stop is only last once that is gone. The loop also takes off several stops in a row.
    while (reason.endsWith('.'))
        reason.chop(1);
    return WithAdvice(FailedText(action, PortWithDevice(portName, device), reason),
                      Advice(fault, device));
}

namespace {

// A lock file that names no process, in one sentence for each reason
// ReadLockFile gives; %1 is the port, %2 the lock file.
QString LockFileInTheWay(const QString& port, const QString& file, const QString& reason)
{
    struct Sentence {
        const char* reason;
        const char* text;
    };
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools and leaves them in English.
    // They are translated at each use below, so this static table doesn't fix the language of the
    // first call.
    static const Sentence sentences[] = {
        {"is a symbolic link",
         QT_TRANSLATE_NOOP("Serial port",
                           "Could not open %1: the port counts as in use, because its lock file "
                           "%2 is a symbolic link. If no program uses the port, remove that "
                           "file, then send again.")},
        {"is a folder",
         QT_TRANSLATE_NOOP("Serial port",
                           "Could not open %1: the port counts as in use, because its lock file "
                           "%2 is a folder. If no program uses the port, remove that file, then "
                           "send again.")},
        {"is a named pipe",
         QT_TRANSLATE_NOOP("Serial port",
                           "Could not open %1: the port counts as in use, because its lock file "
                           "%2 is a named pipe. If no program uses the port, remove that file, "
                           "then send again.")},
        {"is a socket",
         QT_TRANSLATE_NOOP("Serial port",
                           "Could not open %1: the port counts as in use, because its lock file "
                           "%2 is a socket. If no program uses the port, remove that file, then "
                           "send again.")},
        {"is not a regular file",
         QT_TRANSLATE_NOOP("Serial port",
                           "Could not open %1: the port counts as in use, because its lock file "
                           "%2 is not a regular file. If no program uses the port, remove that "
                           "file, then send again.")},
        {"is empty",
         QT_TRANSLATE_NOOP("Serial port",
                           "Could not open %1: the port counts as in use, because its lock file "
                           "%2 is empty. If no program uses the port, remove that file, then "
                           "send again.")},
        {"is larger than any lock file",
         QT_TRANSLATE_NOOP("Serial port",
                           "Could not open %1: the port counts as in use, because its lock file "
                           "%2 is larger than any lock file. If no program uses the port, remove "
                           "that file, then send again.")},
        {"holds no process id",
         QT_TRANSLATE_NOOP("Serial port",
                           "Could not open %1: the port counts as in use, because its lock file "
                           "%2 holds no process id. If no program uses the port, remove that "
                           "file, then send again.")},
    };
    for (const Sentence& sentence : sentences) {
        // The reason must equal a table entry letter for letter. If ReadLockFile words a reason
        // differently, it drops through to the last sentence, which shows the reason untranslated
        // in brackets.
        if (reason == QLatin1String(sentence.reason))
            return QCoreApplication::translate("Serial port", sentence.text).arg(port, file);
    }
    // The reasons with the system's cause or the size in them.
    static const QRegularExpression detailed(QStringLiteral(
        "^(cannot be examined|cannot be read|is larger than any lock file) \\((.*?)( bytes)?\\)$"));
    // "is larger than any lock file (5000 bytes)" splits into that phrase, "5000" and " bytes".
    // The middle part matches as little as it can; a greedy one would swallow " bytes" and leave
    // the third part empty. "cannot be read (Permission denied)" gives the cause as the second
    // part and an empty third.
    const QRegularExpressionMatch m = detailed.match(reason);
    if (m.hasMatch() && m.captured(1) == QLatin1String("cannot be examined"))
        //: %3 is the system's cause.
        return QCoreApplication::translate(
                   "Serial port",
                   "Could not open %1: the port counts as in use, because its lock file %2 "
                   "cannot be examined (%3). If no program uses the port, remove that file, then "
                   "send again.")
            .arg(port, file, m.captured(2));
    if (m.hasMatch() && m.captured(1) == QLatin1String("cannot be read"))
        //: %3 is the system's cause.
        return QCoreApplication::translate(
                   "Serial port",
                   "Could not open %1: the port counts as in use, because its lock file %2 "
                   "cannot be read (%3). If no program uses the port, remove that file, then "
                   "send again.")
            .arg(port, file, m.captured(2));
    // Only the size case should get here with a third part. The two "cannot be" cases must be
    // tested before it, since a system cause that ends in " bytes" would fill that part too.
    if (m.hasMatch() && !m.captured(3).isEmpty())
        //: %3 is the file's size in bytes.
        return QCoreApplication::translate(
                   "Serial port",
                   "Could not open %1: the port counts as in use, because its lock file %2 is "
                   "larger than any lock file (%3 bytes). If no program uses the port, remove "
                   "that file, then send again.")
            .arg(port, file, m.captured(2));
    //: %3 is what is wrong with the lock file, as the system says it.
    return QCoreApplication::translate("Serial port",
                                       "Could not open %1: the port counts as in use, because of "
                                       "its lock file %2 (%3). If no program uses the port, "
                                       "remove that file, then send again.")
        .arg(port, file, reason);
}

} // namespace

// Wraps the bare process id in a hold with no reason and no program, so it ends in one of the last
// two sentences below, depending on whether the id is above 0.
QString InUseText(const QString& portName, const QString& device, long long pid)
{
    return InUseText(portName, device, PortHold{pid, {}, {}, {}});
}

// Goes from the most telling facts to the least: a lock file's own problem, then process and
// program, then the process alone, then just "another program". An id of 0 or less counts as
// unknown, and a program name without an id isn't shown.
QString InUseText(const QString& portName, const QString& device, const PortHold& hold)
{
    const QString port = PortWithDevice(portName, device);
    // A reason means the lock file names no process, so there is no program to close and the user
    // is told about the file instead.
    if (!hold.reason.isEmpty())
        return LockFileInTheWay(port, hold.lockFile, hold.reason);
    if (hold.pid > 0 && !hold.program.isEmpty())
        //: %2 is the process id, %3 the program's name.
        return QCoreApplication::translate("Serial port",
                                           "Could not open %1: the port is in use by another "
                                           "program (process %2, %3). Close that program, then "
                                           "send again.")
            .arg(port, QString::number(hold.pid), hold.program);
    if (hold.pid > 0)
        //: %2 is the process id.
        return QCoreApplication::translate("Serial port",
                                           "Could not open %1: the port is in use by another "
                                           "program (process %2). Close that program, then send "
                                           "again.")
            .arg(port, QString::number(hold.pid));
    return QCoreApplication::translate("Serial port",
                                       "Could not open %1: the port is in use by another program. "
                                       "Close that program, then send again.")
        .arg(port);
}

// Joins two sentences: that the number has no port, and either the ports there are or, with an
// empty map, the advice to connect a cable.
QString NoDeviceText(int portNumber, const QMap<int, QString>& ports)
{
    //: %1 is the port ("COM7"), %2 its number.
    const QString text =
        QCoreApplication::translate(
            "Serial port", "Could not open %1: this computer has no serial port number %2.")
            .arg(ComPortName(portNumber))
            .arg(portNumber);
    if (ports.isEmpty())
        return WithAdvice(text, QCoreApplication::translate(
                                    "Serial port", "It reports no serial ports at all: connect "
                                                   "the Kest's serial or USB cable, then choose "
                                                   "its port."));
    // QMap iterates by ascending key, so the ports are listed in order of their numbers without
    // sorting.
    QStringList mapping;
    for (auto it = ports.cbegin(); it != ports.cend(); ++it)
        mapping << PortIsDevice(it.key(), it.value());
    //: %1 lists the ports, "COM1 is /dev/ttyS0, COM3 is /dev/ttyUSB0".
    return WithAdvice(text, QCoreApplication::translate("Serial port", "Its serial ports: %1.")
                                .arg(mapping.join(QStringLiteral(", "))));
}

namespace {

// The counterpart of Advice for a port reached by URL. There is no local device file, so
// permissions and groups play no part; faults not listed get no advice.
QString NetworkAdvice(PortFault fault)
{
    switch (fault) {
    case PortFault::NotFound:
        return QCoreApplication::translate(
            "Serial port", "Check the address and that the serial server is running, then "
                           "send again.");
    // PortOpener::Open reports a connection that timed out as NotFound, but only after this text
    // is made, so the user still reads the advice for a timeout.
    case PortFault::Timeout:
        return QCoreApplication::translate(
            "Serial port", "Check the network, the serial server and that the Kest is "
                           "switched on, then send again.");
    case PortFault::Resource:
        return QCoreApplication::translate(
            "Serial port", "The serial server may have restarted or given the port to "
                           "another client: send again.");
    case PortFault::Unsupported:
        return QCoreApplication::translate(
            "Serial port", "Let the serial server's port take 19200 bits per second, 8 data "
                           "bits, no parity, 1 stop bit and no flow control, then send "
                           "again.");
    default:
        return {};
    }
}

} // namespace

// The URL takes the place of the port's name and device, and the cause is used as given apart from
// blanks at its ends and closing full stops.
QString NetworkErrorText(const QString& url, const QString& action, PortFault fault,
                         const QString& cause)
{
    QString reason = cause.trimmed();
    while (reason.endsWith('.'))
        reason.chop(1);
    // Tested after the clean-up, so a cause of blanks or of a lone "." gets the fallback as well
    // as an empty one.
    if (reason.isEmpty())
        reason = QCoreApplication::translate("Serial port", "the system gave no reason");
    return WithAdvice(FailedText(action, url, reason), NetworkAdvice(fault));
}

} // namespace kest
