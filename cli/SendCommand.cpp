#include "Commands.h"

#include "CMscomm1.h"
#include "CommandParser.h"
#include "Console.h"
#include "ExitCodes.h"
#include "PortChoice.h"
#include "PortInventory.h"
#include "PortMessages.h"
#include "SendAdapters.h"
#include "SendSequence.h"
#include "SentFrames.h"
#include "SerialPortError.h"
#include "SiteModel.h"
#include "StopSignals.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

namespace kest::cli {
namespace {

struct SendReport {
    QString port;
    QString device;
    AdapterFacts adapter;
    QString file;
    QString fingerprint;
    int written = 0;
    qint64 bytes = 0;
    double seconds = 0;
    QString result;  // a word of ResultTable
    QString message; // what the result means, in words
    QString error;
    QString signal; // the signal that stopped the send, if one did
};

void Print(const SendReport& r, bool json)
{
    if (json) {
        const QJsonObject adapter{
            {"description", r.adapter.description},   {"manufacturer", r.adapter.manufacturer},
            {"serialNumber", r.adapter.serialNumber}, {"vendorId", UsbId(r.adapter.vendorId)},
            {"productId", UsbId(r.adapter.productId)},
        };
        PrintJson(r.result, r.message,
                  {
            {"port", r.port},
            {"device", r.device},
            {"adapter", adapter},
            {"file", r.file},
            {"fingerprint", r.fingerprint},
            {"framesWritten", r.written},
            {"frames", SendSequence::FrameCount},
            {"bytes", r.bytes},
            {"seconds", r.seconds},
            {"error", r.error.isEmpty() ? QJsonValue() : QJsonValue(r.error)},
            {"signal", r.signal.isEmpty() ? QJsonValue() : QJsonValue(r.signal)},
                  });
        return;
    }
    const QString adapter = AdapterText(r.adapter);
    Out(QStringLiteral("Port: %1").arg(PortWithDevice(r.port, r.device)));
    Out(QStringLiteral("Adapter: %1")
            .arg(adapter.isEmpty() ? QStringLiteral("none reported") : adapter));
    Out(QStringLiteral("File: %1, fingerprint %2").arg(r.file, r.fingerprint));
    Out(QStringLiteral("Frames written: %1 of %2").arg(r.written).arg(SendSequence::FrameCount));
    Out(QStringLiteral("Bytes: %1").arg(r.bytes));
    Out(QStringLiteral("Time: %1 s").arg(r.seconds, 0, 'f', 2));
    Out(QStringLiteral("Result: %1").arg(r.message));
}

} // namespace

int RunSend(const CommandLine& line)
{
    CommandParser command(line);
    command.parser().setApplicationDescription(
        QStringLiteral("Sends the site file's configuration as the window's send button does: "
                       "22 frames, the port opened before and closed after each one."));
    command.AddFileArgument();
    command.parser().addOptions({
        {QStringLiteral("port"),
         QStringLiteral("COM1 … COM12 as the window numbers them, or a device path."),
         QStringLiteral("PORT")},
        {QStringLiteral("dry-run"),
         QStringLiteral("Find the port and check that it is free; write nothing.")},
    });
    command.AddJsonOption(QStringLiteral("Print the report as JSON."));
    if (const int status = command.Parse(); status >= 0)
        return status;
    QCommandLineParser& p = command.parser();
    if (!p.isSet(QStringLiteral("port")))
        return command.UsageError(QStringLiteral("no --port given"));
    QString portError;
    const std::optional<PortChoice> choice = ChoosePort(p.value(QStringLiteral("port")), portError);
    if (!choice)
        return command.UsageError(portError);
    const bool json = command.Json();

    QString file;
    int status = Done;
    const std::optional<Site> site = command.OneSiteFile(file, status);
    if (!site)
        return status;
    ConfigurationModel model = ModelOf(*site);
    model.portList.Select(choice->number - 1);
    // From here a signal waits for the next safe point.
    const StopSignals stop;

    SendReport report;
    report.file = file;
    report.fingerprint = ToQString(FramesFingerprint(SentFrames(model)));
    report.port = choice->resolver->NameFor(choice->number);
    report.device = choice->resolver->DeviceFor(choice->number);
    if (!report.device.isEmpty())
        report.adapter = choice->resolver->AdapterOf(report.device);

    CMscomm1 serial(choice->resolver);
    serial.SetCommPort(static_cast<std::int16_t>(choice->number));
    QElapsedTimer clock;
    clock.start();

    if (p.isSet(QStringLiteral("dry-run"))) {
        // The open a send would make, and nothing written.
        try {
            serial.ForgetDevice();
            serial.SetPortOpen(true);
            const bool opened = serial.GetPortOpen();
            serial.SetPortOpen(false);
            if (!opened)
                report.error = PortErrorText(report.port, report.device,
                                             QStringLiteral("open"), PortFault::Other, {});
        } catch (const SerialPortError& e) {
            report.error = e.text();
        }
        report.seconds = double(clock.nsecsElapsed()) / 1e9;
        report.result = report.error.isEmpty() ? QStringLiteral("dry-run")
                                               : QStringLiteral("port-not-usable");
        report.message = report.error.isEmpty()
                             ? QStringLiteral("dry run: the port is free, nothing was written")
                             : QStringLiteral("dry run: the port is not usable");
        if (!report.error.isEmpty())
            Err(report.error);
        Print(report, json);
        return report.error.isEmpty() ? Done : PortNotUsable;
    }

    CountingPort counting(serial);
    StderrProgress progress(SendSequence::FrameCount, StderrIsTerminal());
    SleepPause pause;
    StderrMessages messages;
    SendSequence sequence(model, counting, progress, pause, messages);
    sequence.StopWhen(&stop);

    // As the window's send button: the device behind the number now, for
    // the whole send.
    serial.ForgetDevice();
    bool portFailed = false;
    bool otherFailure = false;
    bool stopped = false;
    try {
        const PortClaim claim(serial); // others keep out between the frames too
        sequence.SendConfiguration();
    } catch (const SendStopped&) {
        // The port is closed and released; the frames so far are whole.
        stopped = true;
        report.signal = QLatin1String(stop.Name());
        report.error = counting.frames == 0
                           ? QStringLiteral("Stopped by %1 before the first frame: nothing was "
                                            "sent.")
                                 .arg(report.signal)
                           : QStringLiteral("Stopped by %1.").arg(report.signal);
    } catch (const SerialPortError& e) {
        report.error = e.text();
        portFailed = true;
    } catch (const std::exception& e) {
        report.error = QString::fromUtf8(e.what());
        otherFailure = true;
    }
    progress.Hide();
    report.seconds = double(clock.nsecsElapsed()) / 1e9;
    report.written = counting.frames;
    report.bytes = counting.bytes;

    if (!report.error.isEmpty()) {
        const QString note = QString::fromStdWString(sequence.StoppedMidwayNote());
        if (!note.isEmpty())
            report.error += ' ' + note;
        Err(report.error);
    } else if (!messages.shown.isEmpty()) {
        report.error = messages.shown.join(' ');
    }

    if (stopped)
        status = StoppedMidway;
    else if (otherFailure)
        status = Failed;
    else if (portFailed || report.written < SendSequence::FrameCount)
        status = report.written > 0 ? StoppedMidway : PortNotUsable;
    report.result = stopped                   ? QStringLiteral("stopped")
                    : status == Done          ? QStringLiteral("sent")
                    : status == StoppedMidway ? QStringLiteral("stopped-midway")
                    : status == PortNotUsable ? QStringLiteral("port-not-usable")
                                              : QStringLiteral("failed");
    report.message = stopped                   ? QStringLiteral("stopped by %1").arg(report.signal)
                     : status == Done          ? QStringLiteral("sent")
                     : status == StoppedMidway ? QStringLiteral("stopped midway")
                                               : QStringLiteral("not sent");
    Print(report, json);
    return status;
}

} // namespace kest::cli
