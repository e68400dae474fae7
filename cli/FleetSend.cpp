#include "Fleet.h"

#include "AtomicFile.h"
#include "CommandParser.h"
#include "ConfigurationModel.h"
#include "Console.h"
#include "ExitCodes.h"
#include "InventoryFile.h"
#include "NetworkLine.h"
#include "Outcomes.h"
#include "PortResolver.h"
#include "QtText.h"
#include "SendSequence.h"
#include "SentFrames.h"
#include "SiteModel.h"
#include "StopSignals.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

#ifndef _WIN32
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace kest::cli {
namespace {

constexpr int DefaultJobs = 16;
constexpr int MaxJobs = 64;
// A send takes a few seconds; a target still busy after this is stopped, so
// that a hang never keeps the run from ending.
constexpr int DefaultTimeoutSeconds = 120;
constexpr int KillGraceMs = 5000;

enum class PortKind { Com, Path, Usb, Network };

const char* KindName(PortKind kind)
{
    switch (kind) {
    case PortKind::Com:
        return "com";
    case PortKind::Path:
        return "path";
    case PortKind::Usb:
        return "usb";
    case PortKind::Network:
        return "network";
    }
    return "path";
}

struct Target {
    InventoryRow row;
    PortKind kind = PortKind::Path;
    QString portArgument; // what the send is given
    QString resolved;     // the device or address behind the port, empty if none
    AdapterFacts adapter;
    QString server; // host:port of a network port
    QString sitePath;
    QString siteSha256;
    QString fingerprint;
    QString framesSha256;
    std::pair<QString, QString> notSent; // result and message known before any send

    // What happened.
    QString result;
    QString message;
    QDateTime started;
    QDateTime ended;
    int framesWritten = 0;
    qint64 bytes = 0;
    int progress = 0;
    bool running = false;
    bool timedOut = false;
    std::unique_ptr<QProcess> process;
    QByteArray errText;
};

QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QString Utc(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QString UsbId(const std::optional<quint16>& id)
{
    return id ? QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0')) : QString();
}

QJsonValue NullIfEmpty(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QString TargetName(const Target& t)
{
    const QString port = ToQString(t.row.port);
    return t.row.label.empty() ? port : QStringLiteral("%1 (%2)").arg(ToQString(t.row.label), port);
}

// Finds the device behind each row's port as far as can be known without
// opening it; a usb: name is matched against the adapters plugged in now.
// Returns what is wrong with a port no send could take, empty otherwise.
QString Resolve(Target& t, const QList<ListedPort>& listed)
{
    const QString port = ToQString(t.row.port);
    t.portArgument = port;
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (IsNetworkPort(port)) {
        t.kind = PortKind::Network;
        QString error;
        const std::optional<NetworkAddress> address = ParseNetworkAddress(port, error);
        if (!address)
            return error;
        t.resolved = t.portArgument = address->Url();
        t.server = t.resolved.mid(t.resolved.indexOf(QLatin1String("://")) + 3);
    } else if (port.startsWith(QLatin1String("usb:"), Qt::CaseInsensitive)) {
        t.kind = PortKind::Usb;
        const QString serial = port.mid(4);
        QStringList matches;
        for (const ListedPort& listedPort : listed) {
            if (listedPort.adapter && listedPort.facts.serialNumber == serial) {
                matches << listedPort.location;
                t.adapter = listedPort.facts;
            }
        }
        if (matches.size() == 1) {
            t.resolved = t.portArgument = matches.first();
        } else if (matches.size() > 1) {
            // Some adapters share one number; sending to either could be wrong.
            t.adapter = {};
            t.notSent = {QStringLiteral("port-not-usable"),
                         QStringLiteral("%1 adapters have the USB serial number %2 (%3): name the "
                                        "Kest's one by its path.")
                             .arg(matches.size())
                             .arg(serial, matches.join(QStringLiteral(", ")))};
        } else {
            t.notSent = {QStringLiteral("no-device"),
                         QStringLiteral("No USB adapter with the serial number %1 is plugged in.")
                             .arg(serial)};
        }
    } else if (const QRegularExpressionMatch m = com.match(port); m.hasMatch()) {
        t.kind = PortKind::Com;
        t.resolved = SystemPortResolver().DeviceFor(m.captured(1).toInt());
    } else {
        t.kind = PortKind::Path;
        const QFileInfo info(port);
        t.resolved = info.exists() ? info.canonicalFilePath() : QString();
    }
    if (t.kind != PortKind::Network && t.kind != PortKind::Usb && !t.resolved.isEmpty()) {
        for (const ListedPort& listedPort : listed) {
            if (QFileInfo(listedPort.location).canonicalFilePath() == t.resolved)
                t.adapter = listedPort.facts;
        }
    }
    return {};
}

QString FileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return Hex(hash.result());
}

// The frames once, here, before any send starts: the builders' buffers are
// shared, and every send runs in a process of its own anyway.
bool DescribeSite(Target& t)
{
    t.sitePath = PathQ(t.row.sitePath);
    const std::optional<Site> site = ReadSite(t.sitePath);
    if (!site)
        return false;
    const std::vector<FrameBytes> frames = SentFrames(ModelOf(*site));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const FrameBytes& frame : frames)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())));
    t.framesSha256 = Hex(hash.result());
    t.fingerprint = ToQString(FramesFingerprint(frames));
    t.siteSha256 = FileSha256(t.sitePath);
    return true;
}

// The result of a send from its exit status and report.
void Conclude(Target& t, int exitCode, bool crashed, const QByteArray& out, bool dryRun)
{
    const QJsonObject report = QJsonDocument::fromJson(out).object();
    t.framesWritten = report.value(QStringLiteral("framesWritten")).toInt();
    t.bytes = qint64(report.value(QStringLiteral("bytes")).toDouble());
    t.message = report.value(QStringLiteral("error")).toString();
    const QString fault = report.value(QStringLiteral("fault")).toString();
    if (t.message.isEmpty()) {
        // A send that ends before its report says why on stderr alone.
        const QList<QByteArray> lines = t.errText.trimmed().split('\n');
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (!line->startsWith("frame ") && !line->trimmed().isEmpty()) {
                t.message = QString::fromUtf8(line->trimmed());
                break;
            }
        }
    }
    if (t.timedOut) {
        // A send asked to stop reports how far it got; one made to, not.
        if (!report.contains(QStringLiteral("framesWritten")))
            t.framesWritten = t.progress;
        t.result = QStringLiteral("timed-out");
        t.message = QStringLiteral("The send did not end within the time limit and was "
                                   "stopped after %1 of the %2 frames.")
                        .arg(t.framesWritten)
                        .arg(SendSequence::FrameCount);
        return;
    }
    if (report.value(QStringLiteral("result")).toString() == QLatin1String("stopped")) {
        t.result = QStringLiteral("stopped");
        return;
    }
    if (crashed) {
        t.result = QStringLiteral("failed");
        t.message = QStringLiteral("The send ended abnormally.");
        return;
    }
    switch (exitCode) {
    case Done:
        t.result = dryRun ? QStringLiteral("checked") : QStringLiteral("sent");
        if (dryRun)
            t.message =
                QStringLiteral("Would send the %1 frames of %2 (fingerprint %3) to %4.")
                    .arg(SendSequence::FrameCount)
                    .arg(ToQString(t.row.site), t.fingerprint,
                         t.resolved.isEmpty() || t.resolved == ToQString(t.row.port)
                             ? ToQString(t.row.port)
                             : QStringLiteral("%1 (%2)").arg(ToQString(t.row.port), t.resolved));
        return;
    case BadSiteFile:
        t.result = QStringLiteral("bad-site-file");
        return;
    case StoppedMidway:
        t.result = QStringLiteral("stopped-midway");
        return;
    case PortNotUsable:
        if (fault == QLatin1String(NameOf(PortFault::AlreadyOpen).data()))
            t.result = QStringLiteral("port-in-use");
        else if (fault == QLatin1String(NameOf(PortFault::NotFound).data()))
            t.result = QStringLiteral("no-device");
        else if (fault == QLatin1String(NameOf(PortFault::Permission).data()))
            t.result = QStringLiteral("no-permission");
        else
            t.result = QStringLiteral("port-not-usable");
        return;
    default:
        t.result = QStringLiteral("failed");
        return;
    }
}

QJsonObject TargetJson(const Target& t)
{
    QJsonObject columns;
    for (const auto& [name, value] : t.row.extra)
        columns.insert(ToQString(name), ToQString(value));
    QJsonValue adapter;
    if (!t.adapter.description.isEmpty() || !t.adapter.manufacturer.isEmpty() ||
        !t.adapter.serialNumber.isEmpty() || t.adapter.vendorId || t.adapter.productId)
        adapter = QJsonObject{
            {"vendorId", NullIfEmpty(UsbId(t.adapter.vendorId))},
            {"productId", NullIfEmpty(UsbId(t.adapter.productId))},
            {"serialNumber", NullIfEmpty(t.adapter.serialNumber)},
            {"manufacturer", NullIfEmpty(t.adapter.manufacturer)},
            {"description", NullIfEmpty(t.adapter.description)},
        };
    return QJsonObject{
        {"line", t.row.line},
        {"label", ToQString(t.row.label)},
        {"port", QJsonObject{{"given", ToQString(t.row.port)},
                             {"kind", QString::fromLatin1(KindName(t.kind))},
                             {"resolved", NullIfEmpty(t.resolved)}}},
        {"adapter", adapter},
        {"server", NullIfEmpty(t.server)},
        {"site", QJsonObject{{"file", ToQString(t.row.site)},
                             {"path", t.sitePath},
                             {"sha256", t.siteSha256},
                             {"fingerprint", t.fingerprint}}},
        {"framesSha256", t.framesSha256},
        {"started", NullIfEmpty(Utc(t.started))},
        {"ended", NullIfEmpty(Utc(t.ended))},
        {"frames", SendSequence::FrameCount},
        {"framesWritten", t.framesWritten},
        {"bytes", t.bytes},
        {"result", t.result},
        {"message", NullIfEmpty(t.message)},
        {"columns", columns},
    };
}

const TargetResult& ResultOf(const Target& t)
{
    const TargetResult* result = ResultNamed(t.result.toStdString());
    return result ? *result : *ResultNamed("failed");
}

// The run's exit status: its worst target's, in the table's order.
int AggregateStatus(const std::vector<Target>& targets)
{
    const TargetResult* worst = nullptr;
    for (const Target& t : targets) {
        const TargetResult& r = ResultOf(t);
        if (!worst || &r < worst)
            worst = &r;
    }
    return worst ? int(worst->status) : int(Done);
}

void PrintSummary(const std::vector<Target>& targets, bool toStdout)
{
    QList<QStringList> rows{{QStringLiteral("Label"), QStringLiteral("Port"),
                             QStringLiteral("Frames"), QStringLiteral("Result")}};
    for (const Target& t : targets)
        rows.append({ToQString(t.row.label), ToQString(t.row.port),
                     QStringLiteral("%1/%2").arg(t.framesWritten).arg(SendSequence::FrameCount),
                     t.result});
    std::vector<int> widths(4, 0);
    for (const QStringList& row : rows) {
        for (int i = 0; i < 4; ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], int(row[i].size()));
    }
    int sent = 0;
    for (const Target& t : targets)
        sent += ResultOf(t).status == Done ? 1 : 0;
    for (const QStringList& row : rows) {
        QString line;
        for (int i = 0; i < 4; ++i)
            line += (i ? QStringLiteral("  ") : QString()) +
                    (i == 3 ? row[i] : row[i].leftJustified(widths[std::size_t(i)]));
        toStdout ? Out(line) : Err(line);
    }
    const QString total =
        QStringLiteral("%1 of %2 targets succeeded.").arg(sent).arg(targets.size());
    toStdout ? Out(total) : Err(total);
}

// Whether a line per target fits on the terminal, to be redrawn in place
// with its escape sequences; Windows consoles may not take them.
bool RedrawFits(std::size_t lines)
{
#ifdef _WIN32
    (void)lines;
    return false;
#else
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0)
        return lines <= 20; // a terminal that does not say: the smallest in use
    return lines < size.ws_row;
#endif
}

// Progress on stderr: on a terminal a line per target, redrawn in place;
// for a log or a pipe a line when a target starts and one when it ends.
class FleetProgress {
public:
    FleetProgress(const std::vector<Target>& targets, bool terminal)
        : targets_(targets), terminal_(terminal)
    {
    }
    void Started(const Target& t)
    {
        if (terminal_)
            Redraw();
        else
            Err(QStringLiteral("[%1/%2] %3: %4 %5")
                    .arg(IndexOf(t) + 1)
                    .arg(targets_.size())
                    .arg(TargetName(t),
                         dryRun ? QStringLiteral("checking") : QStringLiteral("sending"),
                         ToQString(t.row.site)));
    }
    void Stepped()
    {
        if (terminal_)
            Redraw();
    }
    void Ended(const Target& t)
    {
        if (terminal_) {
            Redraw();
            return;
        }
        QString line = QStringLiteral("[%1/%2] %3: %4")
                           .arg(IndexOf(t) + 1)
                           .arg(targets_.size())
                           .arg(TargetName(t), t.result);
        if (!dryRun)
            line += QStringLiteral(", %1 of %2 frames")
                        .arg(t.framesWritten)
                        .arg(SendSequence::FrameCount);
        if (!t.message.isEmpty() && t.result != QLatin1String("sent"))
            line += QStringLiteral(": ") + t.message;
        Err(line);
    }
    bool dryRun = false;

private:
    int IndexOf(const Target& t) const { return int(&t - targets_.data()); }
    void Redraw()
    {
        QByteArray text;
        if (drawn_)
            text += "\x1b[" + QByteArray::number(qsizetype(targets_.size())) + "A";
        for (const Target& t : targets_) {
            QString state;
            if (!t.result.isEmpty())
                state = QStringLiteral("%1 (%2/%3)")
                            .arg(t.result)
                            .arg(t.framesWritten)
                            .arg(SendSequence::FrameCount);
            else if (t.running)
                state = QStringLiteral("[%1%2] %3/%4")
                            .arg(QString(t.progress, '#'),
                                 QString(SendSequence::FrameCount - t.progress, '-'))
                            .arg(t.progress)
                            .arg(SendSequence::FrameCount);
            else
                state = QStringLiteral("waiting");
            text += "\x1b[2K" + QStringLiteral("%1  %2").arg(TargetName(t), state).toUtf8() + '\n';
        }
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
        std::fflush(stderr);
        drawn_ = true;
    }

    const std::vector<Target>& targets_;
    bool terminal_;
    bool drawn_ = false;
};

// The ports of a report's targets that did not succeed, or an error.
std::optional<QSet<QString>> FailedPorts(const QString& reportFile, QString& error)
{
    QFile file(reportFile);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(reportFile, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parse{};
    const QJsonObject report =
        QJsonDocument::fromJson(file.read(64 * 1024 * 1024), &parse).object();
    if (parse.error != QJsonParseError::NoError ||
        report.value(QStringLiteral("format")).toString() != QLatin1String(FleetReportFormat) ||
        report.value(QStringLiteral("version")).toInt() != FleetReportVersion) {
        error = QStringLiteral("%1 is not a report of send --inventory (version %2)")
                    .arg(reportFile)
                    .arg(FleetReportVersion);
        return std::nullopt;
    }
    QSet<QString> ports;
    for (const QJsonValue& target : report.value(QStringLiteral("targets")).toArray()) {
        const TargetResult* result =
            ResultNamed(target[QStringLiteral("result")].toString().toStdString());
        if (!result || result->status != Done)
            ports.insert(target[QStringLiteral("port")][QStringLiteral("given")].toString());
    }
    return ports;
}

} // namespace

bool NamesAnInventory(const QStringList& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const QString& a) {
        return a == QLatin1String("--inventory") || a.startsWith(QLatin1String("--inventory=")) ||
               a == QLatin1String("-inventory");
    });
}

int RunFleetSend(const CommandLine& line)
{
    CommandParser command({line.name, QLatin1String(FleetSendSynopsis), line.arguments});
    command.parser().setApplicationDescription(
        QStringLiteral("Sends each Kest of an inventory its site file, up to N at once, each "
                       "send in a process of its own. Exit status 0 when every target was "
                       "sent, otherwise that of the worst result."));
    command.parser().addOptions({
        {QStringLiteral("inventory"),
         QStringLiteral("A CSV file with a header row and the columns port, site and label."),
         QStringLiteral("CSV")},
        {QStringLiteral("jobs"),
         QStringLiteral("Sends at once, 1 to %1 (default %2).").arg(MaxJobs).arg(DefaultJobs),
         QStringLiteral("N")},
        {QStringLiteral("report"), QStringLiteral("Write the JSON report here."),
         QStringLiteral("FILE")},
        {QStringLiteral("dry-run"),
         QStringLiteral("Check every target's port and site file and say what would be sent "
                        "where; write nothing.")},
        {QStringLiteral("retry-failed"),
         QStringLiteral("Send only to the targets that did not succeed in this report."),
         QStringLiteral("REPORT")},
        {QStringLiteral("time-limit"),
         QStringLiteral("Stop a target's send after S seconds (default %1).")
             .arg(DefaultTimeoutSeconds),
         QStringLiteral("S")},
    });
    command.AddJsonOption(QStringLiteral("Print the JSON report instead of the summary table."));
    if (const int status = command.Parse(); status >= 0)
        return status;
    QCommandLineParser& p = command.parser();
    if (!command.NoArguments())
        return Usage;
    bool ok = true;
    int jobs = DefaultJobs;
    if (p.isSet(QStringLiteral("jobs"))) {
        jobs = p.value(QStringLiteral("jobs")).toInt(&ok);
        if (!ok || jobs < 1 || jobs > MaxJobs)
            return command.UsageError(QStringLiteral("--jobs is a number from 1 to %1, not '%2'")
                                          .arg(MaxJobs)
                                          .arg(p.value(QStringLiteral("jobs"))));
    }
    int timeoutSeconds = DefaultTimeoutSeconds;
    if (p.isSet(QStringLiteral("time-limit"))) {
        timeoutSeconds = p.value(QStringLiteral("time-limit")).toInt(&ok);
        if (!ok || timeoutSeconds < 1)
            return command.UsageError(
                QStringLiteral("--time-limit is a whole number of seconds, not '%1'")
                    .arg(p.value(QStringLiteral("time-limit"))));
    }
    const bool dryRun = p.isSet(QStringLiteral("dry-run"));
    const bool json = command.Json();
    const QString inventoryFile = p.value(QStringLiteral("inventory"));

    const std::optional<InventoryReading> inventory = ReadInventory(inventoryFile);
    if (!inventory)
        return BadSiteFile;

    std::optional<QSet<QString>> retry;
    if (p.isSet(QStringLiteral("retry-failed"))) {
        QString error;
        retry = FailedPorts(p.value(QStringLiteral("retry-failed")), error);
        if (!retry)
            return command.UsageError(error);
    }

    std::vector<Target> targets;
    QSet<QString> listedPorts;
    for (const InventoryRow& row : inventory->rows) {
        listedPorts.insert(ToQString(row.port));
        if (retry && !retry->contains(ToQString(row.port)))
            continue;
        Target t;
        t.row = row;
        targets.push_back(std::move(t));
    }
    if (retry) {
        for (const QString& port : *retry) {
            if (!listedPorts.contains(port))
                return command.UsageError(QStringLiteral("the report's target at %1 is not in %2")
                                              .arg(port, inventoryFile));
        }
        if (targets.empty()) {
            Err(QStringLiteral("Every target of %1 succeeded; nothing to send again.")
                    .arg(p.value(QStringLiteral("retry-failed"))));
            return Done;
        }
    }

    // Every port and file is known before the first send, and two names of
    // one device refuse the inventory as one name twice does.
    const QList<ListedPort> listed = SystemPortLister()();
    int portColumn = 0;
    for (std::size_t i = 0; i < inventory->columns.size(); ++i) {
        if (QString::fromStdString(inventory->columns[i])
                .compare(QLatin1String("port"), Qt::CaseInsensitive) == 0)
            portColumn = int(i) + 1;
    }
    std::map<QString, int> devices;
    std::vector<InventoryNote> refusals;
    for (Target& t : targets) {
        if (const QString error = Resolve(t, listed); !error.isEmpty()) {
            refusals.push_back({t.row.line, portColumn, error.toStdString()});
            continue;
        }
        if (!DescribeSite(t))
            return BadSiteFile;
        if (t.resolved.isEmpty())
            continue;
        const auto [earlier, first] = devices.emplace(t.resolved, t.row.line);
        if (!first)
            refusals.push_back({t.row.line, portColumn,
                                (ToQString(t.row.port) + QStringLiteral(" is ") + t.resolved +
                                 QStringLiteral(", the port of line %1 too; each Kest needs a "
                                                "port of its own.")
                                     .arg(earlier->second))
                                    .toStdString()});
    }
    if (!refusals.empty()) {
        for (const InventoryNote& note : refusals)
            Err(ToQString(InventoryNoteText(inventoryFile.toStdString(), note)));
        Err(QStringLiteral("%1: nothing was done; correct the inventory, then run again.")
                .arg(inventoryFile));
        return BadSiteFile;
    }

    FleetProgress progress(targets, StderrIsTerminal() && RedrawFits(targets.size()));
    progress.dryRun = dryRun;
    const QDateTime runStarted = QDateTime::currentDateTimeUtc();
    QEventLoop loop;
    std::size_t next = 0;
    int running = 0;
    std::size_t ended = 0;
    std::function<void()> startMore;

    // From here a signal stops the run: no other send starts, each running
    // one is asked to stop after the frame it is writing, and the report is
    // still written.
    const StopSignals stop;
    bool stopping = false;
    const auto stopAll = [&] {
        if (stopping)
            return;
        stopping = true;
        for (; next < targets.size(); ++next) {
            Target& t = targets[next];
            t.result = QStringLiteral("stopped");
            t.message = QStringLiteral("Not sent: %1 stopped the run before this Kest's turn.")
                            .arg(QLatin1String(stop.Name()));
            ++ended;
            progress.Ended(t);
        }
        for (Target& t : targets) {
            if (t.running)
                t.process->terminate();
        }
        if (ended == targets.size())
            loop.quit();
    };
    std::unique_ptr<QSocketNotifier> wake;
    QTimer poll; // where the system has no descriptor to wake on
    if (stop.WakeFd() >= 0) {
        wake = std::make_unique<QSocketNotifier>(stop.WakeFd(), QSocketNotifier::Read);
        QObject::connect(wake.get(), &QSocketNotifier::activated, [&] {
            wake->setEnabled(false);
            stopAll();
        });
    } else {
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (stop.Requested())
                stopAll();
        });
        poll.start(100);
    }
    const auto finish = [&](Target& t, int exitCode, bool crashed) {
        t.ended = QDateTime::currentDateTimeUtc();
        t.running = false;
        t.errText += t.process->readAllStandardError();
        Conclude(t, exitCode, crashed, t.process->readAllStandardOutput(), dryRun);
        t.process.release()->deleteLater();
        --running;
        ++ended;
        progress.Ended(t);
        startMore();
        if (ended == targets.size())
            loop.quit();
    };
    startMore = [&] {
        while (!stopping && running < jobs && next < targets.size()) {
            Target& t = targets[next++];
            if (!t.notSent.first.isEmpty()) {
                // Nothing to give a send.
                t.started = t.ended = QDateTime::currentDateTimeUtc();
                t.result = t.notSent.first;
                t.message = t.notSent.second;
                ++ended;
                progress.Ended(t);
                continue;
            }
            t.process = std::make_unique<QProcess>();
            QProcess* process = t.process.get();
#ifndef _WIN32
            // Out of the terminal's reach, so that Ctrl+C comes to this run,
            // which asks each send once to stop; a second would end it at once.
            process->setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
            QStringList sendArguments{QStringLiteral("send"), t.sitePath, QStringLiteral("--port"),
                                      t.portArgument, QStringLiteral("--json")};
            if (dryRun)
                sendArguments << QStringLiteral("--dry-run");
            QObject::connect(process, &QProcess::readyReadStandardError, [&t, &progress] {
                t.errText += t.process->readAllStandardError();
                int frames = t.errText.startsWith("frame ") ? 1 : 0;
                frames += int(t.errText.count("\nframe "));
                if (frames != t.progress) {
                    t.progress = frames;
                    progress.Stepped();
                }
            });
            QObject::connect(process, &QProcess::finished,
                             [&t, &finish](int exitCode, QProcess::ExitStatus status) {
                                 finish(t, exitCode, status != QProcess::NormalExit);
                             });
            QObject::connect(process, &QProcess::errorOccurred,
                             [&t, &finish](QProcess::ProcessError error) {
                                 if (error == QProcess::FailedToStart)
                                     finish(t, Failed, true);
                             });
            auto* guard = new QTimer(process);
            guard->setSingleShot(true);
            QObject::connect(guard, &QTimer::timeout, [&t, guard] {
                // Asked first, so that the send can let go of its port and
                // lock file; made to after a grace period.
                if (t.timedOut) {
                    t.process->kill();
                    return;
                }
                t.timedOut = true;
                t.process->terminate();
                guard->start(KillGraceMs);
            });
            guard->start(timeoutSeconds * 1000);
            t.started = QDateTime::currentDateTimeUtc();
            t.running = true;
            ++running;
            progress.Started(t);
            process->start(QCoreApplication::applicationFilePath(), sendArguments);
        }
    };
    QTimer::singleShot(0, [&] {
        if (stop.Requested())
            stopAll();
        startMore();
        if (ended == targets.size())
            loop.quit();
    });
    loop.exec();

    int status = AggregateStatus(targets);
    QJsonArray targetsJson;
    for (const Target& t : targets)
        targetsJson.append(TargetJson(t));
    const QJsonObject report{
        {"format", QString::fromLatin1(FleetReportFormat)},
        {"version", FleetReportVersion},
        {"program", QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion())},
        {"inventory", inventoryFile},
        {"dryRun", dryRun},
        {"retryOf", p.isSet(QStringLiteral("retry-failed"))
                        ? QJsonValue(p.value(QStringLiteral("retry-failed")))
                        : QJsonValue()},
        {"jobs", jobs},
        {"started", Utc(runStarted)},
        {"ended", Utc(QDateTime::currentDateTimeUtc())},
        {"exitStatus", status},
        {"targets", targetsJson},
    };
    const QByteArray reportText = QJsonDocument(report).toJson(QJsonDocument::Indented);
    if (p.isSet(QStringLiteral("report"))) {
        const QString file = p.value(QStringLiteral("report"));
        const std::string cause = SaveFileAtomically(
            FileSystemPath(file),
            std::string_view(reportText.constData(), std::size_t(reportText.size())));
        if (!cause.empty()) {
            Err(QStringLiteral("Could not write the report %1: %2").arg(file, ToQString(cause)));
            if (status == Done)
                status = Failed;
        }
    }
    if (json)
        OutBytes(reportText);
    PrintSummary(targets, !json);
    return status;
}

} // namespace kest::cli
