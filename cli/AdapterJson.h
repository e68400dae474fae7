#pragma once

#include "PortResolver.h"

#include <QJsonValue>

namespace kest::cli {

// The adapter as every JSON answer gives it (ports, send, the fleet's
// report): null where the system reports nothing, each unknown fact null.
QJsonValue AdapterJson(const AdapterFacts& adapter);

} // namespace kest::cli
