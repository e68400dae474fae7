#pragma once

#include "PortHold.h"
#include "PortResolver.h"

#include <QList>
#include <QString>

#include <optional>

namespace kest {

// A port as the tool numbers it, the adapter behind it and who holds it.
struct PortFacts {
    int number = 0; // "COM3" is 3
    QString device; // what is opened for it
    AdapterFacts adapter;
    std::optional<PortHold> hold; // another program's, now
};

// Every port the resolver knows, in port-number order.
QList<PortFacts> PortInventory(const PortResolver& resolver);

// One port's facts.
PortFacts FactsOf(const PortResolver& resolver, int number, const QString& device);

// "FT232R USB UART, FTDI, serial A10K3X, USB 0403:6001"; empty without facts.
QString AdapterText(const AdapterFacts& adapter);

// "COM3 is /dev/ttyUSB0 (FT232R USB UART, FTDI, USB 0403:6001), in use by
// another program (process 4711)".
QString PortFactsText(const PortFacts& facts);

// The port list's tooltip: the ports 1 … count with their facts.
QString PortInventoryText(const QList<PortFacts>& ports, int count);

} // namespace kest
