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

#include <QElapsedTimer>

#include <cmath>
#include <csignal>
#include <cstring>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace kest::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int)
{
    interrupted = 1;
}

constexpr std::chrono::milliseconds Slice{100}; // how soon an interrupt or timeout is seen

// Where the monitored bytes come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual QByteArray Read(std::chrono::milliseconds wait) = 0;
};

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

void Show(const FrameMonitor::Event& event)
{
    using Type = FrameMonitor::Event::Type;
    switch (event.type) {
    case Type::Frame:
        Out(QStringLiteral("frame %1: %2").arg(event.number).arg(Text(event.text)));
        break;
    case Type::BadFrame:
        Out(QStringLiteral("frame %1: bad frame: %2: %3")
                .arg(event.number)
                .arg(Text(event.text), Text(HexText(event.bytes))));
        break;
    case Type::Sequence:
        Out(QStringLiteral("configuration received, fingerprint %1:")
                .arg(Text(FramesFingerprint(event.frames))));
        PrintRoutingTable(RoutingTableOf(*event.site));
        break;
    case Type::Incomplete:
        Out(QStringLiteral("incomplete configuration: %1").arg(Text(event.text)));
        break;
    }
}

int Summary(const FrameMonitor& monitor)
{
    Out(QStringLiteral("%1 frames, %2 bad; %3 whole configurations, %4 incomplete")
            .arg(monitor.Frames())
            .arg(monitor.BadFrames())
            .arg(monitor.Sequences())
            .arg(monitor.IncompleteSequences()));
    return monitor.AllGood() ? Done : BadFrames;
}

} // namespace

int RunMonitor(const QStringList& arguments)
{
    CommandParser command(
        QStringLiteral("monitor"),
        QStringLiteral("monitor (--port PORT | --virtual) [--sequences N] [--timeout S]"));
    command.parser().setApplicationDescription(
        QStringLiteral("Reads a serial line at 19200 8N1, checks and decodes every frame, and "
                       "prints the routing of each whole configuration. Ends after N "
                       "configurations, after S seconds without data, or on Ctrl+C."));
    command.parser().addOptions({
        {QStringLiteral("port"),
         QStringLiteral("COM1 … COM12 as the window numbers them, or a device path."),
         QStringLiteral("PORT")},
        {QStringLiteral("virtual"),
         QStringLiteral("Open a pseudo-terminal and print its device, to send to, as the first "
                        "line (Linux and macOS).")},
        {QStringLiteral("sequences"),
         QStringLiteral("End once N configurations have ended, whole or not."),
         QStringLiteral("N")},
        {QStringLiteral("timeout"), QStringLiteral("End after S seconds without data."),
         QStringLiteral("S")},
    });
    if (const int status = command.Parse(arguments); status >= 0)
        return status;
    QCommandLineParser& p = command.parser();
    if (!command.NoArguments())
        return Usage;
    const bool virtualPair = p.isSet(QStringLiteral("virtual"));
    if (virtualPair == p.isSet(QStringLiteral("port")))
        return command.UsageError(QStringLiteral("either --port or --virtual"));
    int sequences = 0;
    if (p.isSet(QStringLiteral("sequences"))) {
        bool ok = false;
        sequences = p.value(QStringLiteral("sequences")).toInt(&ok);
        if (!ok || sequences < 1)
            return command.UsageError(QStringLiteral("--sequences takes a whole number from 1"));
    }
    double timeout = 0;
    if (p.isSet(QStringLiteral("timeout"))) {
        bool ok = false;
        timeout = p.value(QStringLiteral("timeout")).toDouble(&ok);
        if (!ok || !std::isfinite(timeout) || timeout <= 0)
            return command.UsageError(
                QStringLiteral("--timeout takes a number of seconds above 0"));
    }

    std::unique_ptr<ByteSource> source;
    if (virtualPair) {
#ifdef Q_OS_WIN
        Err(QStringLiteral("The monitor's --virtual needs pseudo-terminals, which Windows does "
                           "not have."));
        return Failed;
#else
        try {
            auto pair = std::make_unique<VirtualSource>();
            Out(pair->Path());
            source = std::move(pair);
        } catch (const std::exception& e) {
            Err(QStringLiteral("Could not open a pseudo-terminal: %1.")
                    .arg(QString::fromLocal8Bit(e.what())));
            return Failed;
        }
#endif
    } else {
        QString error;
        const std::optional<PortChoice> choice = ChoosePort(p.value(QStringLiteral("port")), error);
        if (!choice)
            return command.UsageError(error);
        // The opener refuses a port another program holds: reading beside it
        // would take bytes meant for it.
        const PortOpener opener(choice->resolver);
        try {
            const QString device = opener.Resolve(choice->number);
            source = std::make_unique<LineSource>(opener, choice->number, device);
            const QString name = ComPortName(choice->number);
            Err(QStringLiteral("Reading %1 at 19200 bits per second, 8N1.")
                    .arg(device == name ? name : name + QStringLiteral(" (") + device + ')'));
        } catch (const SerialPortError& e) {
            Err(e.text());
            return PortNotUsable;
        }
    }

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    FrameMonitor monitor;
    QElapsedTimer quiet;
    quiet.start();
    const auto ended = [&] {
        return sequences > 0 && monitor.Sequences() + monitor.IncompleteSequences() >= sequences;
    };
    while (!interrupted && !ended()) {
        QByteArray bytes;
        try {
            bytes = source->Read(Slice);
        } catch (const SerialPortError& e) {
            Err(e.text());
            for (const FrameMonitor::Event& event : monitor.Finish())
                Show(event);
            Summary(monitor);
            return PortNotUsable;
        }
        if (bytes.isEmpty()) {
            if (timeout > 0 && double(quiet.elapsed()) / 1000.0 >= timeout)
                break;
            continue;
        }
        quiet.restart();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        for (const FrameMonitor::Event& event :
             monitor.Feed(std::span<const std::uint8_t>(data, std::size_t(bytes.size()))))
            Show(event);
    }
    for (const FrameMonitor::Event& event : monitor.Finish())
        Show(event);
    return Summary(monitor);
}

} // namespace kest::cli
