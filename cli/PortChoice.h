#pragma once

#include "NetworkLine.h"
#include "PortResolver.h"

#include <QString>

#include <memory>
#include <optional>

namespace kest::cli {

// What --port names: "COMn" numbered as the window numbers it, a device
// path used as given, or a serial server's port.
struct PortChoice {
    std::shared_ptr<const PortResolver> resolver;
    int number = 1;
    std::optional<NetworkAddress> network;
};

// Empty, with `error` set, when the text names no port the tool can have.
std::optional<PortChoice> ChoosePort(const QString& text, QString& error);

// --port's help, for every command that takes one.
QString PortOptionHelp();

// What a report says of the adapter behind `device`: what the system knows
// of it, the address of a serial server, or that nothing was reported.
QString AdapterReportText(const QString& device, const AdapterFacts& adapter);

} // namespace kest::cli
