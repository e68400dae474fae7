#pragma once

#include "PortResolver.h"

#include <QMap>

// Port numbers mapped to devices by the test, typically pseudo-terminals.
class MapPortResolver : public kest::PortResolver {
public:
    QMap<int, QString> devices;

    QString DeviceFor(int portNumber) const override { return devices.value(portNumber); }
    QMap<int, QString> Ports() const override { return devices; }
};
