#include "NetworkLine.h"

#include <QCoreApplication>

#include "LineWait.h"
#include "PortName.h"
#include "QtText.h"
#include "ReadingLine.h"
#include "StopRequest.h"
#include "Telnet.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <ws2tcpip.h>
// Both are Vista's, hidden by headers that target older systems.
#ifndef AI_NUMERICSERV
#define AI_NUMERICSERV 0x0008
#endif
#ifndef AI_ADDRCONFIG
#define AI_ADDRCONFIG 0x0400
#endif
#else
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#endif
#endif

QT_BEGIN_NAMESPACE
Q_CORE_EXPORT QString qt_error_string(int errorCode);
QT_END_NAMESPACE

namespace kest {

QString NetworkAddress::Url() const
{
    const QString scheme =
        kind == Kind::Rfc2217 ? QStringLiteral("rfc2217") : QStringLiteral("socket");
    const QString shown = host.contains(':') ? '[' + host + ']' : host;
    return QStringLiteral("%1://%2:%3").arg(scheme, shown).arg(port);
}

bool IsNetworkPort(const QString& text)
{
    return ReadPortName(text.toStdString()).kind == PortName::Kind::Network;
}

std::optional<NetworkAddress> ParseNetworkAddress(const QString& text, QString& error)
{
    static const QRegularExpression form(QStringLiteral(
        "^([A-Za-z0-9+.-]*)://(?:\\[([0-9A-Fa-f:.]+)\\]|([^\\[\\]:/]*)):?(\\d*)/?$"));
    const QRegularExpressionMatch m = form.match(text);
    const QString given = Echoed(text);
    const QLatin1String rfc2217(Rfc2217PortForm);
    const QLatin1String socket(SocketPortForm);
    const auto bad = [&](const QString& sentence) {
        error = sentence;
        return std::nullopt;
    };
    //: In each: %1 is what was typed; the last two are the forms of a serial server's port.
    if (!m.hasMatch())
        return bad(QCoreApplication::translate("Serial port",
                                               "%1: not a network port; a network port is %2 or %3")
                       .arg(given, rfc2217, socket));
    NetworkAddress address;
    const QString scheme = m.captured(1).toLower();
    if (scheme == QLatin1String("rfc2217"))
        address.kind = NetworkAddress::Kind::Rfc2217;
    else if (scheme == QLatin1String("socket"))
        address.kind = NetworkAddress::Kind::Socket;
    else
        return bad(QCoreApplication::translate(
                       "Serial port", "%1: unknown kind of port '%2'; a network port is %3 or %4")
                       .arg(given, Echoed(m.captured(1)), rfc2217, socket));
    address.host = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
    if (address.host.isEmpty())
        return bad(
            QCoreApplication::translate("Serial port", "%1: no host; a network port is %2 or %3")
                .arg(given, rfc2217, socket));
    bool ok = false;
    const uint port = m.captured(4).toUInt(&ok);
    if (m.captured(4).isEmpty())
        return bad(QCoreApplication::translate("Serial port",
                                               "%1: no port number; a network port is %2 or %3")
                       .arg(given, rfc2217, socket));
    if (!ok || port < 1 || port > 65535)
        return bad(
            QCoreApplication::translate(
                "Serial port", "%1: %2 is no port number (1 … 65535); a network port is %3 or %4")
                .arg(given, Echoed(m.captured(4)), rfc2217, socket));
    address.port = quint16(port);
    return address;
}

namespace {

#ifdef Q_OS_WIN
using Socket = SOCKET;
constexpr Socket NoSocket = INVALID_SOCKET;
int LastError()
{
    return WSAGetLastError();
}
void CloseSocket(Socket s)
{
    ::closesocket(s);
}
bool WouldBlock(int e)
{
    return e == WSAEWOULDBLOCK || e == WSAEINPROGRESS;
}
bool SetNonBlocking(Socket s)
{
    u_long on = 1;
    return ::ioctlsocket(s, FIONBIO, &on) == 0;
}
constexpr int SendFlags = 0;
void StartSockets()
{
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    (void)started;
}
#else
using Socket = int;
constexpr Socket NoSocket = -1;
int LastError()
{
    return errno;
}
void CloseSocket(Socket s)
{
    ::close(s);
}
bool WouldBlock(int e)
{
    return e == EAGAIN || e == EWOULDBLOCK || e == EINPROGRESS;
}
bool SetNonBlocking(Socket s)
{
    // Not inherited by programs this one starts.
    const int flags = ::fcntl(s, F_GETFL);
    return flags >= 0 && ::fcntl(s, F_SETFL, flags | O_NONBLOCK) == 0 &&
           ::fcntl(s, F_SETFD, FD_CLOEXEC) == 0;
}
#ifdef MSG_NOSIGNAL
constexpr int SendFlags = MSG_NOSIGNAL; // a closed peer is an error, not a signal
#else
constexpr int SendFlags = 0;
#endif
void StartSockets() {}
#endif

QString ErrorCause(int e)
{
#ifdef Q_OS_WIN
    switch (e) {
    case WSAECONNREFUSED:
        return QCoreApplication::translate("Serial port", "the connection was refused");
    case WSAEHOSTUNREACH:
    case WSAENETUNREACH:
        return QCoreApplication::translate("Serial port", "there is no route to the host");
    case WSAETIMEDOUT:
        return QCoreApplication::translate("Serial port", "the connection timed out");
    case WSAECONNRESET:
    case WSAECONNABORTED:
        return QCoreApplication::translate("Serial port", "the server reset the connection");
    default:
        return qt_error_string(e);
    }
#else
    switch (e) {
    case ECONNREFUSED:
        return QCoreApplication::translate("Serial port", "the connection was refused");
    case EHOSTUNREACH:
    case ENETUNREACH:
        return QCoreApplication::translate("Serial port", "there is no route to the host");
    case ETIMEDOUT:
        return QCoreApplication::translate("Serial port", "the connection timed out");
    case ECONNRESET:
        return QCoreApplication::translate("Serial port", "the server reset the connection");
    case EPIPE:
        return QCoreApplication::translate("Serial port", "the server closed the connection");
    default:
        return qt_error_string(e);
    }
#endif
}

PortFault FaultOf(int e)
{
#ifdef Q_OS_WIN
    if (e == WSAECONNREFUSED || e == WSAEHOSTUNREACH || e == WSAENETUNREACH)
        return PortFault::NotFound;
    if (e == WSAETIMEDOUT)
        return PortFault::Timeout;
#else
    if (e == ECONNREFUSED || e == EHOSTUNREACH || e == ENETUNREACH)
        return PortFault::NotFound;
    if (e == ETIMEDOUT)
        return PortFault::Timeout;
#endif
    return PortFault::Resource;
}

WaitWake On(Socket s, QSocketNotifier::Type type)
{
    return WaitWake::On(qintptr(s), type);
}

// The system's resolver blocks for as long as its own timeouts say; on a
// thread of its own, the wait for it keeps to the deadline and the window
// paints.
struct Resolution {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int status = 0;
    addrinfo* list = nullptr;
    ~Resolution()
    {
        if (list != nullptr)
            ::freeaddrinfo(list);
    }
};

std::shared_ptr<Resolution> Resolve(const NetworkAddress& address, const QDeadlineTimer& deadline,
                                    const StopRequest* stop)
{
    auto r = std::make_shared<Resolution>();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    const std::string host = address.host.toStdString();
    const std::string port = std::to_string(address.port);
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &r->list) == 0) {
        r->finished = true;
        return r;
    }
    r->list = nullptr;
    hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
    std::thread([r, hints, host, port] {
        addrinfo* list = nullptr;
        const int status = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
        const std::lock_guard lock(r->mutex);
        r->status = status;
        r->list = list;
        r->finished = true;
        r->done.notify_all();
    }).detach();
    WaitUntil(
        deadline, WaitWake::Every(std::chrono::milliseconds(5)),
        [&] {
            const std::lock_guard lock(r->mutex);
            return r->finished;
        },
        stop);
    return r;
}

class NetworkLine : public SerialLine, public ReadingLine {
public:
    NetworkLine(std::chrono::milliseconds connectTimeout, bool reading,
                const StopRequest* connectStop = nullptr)
        : timeout_(connectTimeout), reading_(reading), connectStop_(connectStop)
    {
        StartSockets();
    }
    ~NetworkLine() override { Drop(); }

    void Open(const QString& url) override
    {
        Drop();
        QString error;
        const std::optional<NetworkAddress> address = ParseNetworkAddress(url, error);
        if (!address)
            throw LineFailure(PortFault::NotFound, error);
        address_ = *address;
        Connect();
        session_.KeepData(reading_);
        try {
            if (address_.kind == NetworkAddress::Kind::Rfc2217)
                SetUp();
        } catch (...) {
            Drop();
            throw;
        }
    }

    [[nodiscard]] bool IsOpen() const override { return socket_ != NoSocket; }

    void Write(const std::vector<std::uint8_t>& bytes, std::chrono::milliseconds timeout) override
    {
        const bool telnet = address_.kind == NetworkAddress::Kind::Rfc2217;
        // What the server sent since: a close or a reset shows here, before
        // a frame goes into a connection that is gone.
        Take();
        if (ended_) {
            // A raw server that closes with unread bytes resets the
            // connection: a reset (not a close) may have dropped the last frame.
            if (!telnet && !closed_ && acknowledgedWrites_ > 0)
                ended_->earlierInDoubt = true;
            ThrowEnded(false);
        }
        QByteArray out = telnet ? telnet::Escaped(bytes)
                                : QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             qsizetype(bytes.size()));
        behind_ = 0;
        if (telnet) {
            const QByteArray check = session_.Check();
            behind_ = check.size();
            out += check;
        }
        const QDeadlineTimer deadline(timeout);
        writing_ = true;
        const auto written = qScopeGuard([&] { writing_ = false; });
        const qsizetype left = Send(out, deadline);
        if (left == out.size()) {
            // Nothing of the frame left this machine.
            if (ended_)
                ThrowEnded(false);
            throw Failure(StalledWrite(left, out.size(), timeout));
        }
        if (left == 0 && Confirm(deadline)) {
            ++acknowledgedWrites_;
            return;
        }
        const bool arrived = MayHaveArrived();
        if (!arrived)
            Abort();
        if (ended_)
            ThrowEnded(arrived);
        LineFailure failure =
            telnet ? LineFailure(PortFault::Timeout, session_.Waiting(Slow(timeout), timeout))
                   : StalledWrite(left + Unacknowledged().value_or(0), out.size(), timeout);
        failure.mayHaveArrived = arrived;
        throw Failure(failure);
    }

    void Close() override { Drop(); }

    QByteArray Read(std::chrono::milliseconds wait) override
    {
        if (!IsOpen())
            throw LineFailure(PortFault::Resource, QCoreApplication::translate(
                                                       "Serial port", "the connection is closed"));
        QByteArray data;
        const auto arrived = [&] {
            Take();
            data += address_.kind == NetworkAddress::Kind::Rfc2217 ? session_.TakeData()
                                                                   : std::exchange(raw_, {});
            return !data.isEmpty() || ended_;
        };
        WaitUntil(QDeadlineTimer(wait), On(socket_, QSocketNotifier::Read), arrived);
        // What came before a close or a reset is read first.
        if (data.isEmpty() && ended_)
            ThrowEnded(false);
        return data;
    }

private:
    [[noreturn]] void Fail(PortFault fault, const QString& cause)
    {
        Drop();
        throw LineFailure(fault, cause);
    }

    LineFailure Failure(LineFailure failure)
    {
        Drop();
        return failure;
    }

    [[noreturn]] void ThrowEnded(bool mayHaveArrived)
    {
        LineFailure failure = *ended_;
        failure.mayHaveArrived = mayHaveArrived;
        Drop();
        throw failure;
    }

    // Notes why the connection cannot go on; the first cause is the one.
    void End(const LineFailure& failure)
    {
        if (!ended_)
            ended_ = failure;
    }

    // Until the frame is confirmed: the server has answered the request
    // behind it (rfc2217), or its system has acknowledged every byte
    // (socket, where the system tells). A close seen before the frame's
    // bytes were acknowledged does not end the wait: a server that closed
    // only its sending half may still read them.
    bool Confirm(const QDeadlineTimer& deadline)
    {
        if (address_.kind == NetworkAddress::Kind::Rfc2217) {
            return WaitUntil(deadline, On(socket_, QSocketNotifier::Read),
                             [&] {
                                 Take();
                                 return session_.Checked() || (ended_ && !WaitingAfterClose());
                             }) &&
                   // An answer that changed the line confirms nothing.
                   session_.Checked() && session_.state() != telnet::ComPortSession::State::Failed;
        }
#ifdef Q_OS_LINUX
        return WaitUntil(deadline, WaitWake::Every(std::chrono::milliseconds(1)),
                         [&] {
                             Take();
                             return FrameAcknowledged() || (ended_ && !WaitingAfterClose());
                         }) &&
               FrameAcknowledged();
#else
        return true;
#endif
    }

    // Whether a close came before the server's system had the frame, and
    // nothing (neither its acknowledgement nor a reset) has told since.
    bool WaitingAfterClose()
    {
        if (!closed_ || !closedBeforeFrame_ || resetAfterClose_ || FrameAcknowledged())
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) ==
                0 &&
            error != 0)
            resetAfterClose_ = true;
        return !resetAfterClose_;
    }

    // The bytes the server's system has not acknowledged; empty where the
    // system does not tell.
    std::optional<int> Unacknowledged() const
    {
#ifdef Q_OS_LINUX
        int unacknowledged = 0;
        if (::ioctl(socket_, SIOCOUTQ, &unacknowledged) == 0)
            return unacknowledged;
#endif
        return std::nullopt;
    }

    bool FrameAcknowledged() const
    {
        const std::optional<int> unacknowledged = Unacknowledged();
        return unacknowledged && *unacknowledged <= behind_;
    }

    // For a frame handed over and not confirmed: whether it may have reached
    // the device. Not when the server's system never acknowledged it and
    // the server closed before it came or nothing came back in time (the
    // connection is then aborted, so that the system drops it); a server
    // that reset the connection may have read it first.
    bool MayHaveArrived()
    {
        if (!Unacknowledged() || FrameAcknowledged())
            return true;
        if (closed_ && closedBeforeFrame_)
            return false;
        return ended_.has_value();
    }

    // Closes so that the system sends nothing more of what it holds.
    void Abort() noexcept
    {
        linger now{};
        now.l_onoff = 1;
        now.l_linger = 0;
        ::setsockopt(socket_, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&now),
                     sizeof now);
    }

    // Whether a server that kept us waiting was on its way with an answer:
    // in the middle of one, or still sending in the second half of the wait.
    bool Slow(std::chrono::milliseconds waited) const
    {
        return session_.InCommand() || (heard_.isValid() && heard_.elapsed() < waited.count() / 2);
    }

    // A cause with what the server said before it closed, as far as that is
    // text.
    QString Saying(const QString& cause) const
    {
        const QByteArray said =
            address_.kind == NetworkAddress::Kind::Rfc2217 ? session_.Said() : said_;
        QString text;
        for (const char c : said)
            text += c >= ' ' && c <= '~' ? QChar(c) : QChar(' ');
        text = text.simplified();
        //: %1 is the cause ("the server closed the connection"), %2 the server's own words.
        return text.isEmpty() ? cause
                              : QCoreApplication::translate("Serial port", "%1, saying \"%2\"")
                                    .arg(cause, text);
    }

    void Drop() noexcept
    {
        closed_ = false;
        closedBeforeFrame_ = false;
        resetAfterClose_ = false;
        ended_.reset();
        said_.clear();
        if (socket_ != NoSocket)
            CloseSocket(std::exchange(socket_, NoSocket));
    }

    // Whether the user stopped the connection's setup; it ends with nothing
    // of the frames written.
    void ThrowIfStopped()
    {
        if (connectStop_ != nullptr && connectStop_->Requested()) {
            Drop();
            throw SendStopped();
        }
    }

    void Connect()
    {
        const QDeadlineTimer deadline(timeout_);
        const std::shared_ptr<Resolution> r = Resolve(address_, deadline, connectStop_);
        ThrowIfStopped();
        {
            const std::lock_guard lock(r->mutex);
            if (!r->finished)
                throw LineFailure(PortFault::Timeout,
                                  QCoreApplication::translate(
                                      "Serial port", "the name %1 did not resolve within %2 ms")
                                      .arg(address_.host)
                                      .arg(timeout_.count()));
            if (r->status != 0 || r->list == nullptr)
                throw LineFailure(
                    PortFault::NotFound,
                    QCoreApplication::translate("Serial port", "the name %1 does not resolve")
                        .arg(address_.host));
        }
        // Each of the name's addresses in turn; the first one's cause is the
        // one to tell.
        int firstError = 0;
        bool timedOut = false;
        for (const addrinfo* a = r->list; a != nullptr; a = a->ai_next) {
            const Socket s = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
            if (s == NoSocket) {
                firstError = firstError != 0 ? firstError : LastError();
                continue;
            }
            int error = 0;
            if (!SetNonBlocking(s)) {
                error = LastError();
            } else if (::connect(s, a->ai_addr, socklen_t(a->ai_addrlen)) != 0) {
                error = LastError();
                if (WouldBlock(error)) {
                    error = 0;
                    bool done = false;
                    const auto connected = [&] {
#ifdef Q_OS_WIN
                        fd_set writable, failed;
                        FD_ZERO(&writable);
                        FD_ZERO(&failed);
                        FD_SET(s, &writable);
                        FD_SET(s, &failed);
                        timeval now{0, 0};
                        done = ::select(0, nullptr, &writable, &failed, &now) > 0;
#else
                        pollfd p{s, POLLOUT, 0};
                        done = ::poll(&p, 1, 0) > 0;
#endif
                        return done;
                    };
                    WaitUntil(deadline, On(s, QSocketNotifier::Write), connected, connectStop_);
                    if (connectStop_ != nullptr && connectStop_->Requested()) {
                        CloseSocket(s);
                        throw SendStopped();
                    }
                    if (!done) {
                        timedOut = true;
                    } else {
                        int soError = 0;
                        socklen_t size = sizeof soError;
                        ::getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&soError),
                                     &size);
                        error = soError;
                    }
                }
            }
            if (error == 0 && !timedOut) {
                int on = 1;
                ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on),
                             sizeof on);
#ifdef SO_NOSIGPIPE
                ::setsockopt(s, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
                socket_ = s;
                session_ = {};
                acknowledgedWrites_ = 0;
                heardBytes_ = 0;
                heard_.invalidate();
                return;
            }
            CloseSocket(s);
            if (timedOut)
                break;
            firstError = firstError != 0 ? firstError : error;
        }
        if (timedOut)
            throw LineFailure(PortFault::Timeout,
                              QCoreApplication::translate(
                                  "Serial port", "the connection did not complete within %1 ms")
                                  .arg(timeout_.count()));
        throw LineFailure(FaultOf(firstError), ErrorCause(firstError));
    }

    // Hands the bytes over in one write where the system takes them so;
    // returns how many it did not take, in time or before the connection
    // failed.
    qsizetype Send(const QByteArray& out, const QDeadlineTimer& deadline)
    {
        qsizetype done = 0;
        int error = 0;
        const auto take = [&] {
            while (done < out.size() && error == 0) {
                const auto n =
                    ::send(socket_, out.constData() + done, int(out.size() - done), SendFlags);
                if (n > 0) {
                    done += n;
                    continue;
                }
                const int e = LastError();
#ifndef Q_OS_WIN
                if (n < 0 && e == EINTR)
                    continue;
#endif
                if (n < 0 && WouldBlock(e))
                    return false;
                error = n < 0 ? e : 0;
                if (error == 0)
                    break;
            }
            return true;
        };
        WaitUntil(deadline, On(socket_, QSocketNotifier::Write), take);
        if (error != 0)
            End(LineFailure(FaultOf(error), ErrorCause(error)));
        return out.size() - done;
    }

    // Reads what the server sent, without waiting and at most a turn's
    // worth, so that a flood is taken in turns, and answers it; notes a
    // connection that is gone or a server that broke the protocol.
    void Take()
    {
        char buffer[512];
        qsizetype taken = 0;
        while (!ended_ && taken < ReadingLine::MaxRead) {
            const auto n = ::recv(socket_, buffer, int(sizeof buffer), 0);
            if (n > 0) {
                taken += n;
                if (address_.kind != NetworkAddress::Kind::Rfc2217) {
                    said_.append(
                        QByteArray(buffer, qsizetype(n)).left(telnet::MaxSaid - said_.size()));
                    if (reading_)
                        raw_.append(buffer, qsizetype(n));
                    continue; // a sender's device sends nothing it needs
                }
                const QByteArray answer = session_.Receive(QByteArray(buffer, qsizetype(n)));
                if (session_.CommandBytes() != heardBytes_) {
                    heardBytes_ = session_.CommandBytes();
                    heard_.start();
                }
                if (session_.state() == telnet::ComPortSession::State::Failed) {
                    End(LineFailure(session_.SettingRefused() ? PortFault::Unsupported
                                                              : PortFault::Other,
                                    session_.Failure()));
                    return;
                }
                if (!answer.isEmpty())
                    Send(answer, QDeadlineTimer(timeout_));
                continue;
            }
            if (n == 0) {
                // Told only once what came before it has counted.
                closed_ = true;
                closedBeforeFrame_ = writing_ && Unacknowledged() && !FrameAcknowledged();
                End(LineFailure(PortFault::Resource,
                                Saying(QCoreApplication::translate(
                                    "Serial port", "the server closed the connection"))));
                return;
            }
            const int e = LastError();
#ifndef Q_OS_WIN
            if (e == EINTR)
                continue;
#endif
            if (WouldBlock(e))
                return;
            End(LineFailure(FaultOf(e), Saying(ErrorCause(e))));
        }
    }

    void SetUp()
    {
        const QDeadlineTimer deadline(timeout_);
        Send(session_.Start(), deadline);
        const auto ready = [&] {
            Take();
            return session_.state() == telnet::ComPortSession::State::Ready || ended_;
        };
        WaitUntil(deadline, On(socket_, QSocketNotifier::Read), ready, connectStop_);
        ThrowIfStopped();
        if (session_.state() != telnet::ComPortSession::State::Ready) {
            if (ended_)
                ThrowEnded(false);
            Fail(PortFault::Timeout, session_.Waiting(Slow(timeout_), timeout_));
        }
    }

    std::chrono::milliseconds timeout_;
    bool reading_;
    // Asked while connecting and setting up.
    const StopRequest* connectStop_;
    QByteArray raw_;  // what a raw socket brought, for a reader
    QByteArray said_; // the first of it
    NetworkAddress address_;
    Socket socket_ = NoSocket;
    bool closed_ = false; // the server's end is closed
    // The close came while the frame being written was not acknowledged,
    // and a reset followed it.
    bool closedBeforeFrame_ = false;
    bool resetAfterClose_ = false;
    bool writing_ = false;
    int acknowledgedWrites_ = 0;
    qsizetype behind_ = 0;             // bytes sent behind the frame being written
    std::optional<LineFailure> ended_; // why the connection cannot go on
    qint64 heardBytes_ = 0;            // of the server's Telnet commands
    QElapsedTimer heard_;              // since the last of them
    telnet::ComPortSession session_;
};

} // namespace

std::unique_ptr<SerialLine> MakeNetworkLine(std::chrono::milliseconds connectTimeout,
                                            const StopRequest* connectStop)
{
    return std::make_unique<NetworkLine>(connectTimeout, false, connectStop);
}

std::unique_ptr<ReadingLine> MakeNetworkReadingLine(std::chrono::milliseconds connectTimeout)
{
    return std::make_unique<NetworkLine>(connectTimeout, true);
}

} // namespace kest
