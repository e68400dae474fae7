#include "Commands.h"

#include "CMscomm1.h"
#include "ClaimedSend.h"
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
    QString result;
    QString error;
};

QJsonValue Id(const std::optional<quint16>& id)
{
    return id ? QJsonValue(QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0'))) : QJsonValue();
}

void Print(const SendReport& r, bool json)
{
    if (json) {
        const QJsonObject adapter{
            {"description", r.adapter.description},   {"manufacturer", r.adapter.manufacturer},
            {"serialNumber", r.adapter.serialNumber}, {"vendorId", Id(r.adapter.vendorId)},
            {"productId", Id(r.adapter.productId)},
        };
        const QJsonObject report{
            {"port", r.port},
            {"device", r.device},
            {"adapter", adapter},
            {"file", r.file},
            {"fingerprint", r.fingerprint},
            {"framesWritten", r.written},
            {"frames", SendSequence::FrameCount},
            {"bytes", r.bytes},
            {"seconds", r.seconds},
            {"result", r.result},
            {"error", r.error.isEmpty() ? QJsonValue() : QJsonValue(r.error)},
        };
        Out(QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Indented)).trimmed());
        return;
    }
    const QString adapter = AdapterText(r.adapter);
    Out(QStringLiteral("Port: %1")
            .arg(r.device.isEmpty() || r.device == r.port
                     ? r.port
                     : QStringLiteral("%1 (%2)").arg(r.port, r.device)));
    Out(QStringLiteral("Adapter: %1")
            .arg(adapter.isEmpty() ? QStringLiteral("none reported") : adapter));
    Out(QStringLiteral("File: %1, fingerprint %2").arg(r.file, r.fingerprint));
    Out(QStringLiteral("Frames written: %1 of %2").arg(r.written).arg(SendSequence::FrameCount));
    Out(QStringLiteral("Bytes: %1").arg(r.bytes));
    Out(QStringLiteral("Time: %1 s").arg(r.seconds, 0, 'f', 2));
    Out(QStringLiteral("Result: %1").arg(r.result));
}

} // namespace

int RunSend(const QStringList& arguments)
{
    CommandParser command(QStringLiteral("send"),
                          QStringLiteral("send FILE --port PORT [--dry-run] [--json]"));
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
        {QStringLiteral("json"), QStringLiteral("Print the report as JSON.")},
    });
    if (const int status = command.Parse(arguments); status >= 0)
        return status;
    const std::optional<QString> file = command.OneFile();
    if (!file)
        return Usage;
    QCommandLineParser& p = command.parser();
    if (!p.isSet(QStringLiteral("port")))
        return command.UsageError(QStringLiteral("no --port given"));
    QString portError;
    const std::optional<PortChoice> choice = ChoosePort(p.value(QStringLiteral("port")), portError);
    if (!choice)
        return command.UsageError(portError);
    const bool json = p.isSet(QStringLiteral("json"));

    const std::optional<Site> site = ReadSite(*file);
    if (!site)
        return BadSiteFile;
    ConfigurationModel model = ModelOf(*site);
    model.portList.Select(choice->number - 1);

    SendReport report;
    report.file = *file;
    report.fingerprint = Text(FramesFingerprint(SentFrames(model)));
    report.port = choice->byPath ? p.value(QStringLiteral("port")) : ComPortName(choice->number);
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
                report.error = PortErrorText(ComPortName(choice->number), report.device,
                                             QStringLiteral("open"), PortFault::Other, {});
        } catch (const SerialPortError& e) {
            report.error = e.text();
        }
        report.seconds = double(clock.nsecsElapsed()) / 1e9;
        report.result = report.error.isEmpty()
                            ? QStringLiteral("dry run: the port is free, nothing was written")
                            : QStringLiteral("dry run: the port is not usable");
        if (!report.error.isEmpty())
            Err(report.error);
        Print(report, json);
        return report.error.isEmpty() ? Done : PortNotUsable;
    }

    StderrProgress progress(SendSequence::FrameCount, StderrIsTerminal());
    SleepPause pause;
    StderrMessages messages;
    SendSequence sequence(model, serial, progress, pause, messages);
    const SendOutcome outcome = RunClaimedSend(serial, sequence);
    progress.Hide();
    report.seconds = double(clock.nsecsElapsed()) / 1e9;
    report.written = outcome.framesWritten;
    report.bytes = outcome.bytesWritten;
    report.error = outcome.error;
    const bool portFailed = outcome.failure == SendOutcome::Failure::Port;
    const bool otherFailure = outcome.failure == SendOutcome::Failure::Other;

    if (!report.error.isEmpty())
        Err(report.error);
    else if (!messages.shown.isEmpty())
        report.error = messages.shown.join(' ');

    int status = Done;
    if (otherFailure)
        status = Failed;
    else if (portFailed || report.written < SendSequence::FrameCount)
        status = report.written > 0 ? StoppedMidway : PortNotUsable;
    report.result = status == Done            ? QStringLiteral("sent")
                    : status == StoppedMidway ? QStringLiteral("stopped midway")
                                              : QStringLiteral("not sent");
    Print(report, json);
    return status;
}

} // namespace kest::cli
