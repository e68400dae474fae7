#include "Commands.h"

#include "CommandParser.h"
#include "Console.h"
#include "ExitCodes.h"
#include "FrameCheck.h"
#include "LockFile.h"
#include "PortChoice.h"
#include "PortOpener.h"
#include "SentFrames.h"
#include "SiteModel.h"
#include "StopSignals.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <cstring>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace kest::cli {
using namespace kest::fleet;
namespace {

constexpr std::chrono::milliseconds Slice{100}; // how soon an interrupt or timeout is seen

// Where the monitored bytes come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual QByteArray Read(std::chrono::milliseconds wait) = 0;
};

// A port, claimed for as long as it is read: the lock goes after the line.
// A port, claimed for as long as it is read: the lock goes after the line.
class LineSource : public ByteSource {
public:
    LineSource(PortOpener opener, int portNumber, const QString& device)
        : opener_(std::move(opener)), portNumber_(portNumber), device_(device),
          line_(opener_.OpenToRead(portNumber, device, lock_))
    {
    }
    QByteArray Read(std::chrono::milliseconds wait) override
    {
        try {
            return line_->Read(wait);
        } catch (const LineFailure& failure) {
            throw opener_.Failure(portNumber_, device_, QStringLiteral("read from"), failure);
        }
    }

private:
    PortOpener opener_;
    int portNumber_;
    QString device_;
    OwnLockFile lock_;
    std::unique_ptr<ReadingLine> line_;
};

#ifndef Q_OS_WIN
// A pseudo-terminal pair: senders open its device, the monitor reads the
// other side. A descriptor of the device stays open, so that the reads see
// no hang-up between a sender's close and its next open.
class VirtualSource : public ByteSource {
public:
    VirtualSource()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            throw std::runtime_error(std::strerror(errno));
        const char* name = ::ptsname(master_);
        if (!name)
            throw std::runtime_error(std::strerror(errno));
        path_ = QString::fromLocal8Bit(name);
        holder_ = ::open(name, O_RDWR | O_NOCTTY);
        if (holder_ < 0)
            throw std::runtime_error(std::strerror(errno));
        termios raw{};
        if (::tcgetattr(holder_, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::cfsetspeed(&raw, B19200);
            ::tcsetattr(holder_, TCSANOW, &raw);
        }
    }
    ~VirtualSource() override
    {
        if (holder_ >= 0)
            ::close(holder_);
        if (master_ >= 0) {
            // A sender still closing the device would get an I/O error if this
            // side went first: wait, briefly, for the hang-up of its last close.
            for (int i = 0; i < 30; ++i) {
                pollfd p{master_, POLLIN, 0};
                if (::poll(&p, 1, 100) < 0 || (p.revents & POLLHUP))
                    break;
                char discard[256];
                if ((p.revents & POLLIN) && ::read(master_, discard, sizeof discard) <= 0)
                    break;
            }
            ::close(master_);
        }
    }
    [[nodiscard]] QString Path() const { return path_; }

    QByteArray Read(std::chrono::milliseconds wait) override
    {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, int(wait.count())) <= 0 || !(p.revents & POLLIN))
            return {};
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, qsizetype(n)) : QByteArray();
    }

private:
    int master_ = -1;
    int holder_ = -1;
    QString path_;
};
#endif

// What the monitor says as it goes: lines for people, or one JSON object a
// line for programs.
class Report {
public:
    explicit Report(bool json) : json_(json) {}
    [[nodiscard]] bool Json() const { return json_; }

    void Listening(const QString& device) const
    {
        if (json_)
            PrintJsonLine({{"event", "listening"}, {"device", device}});
        else
            Out(device);
    }

    void Show(const FrameMonitor::Event& event) const
    {
        using Type = FrameMonitor::Event::Type;
        switch (event.type) {
        case Type::Frame:
            if (json_)
                PrintJsonLine(
                    {{"event", "frame"}, {"frame", event.number}, {"text", ToQString(event.text)}});
            else
                Out(QCoreApplication::translate("kest-config", "frame %1: %2")
                        .arg(event.number)
                        .arg(ToQString(event.text)));
            break;
        case Type::BadFrame:
            if (json_)
                PrintJsonLine({{"event", "bad-frame"},
                               {"frame", event.number},
                               {"text", ToQString(event.text)},
                               {"bytes", ToQString(HexText(event.bytes))}});
            else
                Out(QCoreApplication::translate("kest-config", "frame %1: bad frame: %2: %3")
                        .arg(event.number)
                        .arg(ToQString(event.text), ToQString(HexText(event.bytes))));
            break;
        case Type::Sequence: {
            const QString fingerprint = ToQString(FramesFingerprint(event.frames));
            // JSON keeps the stored words; a person reads the shown ones.
            const RoutingTable table =
                RoutingTableOf(*event.site, json_ ? RoutingWords::Stored : RoutingWords::Shown);
            if (json_) {
                QJsonArray rows;
                for (const auto* part : {&table.sources, &table.outputs}) {
                    for (const RoutingLine& line : *part)
                        rows << QJsonObject{{"row", ToQString(line.row)},
                                            {"routing", ToQString(line.routing)}};
                }
                PrintJsonLine(
                    {{"event", "configuration"}, {"fingerprint", fingerprint}, {"rows", rows}});
            } else {
                Out(QCoreApplication::translate("kest-config",
                                                "configuration received, fingerprint %1:")
                        .arg(fingerprint));
                PrintRoutingTable(table);
            }
            break;
        }
        case Type::Incomplete:
            if (json_)
                PrintJsonLine({{"event", "incomplete"}, {"text", ToQString(event.text)}});
            else
                Out(QCoreApplication::translate("kest-config", "incomplete configuration: %1")
                        .arg(ToQString(event.text)));
            break;
        }
    }

    // The monitor's last word, and its exit status. `asked`: the
    // configurations --sequences asked for, 0 for none.
    int Summary(const FrameMonitor& monitor, int asked) const
    {
        // Each count in a clause of its own, so that each takes its plural.
        const QString counts =
            QCoreApplication::translate("kest-config", "%1; %2")
                .arg(QCoreApplication::translate("kest-config", "%n frame(s), %1 bad", nullptr,
                                                 monitor.Frames())
                         .arg(monitor.BadFrames()),
                     QCoreApplication::translate("kest-config",
                                                 "%n whole configuration(s), %1 incomplete",
                                                 nullptr, monitor.Sequences())
                         .arg(monitor.IncompleteSequences()));
        QString result = QStringLiteral("good");
        QString message = counts;
        if (!monitor.AllGood()) {
            result = QStringLiteral("bad-frames");
        } else if (monitor.Sequences() < asked) {
            result = QStringLiteral("too-few-sequences");
            message = QCoreApplication::translate("kest-config",
                                                  "%1 of the %n configuration(s) asked for arrived",
                                                  nullptr, asked)
                          .arg(monitor.Sequences());
        }
        if (json_) {
            PrintJson(result, message,
                      {{"event", "summary"},
                       {"frames", monitor.Frames()},
                       {"badFrames", monitor.BadFrames()},
                       {"sequences", monitor.Sequences()},
                       {"incompleteSequences", monitor.IncompleteSequences()},
                       {"sequencesAsked", asked > 0 ? QJsonValue(asked) : QJsonValue()}},
                      true);
        } else {
            Out(counts);
            if (message != counts)
                Err(QStringLiteral("%1.").arg(message.left(1).toUpper() + message.mid(1)));
        }
        return CodeOf(result.toStdString());
    }

    // A port that could not be used: said on stderr, and as the last JSON
    // line.
    int PortNotUsable(const QString& text) const
    {
        Err(text);
        if (json_)
            PrintJson(QStringLiteral("port-not-usable"), text, {{"event", "summary"}}, true);
        return cli::PortNotUsable;
    }

private:
    bool json_;
};

// What the command line asks of the monitor.
struct MonitorOptions {
    bool virtualPair = false;
    QString port;
    int sequences = 0;  // 0: no end by count
    double timeout = 0; // seconds; 0: none
};

// Empty, after a usage error, when the options do not fit together.
std::optional<MonitorOptions> OptionsOf(const CommandParser& command)
{
    const QCommandLineParser& p = command.parser();
    if (!command.NoArguments())
        return std::nullopt;
    MonitorOptions options;
    options.virtualPair = p.isSet(QStringLiteral("virtual"));
    if (options.virtualPair == p.isSet(QStringLiteral("port"))) {
        command.UsageError(
            QCoreApplication::translate("kest-config", "either --port or --virtual"));
        return std::nullopt;
    }
    options.port = p.value(QStringLiteral("port"));
    if (p.isSet(QStringLiteral("sequences"))) {
        bool ok = false;
        options.sequences = p.value(QStringLiteral("sequences")).toInt(&ok);
        if (!ok || options.sequences < 1) {
            command.UsageError(QCoreApplication::translate(
                "kest-config", "--sequences takes a whole number from 1"));
            return std::nullopt;
        }
    }
    if (p.isSet(QStringLiteral("timeout"))) {
        bool ok = false;
        options.timeout = p.value(QStringLiteral("timeout")).toDouble(&ok);
        if (!ok || !std::isfinite(options.timeout) || options.timeout <= 0) {
            command.UsageError(QCoreApplication::translate(
                "kest-config", "--timeout takes a number of seconds above 0"));
            return std::nullopt;
        }
    }
    return options;
}

// The pseudo-terminal or the port to read; null, with `status` set and the
// reason said, when there is none.
std::unique_ptr<ByteSource> OpenSource(const CommandParser& command, const MonitorOptions& options,
                                       const Report& report, int& status)
{
    if (options.virtualPair) {
#ifdef Q_OS_WIN
        (void)report;
        Err(QCoreApplication::translate(
            "kest-config", "The monitor's --virtual needs pseudo-terminals, which Windows does "
                           "not have."));
        status = Failed;
        return nullptr;
#else
        try {
            auto pair = std::make_unique<VirtualSource>();
            report.Listening(pair->Path());
            return pair;
        } catch (const std::exception& e) {
            Err(QCoreApplication::translate("kest-config", "Could not open a pseudo-terminal: %1.")
                    .arg(QString::fromLocal8Bit(e.what())));
            status = Failed;
            return nullptr;
        }
#endif
    }
    QString error;
    const std::optional<PortChoice> choice = ChoosePort(options.port, error);
    if (!choice) {
        status = command.UsageError(error);
        return nullptr;
    }
    // The opener refuses a port another program holds: reading beside it
    // would take bytes meant for it.
    const PortOpener opener(choice->resolver);
    try {
        const QString device = opener.Resolve(choice->number);
        auto source = std::make_unique<LineSource>(opener, choice->number, device);
        Err(QCoreApplication::translate("kest-config", "Reading %1 at 19200 bits per second, 8N1.")
                .arg(PortWithDevice(choice->resolver->NameFor(choice->number), device)));
        return source;
    } catch (const SerialPortError& e) {
        status = report.PortNotUsable(e.text());
        return nullptr;
    }
}

// Reads until the configurations asked for have ended, the line has been
// quiet for the timeout, or a signal came; returns the exit status.
int Watch(ByteSource& source, const MonitorOptions& options, const StopSignals& stop,
          const Report& report)
{
    FrameMonitor monitor;
    QElapsedTimer quiet;
    quiet.start();
    const auto ended = [&] {
        return options.sequences > 0 &&
               monitor.Sequences() + monitor.IncompleteSequences() >= options.sequences;
    };
    while (!stop.Requested() && !ended()) {
        QByteArray bytes;
        try {
            bytes = source.Read(Slice);
        } catch (const SerialPortError& e) {
            for (const FrameMonitor::Event& event : monitor.Finish())
                report.Show(event);
            if (!report.Json())
                report.Summary(monitor, options.sequences);
            return report.PortNotUsable(e.text());
        }
        if (bytes.isEmpty()) {
            if (options.timeout > 0 && double(quiet.elapsed()) / 1000.0 >= options.timeout)
                break;
            continue;
        }
        quiet.restart();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        for (const FrameMonitor::Event& event :
             monitor.Feed(std::span<const std::uint8_t>(data, std::size_t(bytes.size()))))
            report.Show(event);
    }
    for (const FrameMonitor::Event& event : monitor.Finish())
        report.Show(event);
    if (stop.Requested())
        Err(QCoreApplication::translate("kest-config", "Stopped by %1.")
                .arg(QLatin1String(stop.Name())));
    return report.Summary(monitor, options.sequences);
}

} // namespace

int RunMonitor(const CommandLine& line)
{
    CommandParser command(line);
    command.parser().setApplicationDescription(QCoreApplication::translate(
        "kest-config", "Reads a serial line at 19200 8N1, checks and decodes every frame, and "
                       "prints the routing of each whole configuration. Ends after N "
                       "configurations, after S seconds without data, or on Ctrl+C."));
    command.parser().addOptions({
        {QStringLiteral("port"), PortOptionHelp(), QStringLiteral("PORT")},
        {QStringLiteral("virtual"),
         QCoreApplication::translate(
             "kest-config", "Open a pseudo-terminal and print its device, to send to, as the first "
                            "line (Linux and macOS).")},
        {QStringLiteral("sequences"),
         QCoreApplication::translate("kest-config",
                                     "End once N configurations have ended, whole or not."),
         QStringLiteral("N")},
        {QStringLiteral("timeout"),
         QCoreApplication::translate("kest-config", "End after S seconds without data."),
         QStringLiteral("S")},
    });
    command.AddJsonOption(
        QCoreApplication::translate("kest-config",
                                    "Print one JSON object a line: the device of --virtual, "
                                    "each frame and configuration, and a summary last."),
        true);
    if (const int status = command.Parse(); status >= 0)
        return status;
    std::optional<MonitorOptions> options = OptionsOf(command);
    if (!options)
        return Usage;

    const Report report(command.Json());
    // From before the open: a signal ends the reading at the next slice, and
    // the line is restored and released as this returns.
    const StopSignals stop;
    int status = Done;
    const std::unique_ptr<ByteSource> source = OpenSource(command, *options, report, status);
    if (!source)
        return status;
    return Watch(*source, *options, stop, report);
}

} // namespace kest::cli
