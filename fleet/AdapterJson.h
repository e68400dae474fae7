#pragma once

#include "PortResolver.h"

#include <QJsonValue>

namespace kest::fleet {

// The adapter as every JSON answer gives it (ports, send, the fleet's
// report): null where the system reports nothing, each unknown fact null.
QJsonValue AdapterJson(const AdapterFacts& adapter);
// A USB vendor or product id as JSON: four hex digits, or null.
QJsonValue UsbId(const std::optional<quint16>& id);

} // namespace kest::fleet
