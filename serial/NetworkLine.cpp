#include "NetworkLine.h"

#include "PortName.h"
#include "QtText.h"
#include "ReadingLine.h"
#include "Telnet.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>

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
    const auto bad = [&](const QString& why) {
        error = QStringLiteral("%1: %2; a network port is %3")
                    .arg(Echoed(text), why, QLatin1String(NetworkPortForms));
        return std::nullopt;
    };
    if (!m.hasMatch())
        return bad(QStringLiteral("not a network port"));
    NetworkAddress address;
    const QString scheme = m.captured(1).toLower();
    if (scheme == QLatin1String("rfc2217"))
        address.kind = NetworkAddress::Kind::Rfc2217;
    else if (scheme == QLatin1String("socket"))
        address.kind = NetworkAddress::Kind::Socket;
    else
        return bad(QStringLiteral("unknown kind of port '%1'").arg(Echoed(m.captured(1))));
    address.host = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
    if (address.host.isEmpty())
        return bad(QStringLiteral("no host"));
    bool ok = false;
    const uint port = m.captured(4).toUInt(&ok);
    if (m.captured(4).isEmpty())
        return bad(QStringLiteral("no port number"));
    if (!ok || port < 1 || port > 65535)
        return bad(QStringLiteral("%1 is no port number (1 … 65535)").arg(Echoed(m.captured(4))));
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
        return QStringLiteral("the connection was refused");
    case WSAEHOSTUNREACH:
    case WSAENETUNREACH:
        return QStringLiteral("there is no route to the host");
    case WSAETIMEDOUT:
        return QStringLiteral("the connection timed out");
    case WSAECONNRESET:
    case WSAECONNABORTED:
        return QStringLiteral("the server reset the connection");
    default:
        return qt_error_string(e);
    }
#else
    switch (e) {
    case ECONNREFUSED:
        return QStringLiteral("the connection was refused");
    case EHOSTUNREACH:
    case ENETUNREACH:
        return QStringLiteral("there is no route to the host");
    case ETIMEDOUT:
        return QStringLiteral("the connection timed out");
    case ECONNRESET:
        return QStringLiteral("the server reset the connection");
    case EPIPE:
        return QStringLiteral("the server closed the connection");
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

// Turns the event loop, without user input, until `ready` says so or the
// deadline passes; the socket wakes it when it can be read or written.
template <typename Ready>
void WaitUntil(Socket s, QSocketNotifier::Type type, const QDeadlineTimer& deadline, Ready ready)
{
    QEventLoop loop;
    QSocketNotifier notifier(qintptr(s), type);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!ready() && !deadline.hasExpired()) {
        timer.start(std::chrono::milliseconds(deadline.remainingTime()));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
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

std::shared_ptr<Resolution> Resolve(const NetworkAddress& address, const QDeadlineTimer& deadline)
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
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    tick.start(5);
    for (;;) {
        {
            const std::lock_guard lock(r->mutex);
            if (r->finished)
                return r;
        }
        if (deadline.hasExpired())
            return r;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

class NetworkLine : public SerialLine, public ReadingLine {
public:
    NetworkLine(std::chrono::milliseconds connectTimeout, bool reading)
        : timeout_(connectTimeout), reading_(reading)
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
        FailIfClosed();
        QByteArray out = telnet ? telnet::Escaped(bytes)
                                : QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             qsizetype(bytes.size()));
        if (telnet)
            out += session_.Check();
        const QDeadlineTimer deadline(timeout);
        const qsizetype left = Send(out, deadline);
        if (left > 0)
            throw Failure(StalledWrite(left, out.size(), timeout));
        if (telnet) {
            WaitUntil(socket_, QSocketNotifier::Read, deadline, [&] {
                Take();
                return session_.Checked() || closed_;
            });
            if (!session_.Checked()) {
                FailIfClosed();
                throw Failure(LineFailure(PortFault::Timeout, session_.Waiting()));
            }
            return;
        }
#ifdef Q_OS_LINUX
        // Until the server's system has the frame: a server that stopped
        // reading leaves it unacknowledged once its buffers are full.
        int unacknowledged = 0;
        const auto acknowledged = [&] {
            return ::ioctl(socket_, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0;
        };
        if (!acknowledged()) {
            QEventLoop loop;
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
            tick.start(1);
            while (!acknowledged() && !deadline.hasExpired())
                loop.exec(QEventLoop::ExcludeUserInputEvents);
            if (unacknowledged > 0)
                throw Failure(StalledWrite(unacknowledged, out.size(), timeout));
        }
#endif
    }

    void Close() override
    {
        Drop();
    }

    QByteArray Read(std::chrono::milliseconds wait) override
    {
        if (!IsOpen())
            throw LineFailure(PortFault::Resource, QStringLiteral("the connection is closed"));
        QByteArray data;
        const auto arrived = [&] {
            Take();
            data += address_.kind == NetworkAddress::Kind::Rfc2217 ? session_.TakeData()
                                                                   : std::exchange(raw_, {});
            return !data.isEmpty() || closed_;
        };
        WaitUntil(socket_, QSocketNotifier::Read, QDeadlineTimer(wait), arrived);
        if (data.isEmpty())
            FailIfClosed();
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

    void FailIfClosed()
    {
        if (closed_)
            Fail(PortFault::Resource,
                 QStringLiteral("the server closed the connection") + Saying());
    }

    // What the server said before it closed, as far as it is text.
    QString Saying() const
    {
        const QByteArray said =
            address_.kind == NetworkAddress::Kind::Rfc2217 ? session_.Said() : said_;
        QString text;
        for (const char c : said)
            text += c >= ' ' && c <= '~' ? QChar(c) : QChar(' ');
        text = text.simplified();
        return text.isEmpty() ? QString() : QStringLiteral(", saying \"%1\"").arg(text);
    }

    void Drop() noexcept
    {
        closed_ = false;
        said_.clear();
        if (socket_ != NoSocket)
            CloseSocket(std::exchange(socket_, NoSocket));
    }

    void Connect()
    {
        const QDeadlineTimer deadline(timeout_);
        const std::shared_ptr<Resolution> r = Resolve(address_, deadline);
        {
            const std::lock_guard lock(r->mutex);
            if (!r->finished)
                throw LineFailure(PortFault::Timeout,
                                  QStringLiteral("the name %1 did not resolve within %2 ms")
                                      .arg(address_.host)
                                      .arg(timeout_.count()));
            if (r->status != 0 || r->list == nullptr)
                throw LineFailure(
                    PortFault::NotFound,
                    QStringLiteral("the name %1 does not resolve").arg(address_.host));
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
                    WaitUntil(s, QSocketNotifier::Write, deadline, connected);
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
                return;
            }
            CloseSocket(s);
            if (timedOut)
                break;
            firstError = firstError != 0 ? firstError : error;
        }
        if (timedOut)
            throw LineFailure(PortFault::Timeout,
                              QStringLiteral("the connection did not complete within %1 ms")
                                  .arg(timeout_.count()));
        throw LineFailure(FaultOf(firstError), ErrorCause(firstError));
    }

    // Hands the bytes over in one write where the system takes them so;
    // returns how many it did not take in time.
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
        if (!take())
            WaitUntil(socket_, QSocketNotifier::Write, deadline, take);
        if (error != 0)
            Fail(FaultOf(error), ErrorCause(error));
        return out.size() - done;
    }

    // Reads what the server sent without waiting and answers it. Throws for
    // a connection that is gone or a server that broke the protocol.
    void Take()
    {
        char buffer[512];
        while (!closed_) {
            const auto n = ::recv(socket_, buffer, int(sizeof buffer), 0);
            if (n > 0) {
                if (address_.kind != NetworkAddress::Kind::Rfc2217) {
                    said_.append(
                        QByteArray(buffer, qsizetype(n)).left(telnet::MaxSaid - said_.size()));
                    if (reading_)
                        raw_.append(buffer, qsizetype(n));
                    continue; // a sender's device sends nothing it needs
                }
                const QByteArray answer = session_.Receive(QByteArray(buffer, qsizetype(n)));
                if (session_.state() == telnet::ComPortSession::State::Failed)
                    Fail(session_.SettingRefused() ? PortFault::Unsupported : PortFault::Other,
                         session_.Failure());
                if (!answer.isEmpty())
                    Send(answer, QDeadlineTimer(timeout_));
                continue;
            }
            if (n == 0) {
                // Told only once what came before it has counted.
                closed_ = true;
                return;
            }
            const int e = LastError();
#ifndef Q_OS_WIN
            if (e == EINTR)
                continue;
#endif
            if (WouldBlock(e))
                return;
            Fail(FaultOf(e), ErrorCause(e) + Saying());
        }
    }

    void SetUp()
    {
        const QDeadlineTimer deadline(timeout_);
        Send(session_.Start(), deadline);
        const auto ready = [&] {
            Take();
            return session_.state() == telnet::ComPortSession::State::Ready || closed_;
        };
        WaitUntil(socket_, QSocketNotifier::Read, deadline, ready);
        if (session_.state() != telnet::ComPortSession::State::Ready) {
            FailIfClosed();
            Fail(PortFault::Timeout, session_.Waiting());
        }
    }

    std::chrono::milliseconds timeout_;
    bool reading_;
    QByteArray raw_;  // what a raw socket brought, for a reader
    QByteArray said_; // the first of it
    NetworkAddress address_;
    Socket socket_ = NoSocket;
    bool closed_ = false; // the server's end is closed
    telnet::ComPortSession session_;
};

} // namespace

std::unique_ptr<SerialLine> MakeNetworkLine(std::chrono::milliseconds connectTimeout)
{
    return std::make_unique<NetworkLine>(connectTimeout, false);
}

std::unique_ptr<ReadingLine> MakeNetworkReadingLine(std::chrono::milliseconds connectTimeout)
{
    return std::make_unique<NetworkLine>(connectTimeout, true);
}

} // namespace kest
