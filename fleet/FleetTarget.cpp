#include "FleetTarget.h"

#include "QtText.h"

namespace kest::fleet {

QString TargetName(const Target& t)
{
    const QString port = ToQString(t.row.port);
    return t.row.label.empty() ? port : QStringLiteral("%1 (%2)").arg(ToQString(t.row.label), port);
}

} // namespace kest::fleet
