#include "Commands.h"

#include "CMscomm1.h"
#include "ClaimedSend.h"
#include "CommandParser.h"
#include "Console.h"
#include "ExitCodes.h"
#include "Fleet.h"
#include "NetworkLine.h"
#include "Outcomes.h"
#include "PortChoice.h"
#include "PortInventory.h"
#include "PortMessages.h"
#include "SendAdapters.h"
#include "SendReport.h"
#include "SendSequence.h"
#include "SentFrames.h"
#include "SerialPortError.h"
#include "SiteModel.h"
#include "StopSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

namespace kest::cli {
using namespace kest::fleet;
namespace {

void Print(const SendReport& r, bool json)
{
    if (json) {
        PrintJson(r.result, SendMessage(r), SendJson(r));
        return;
    }
    Out(QCoreApplication::translate("kest-config", "Port: %1")
            .arg(PortWithDevice(r.port, r.device)));
    Out(QCoreApplication::translate("kest-config", "Adapter: %1")
            .arg(AdapterReportText(r.device, r.adapter)));
    Out(QCoreApplication::translate("kest-config", "File: %1, fingerprint %2")
            .arg(r.file, r.fingerprint));
    if (r.unconfirmed > 0)
        Out(QCoreApplication::translate("kest-config",
                                        "Frames written: %1 of %2, and frame %3 may have arrived")
                .arg(r.written)
                .arg(SendSequence::FrameCount)
                .arg(r.written + 1));
    else
        Out(QCoreApplication::translate("kest-config", "Frames written: %1 of %2")
                .arg(r.written)
                .arg(SendSequence::FrameCount));
    Out(QCoreApplication::translate("kest-config", "Bytes: %1").arg(r.bytes));
    Out(QCoreApplication::translate("kest-config", "Time: %1 s")
            .arg(QLocale().toString(r.seconds, 'f', 2)));
    Out(QCoreApplication::translate("kest-config", "Result: %1").arg(r.message));
}

// The report as far as it is known before the port is touched.
SendReport ReportBefore(const QString& file, const ConfigurationModel& model,
                        const PortChoice& choice)
{
    SendReport report;
    report.file = file;
    report.fingerprint = ToQString(FramesFingerprint(SentFrames(model)));
    report.port = choice.resolver->NameFor(choice.number);
    report.device = choice.resolver->DeviceFor(choice.number);
    if (!report.device.isEmpty())
        report.adapter = choice.resolver->AdapterOf(report.device);
    return report;
}

// The open a send would make, and nothing written; `free` says so.
int DryRun(CMscomm1& serial, SendReport& report, const QString& free)
{
    try {
        serial.ForgetDevice();
        serial.SetPortOpen(true);
        const bool opened = serial.GetPortOpen();
        serial.SetPortOpen(false);
        if (!opened) {
            report.error = PortErrorText(report.port, report.device, QStringLiteral("open"),
                                         PortFault::Other, {});
            report.fault = PortFault::Other;
        }
    } catch (const SerialPortError& e) {
        report.error = e.text();
        report.fault = e.fault();
    }
    if (!report.error.isEmpty()) {
        Err(report.error);
        report.result = QStringLiteral("port-not-usable");
        report.message =
            QCoreApplication::translate("kest-config", "dry run: the port is not usable");
        return PortNotUsable;
    }
    report.result = QStringLiteral("dry-run");
    report.message = free;
    return Done;
}

// The claimed send, as the window's send button makes it; a signal ends it
// after the frame being written.
int Send(CMscomm1& serial, const ConfigurationModel& model, const StopSignals& stop, bool rawTcp,
         SendReport& report)
{
    StderrProgress progress(SendSequence::FrameCount, StderrIsTerminal());
    SleepPause pause;
    StderrMessages messages;
    SendSequence sequence(model, serial, progress, pause, messages);
    sequence.StopWhen(&stop);
    const SendOutcome outcome = RunClaimedSend(serial, sequence);
    progress.Hide();
    report.written = outcome.framesWritten;
    report.unconfirmed = outcome.framesUnconfirmed;
    report.bytes = outcome.bytesWritten;
    report.error = outcome.error;
    report.fault = outcome.fault;

    using Failure = SendOutcome::Failure;
    if (outcome.failure == Failure::Stopped) {
        // The port is closed and released; the frames so far are whole.
        report.signal = QLatin1String(stop.Name());
        const QString stopped =
            report.written == 0
                ? QCoreApplication::translate(
                      "kest-config", "Stopped by %1 before the first frame: nothing was sent.")
                : QCoreApplication::translate("kest-config", "Stopped by %1.");
        report.error = (stopped.arg(report.signal) + ' ' + report.error).trimmed();
    }
    if (!report.error.isEmpty())
        Err(report.error);
    else if (!messages.shown.isEmpty())
        report.error = messages.shown.join(' ');

    if (outcome.failure == Failure::Stopped) {
        report.result = QStringLiteral("stopped");
        report.message =
            QCoreApplication::translate("kest-config", "stopped by %1").arg(report.signal);
    } else if (outcome.failure == Failure::Other) {
        report.result = QStringLiteral("failed");
        report.message = QCoreApplication::translate("kest-config", "not sent");
    } else if (outcome.failure == Failure::None && report.written == SendSequence::FrameCount) {
        report.result = QStringLiteral("sent");
        report.message = rawTcp ? QCoreApplication::translate(
                                      "kest-config", "written to the server; a raw TCP server "
                                                     "confirms nothing")
                                : QCoreApplication::translate("kest-config", "sent");
    } else if (report.written > 0 || report.unconfirmed > 0) {
        // A frame may have reached the Kest: it is not as it was.
        report.result = QStringLiteral("stopped-midway");
        report.message = QCoreApplication::translate("kest-config", "stopped midway");
    } else {
        report.result = QStringLiteral("port-not-usable");
        report.message = QCoreApplication::translate("kest-config", "not sent");
    }
    return CodeOf(report.result.toStdString());
}

} // namespace

int RunSend(const CommandLine& line)
{
    if (NamesAnInventory(line.arguments))
        return RunFleetSend(line);
    CommandParser command(line);
    command.parser().setApplicationDescription(QCoreApplication::translate(
        "kest-config", "Sends the site file's configuration as the window's send button does: "
                       "22 frames, the port opened before and closed after each one; a serial "
                       "server's connection is held for the whole send."));
    command.AddFileArgument();
    command.parser().addOptions({
        {QStringLiteral("port"), PortOptionHelp(), QStringLiteral("PORT")},
        {QStringLiteral("dry-run"),
         QCoreApplication::translate(
             "kest-config", "Find the port and check that it is free, or connect to the serial "
                            "server and set its port up; write nothing.")},
        {QStringLiteral("timeout"),
         QCoreApplication::translate(
             "kest-config", "How long finding a serial server, connecting and setting its port up "
                            "may take each, in seconds (default %1).")
             .arg(double(DefaultConnectTimeout.count()) / 1000.0),
         QStringLiteral("S")},
    });
    command.AddJsonOption(QCoreApplication::translate("kest-config", "Print the report as JSON."));
    if (const int status = command.Parse(); status >= 0)
        return status;
    QCommandLineParser& p = command.parser();
    if (!p.isSet(QStringLiteral("port")))
        return command.UsageError(QCoreApplication::translate("kest-config", "no --port given"));
    QString portError;
    const std::optional<PortChoice> choice = ChoosePort(p.value(QStringLiteral("port")), portError);
    if (!choice)
        return command.UsageError(portError);
    std::chrono::milliseconds connectTimeout = DefaultConnectTimeout;
    if (p.isSet(QStringLiteral("timeout"))) {
        bool ok = false;
        const double seconds = p.value(QStringLiteral("timeout")).toDouble(&ok);
        if (!ok || !(seconds > 0) || seconds > 3600)
            return command.UsageError(QCoreApplication::translate(
                "kest-config", "--timeout takes a number of seconds above 0, up to 3600"));
        connectTimeout = std::chrono::milliseconds(qint64(seconds * 1000));
    }

    QString file;
    int status = Done;
    const std::optional<Site> site = command.OneSiteFile(file, status);
    if (!site)
        return status;
    ConfigurationModel model = ModelOf(*site);
    model.portList.Select(choice->number - 1);
    // From here a signal waits for the next safe point.
    const StopSignals stop;

    SendReport report = ReportBefore(file, model, *choice);
    CMscomm1 serial(choice->resolver);
    serial.SetCommPort(static_cast<std::int16_t>(choice->number));
    serial.SetConnectTimeout(connectTimeout);
    QElapsedTimer clock;
    clock.start();
    const bool rawTcp = choice->network && choice->network->kind == NetworkAddress::Kind::Socket;
    const QString free =
        !choice->network ? QCoreApplication::translate(
                               "kest-config", "dry run: the port is free, nothing was written")
        : choice->network->kind == NetworkAddress::Kind::Rfc2217
            ? QCoreApplication::translate(
                  "kest-config", "dry run: the server set its port up, nothing was written")
            : QCoreApplication::translate(
                  "kest-config", "dry run: the server took the connection, nothing was written");
    status = p.isSet(QStringLiteral("dry-run")) ? DryRun(serial, report, free)
                                                : Send(serial, model, stop, rawTcp, report);
    report.seconds = double(clock.nsecsElapsed()) / 1e9;
    Print(report, command.Json());
    return status;
}

} // namespace kest::cli
