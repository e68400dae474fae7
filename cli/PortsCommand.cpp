#include "Commands.h"

#include <QCoreApplication>

#include "AdapterJson.h"
#include "CommandParser.h"
#include "Console.h"
#include "ExitCodes.h"
#include "NetworkLine.h"
#include "PortInventory.h"
#include "QtText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kest::cli {
using namespace kest::fleet;
namespace {

QJsonObject Json(const PortFacts& port)
{
    return {
        {"port", ComPortName(port.number)},
        {"device", port.device},
        {"adapter", AdapterJson(port.adapter)},
        {"inUse", bool(port.hold)},
        {"heldBy", port.hold && port.hold->pid > 0 ? QJsonValue(port.hold->pid) : QJsonValue()},
    };
}

} // namespace

int RunPorts(const CommandLine& line)
{
    CommandParser command(line);
    command.parser().setApplicationDescription(QCoreApplication::translate(
        "kest-config", "Lists every serial port as the window numbers it, with what the system "
                       "knows of its adapter and whether another program holds it. A Kest behind "
                       "a serial server is reached as rfc2217://HOST:PORT, where the tool sets "
                       "the server's port up (Telnet COM-PORT-OPTION), or socket://HOST:PORT, "
                       "where the server passes raw bytes to a port set up on the server."));
    command.AddJsonOption(QCoreApplication::translate("kest-config", "Print JSON for scripts."));
    if (const int status = command.ParseKeepingFaults(); status >= 0)
        return status;
    for (const QString& argument : command.parser().positionalArguments())
        command.Fault(QCoreApplication::translate("kest-config", "unexpected argument '%1'")
                          .arg(Echoed(argument)));
    if (command.HasFaults())
        return command.UsageErrors();

    const SystemPortResolver system;
    const QList<PortFacts> ports = PortInventory(system);
    if (command.Json()) {
        QJsonArray list;
        for (const PortFacts& port : ports)
            list << Json(port);
        Out(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)).trimmed());
        return Done;
    }
    if (ports.isEmpty())
        Out(QCoreApplication::translate("kest-config", "This computer reports no serial ports."));
    for (const PortFacts& port : ports)
        Out(PortFactsText(port));
    // On stderr, so that the list stays one port per line for scripts.
    //: %1 and %2 are the two forms of a serial server's port, as typed.
    Err(QCoreApplication::translate("kest-config",
                                    "A Kest behind a serial server: --port %1 or %2 (see send "
                                    "--help).")
            .arg(QLatin1String(Rfc2217PortForm), QLatin1String(SocketPortForm)));
    return Done;
}

} // namespace kest::cli
