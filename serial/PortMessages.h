#pragma once

#include "PortFault.h"

#include <QMap>
#include <QString>

#include <functional>

namespace kest {

// A user's text for a failed port operation: what failed, the system's cause
// and, for the causes users meet most, what to do about it. `action` is what
// failed: "open", "read from", "write to", "close" or "connect to", each
// worded as a sentence of its own.
QString PortErrorText(const QString& portName, const QString& device, const QString& action,
                      PortFault fault, const QString& cause);

// For a port that another program holds; pid 0 when it is not known.
QString InUseText(const QString& portName, const QString& device, long long pid);

// For a failed operation on a serial server's port, named by its URL.
QString NetworkErrorText(const QString& url, const QString& action, PortFault fault,
                         const QString& cause);

struct PortHold;
// The same, naming the holder's program, or the lock file in the way.
QString InUseText(const QString& portName, const QString& device, const PortHold& hold);

// The group that serial devices belong to on this system, as far as its
// groups tell: dialout on Debian, Ubuntu, Fedora and openSUSE, uucp on Arch
// and Gentoo; dialout where neither exists. `exists` says whether the
// system has a group of that name.
QString SerialDeviceGroup(const std::function<bool(const QString&)>& exists);
QString SerialDeviceGroup();

// Whether this user belongs to a group: in this session's groups, or in the
// system's list only (added since the session began), or not at all.
enum class GroupMembership { No, Listed, InSession };
GroupMembership MembershipOf(const QString& group);

// What to do about `device`, which this user may not open: join the group
// that owns it, or where that is root's or the terminals' (`owner` then
// tells nothing), the system's usual one; never a group the user is in.
QString NoAccessAdvice(const QString& device, const QString& owner, const QString& usualGroup,
                       const std::function<GroupMembership(const QString&)>& membership);

// For a port number with no device behind it: says so and names what the
// system does have.
QString NoDeviceText(int portNumber, const QMap<int, QString>& ports);

} // namespace kest
