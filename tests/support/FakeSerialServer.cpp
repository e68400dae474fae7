/*
 * Plays a serial port server on the loopback address, in a thread of its own, passing raw bytes or
 * speaking Telnet with COM-PORT-OPTION, and misbehaves in the way Behaviour selects. The
 * constructor opens the listener and starts Serve(), which takes clients one after another and
 * hands each to Talk(); when Talk() returns, Serve() closes the connection. Talk() records only
 * what the first client sends, and callers get copies of it under mutex_. The destructor sets
 * stop_, which the polling loops look at between short waits.
 */
#include "FakeSerialServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace {

// Will to Dont are the neighbouring values 251 to 254, which lets Talk() recognise the four verbs
// with one range check.
constexpr unsigned char Iac = 255, Dont = 254, Do = 253, Wont = 252, Will = 251, Sb = 250, Se = 240,
                        ComPort = 44, Binary = 0;

// Split sending passes one byte per call with a pause after it, so the client's reads can end
// inside a command. MSG_NOSIGNAL keeps a client that has gone from raising SIGPIPE, which by
// default would end the whole test process.
void Out(int fd, const QByteArray& bytes, bool split, int pause = 2)
{
    if (!split) {
        (void)::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        return;
    }
    for (const char c : bytes) {
        (void)::send(fd, &c, 1, MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
}

// Closed with a reset rather than a close, as a server that crashes or
// aborts ends its connections.
void Reset(int fd)
{
    // With a zero linger time the reset goes out when the descriptor is closed, so a caller has to
    // return to Serve() after this.
    linger now{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

QByteArray Bytes(std::initializer_list<unsigned char> list)
{
    QByteArray out;
    for (const unsigned char c : list)
        out.append(char(c));
    return out;
}

} // namespace

FakeSerialServer::FakeSerialServer(Behaviour behaviour, bool ipv6) : behaviour_(behaviour)
{
    listener_ = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return;
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage address{};
    socklen_t size = 0;
    if (ipv6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&address);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        size = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&address);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        size = sizeof *a;
    }
    // No port was set, so bind() takes a free one and getsockname() writes it back into address.
    // After a failure listener_ is -1 and no thread runs, so the destructor has nothing to join or
    // close.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                       : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    thread_ = std::thread([this] { Serve(); });
}

FakeSerialServer::~FakeSerialServer()
{
    stop_ = true;
    // Joined before the listener is closed, so that the thread never polls a closed or reused
    // descriptor.
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        ::close(listener_);
}

int FakeSerialServer::Connections() const
{
    const std::lock_guard lock(mutex_);
    return connections_;
}

QByteArray FakeSerialServer::Wire() const
{
    const std::lock_guard lock(mutex_);
    return wire_;
}

std::vector<QByteArray> FakeSerialServer::Reads() const
{
    const std::lock_guard lock(mutex_);
    return reads_;
}

QByteArray FakeSerialServer::Data() const
{
    const std::lock_guard lock(mutex_);
    return data_;
}

void FakeSerialServer::Serve()
{
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0)
            continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Without TCP_NODELAY the kernel could gather the single bytes of a split answer into one
        // segment.
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        bool first = false;
        {
            // Counted before the talk begins, so Connections() includes a client still being
            // served. An old count of 0 marks the first.
            const std::lock_guard lock(mutex_);
            first = connections_++ == 0;
        }
        Talk(fd, first);
        ::close(fd);
    }
}

void FakeSerialServer::Flood(int fd)
{
    // Noise without 0xFF, so that it needs no escapes.
    QByteArray noise(64 * 1024, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 255);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // The socket no longer blocks; otherwise sending 64 KiB to a client that does not read would
    // hang here and stop_ would go unseen.
    while (!stop_) {
        pollfd p{fd, POLLOUT | POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0)
            continue;
        if (p.revents & (POLLERR | POLLHUP)) {
            ++clientClosed_;
            return;
        }
        if (p.revents & POLLIN) {
            char sink[1024];
            const ssize_t n = ::recv(fd, sink, sizeof sink, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN)) {
                ++clientClosed_;
                return;
            }
        }
        if (p.revents & POLLOUT) {
            const ssize_t n = ::send(fd, noise.constData(), size_t(noise.size()), MSG_NOSIGNAL);
            // send() may take only part of the noise; flooded_ counts what the kernel took, not
            // what the client has read.
            if (n > 0)
                flooded_ += n;
            else if (n < 0 && errno != EAGAIN) {
                ++clientClosed_;
                return;
            }
        }
    }
}

void FakeSerialServer::Talk(int fd, bool first)
{
    const bool telnet = behaviour_ != Behaviour::Raw && behaviour_ != Behaviour::RawFlood &&
                        behaviour_ != Behaviour::RawResetAfterFrames &&
                        behaviour_ != Behaviour::AcceptAndClose;
    const bool split = behaviour_ == Behaviour::SplitEscapes || behaviour_ == Behaviour::Slow;
    // Slow waits 100 ms after each byte, so a baud rate answer of 10 bytes takes a second.
    const int pause = behaviour_ == Behaviour::Slow ? 100 : 2;
    if (behaviour_ == Behaviour::AcceptAndClose)
        return;
    if (behaviour_ == Behaviour::RawFlood) {
        Flood(fd);
        return;
    }
    // LongSignature, Storm and Garbage only put bytes in front and go on to the loop below;
    // EndlessSubnegotiation and InUse end before it.
    if (behaviour_ == Behaviour::LongSignature) {
        QByteArray signature = Bytes({Iac, Sb, ComPort, 100});
        for (int i = 0; i < 1000; ++i)
            signature += char('a' + i % 26);
        Out(fd, signature + Bytes({Iac, Se}), false);
    } else if (behaviour_ == Behaviour::EndlessSubnegotiation) {
        // The noise holds no 0xFF, so the subnegotiation opened here never gets its end marker.
        Out(fd, Bytes({Iac, Sb, ComPort, 100}), false);
        Flood(fd);
        return;
    }
    if (behaviour_ == Behaviour::Storm) {
        QByteArray storm;
        for (int i = 0; i < 4000; ++i)
            storm += Bytes({Iac, Will, 1});
        Out(fd, storm, false);
    } else if (behaviour_ == Behaviour::Garbage) {
        Out(fd, QByteArray("\xff\x41 login: "), false);
    } else if (behaviour_ == Behaviour::InUse) {
        Out(fd, Bytes({Iac, Will, 3, Iac, Do, Binary}) + "Port already in use\r\n", false);
        // Closed for sending only, so that the client's bytes are read and
        // its end sees a close rather than a reset.
        ::shutdown(fd, SHUT_WR);
        char sink[256];
        while (!stop_ && ::recv(fd, sink, sizeof sink, 0) > 0) {
        }
        return;
    }

    const auto sendDevice = [&] {
        QByteArray out;
        for (const char c : device_) {
            out.append(c);
            if (telnet && c == '\xff')
                out.append(c);
        }
        Out(fd, out, true);
    };
    if (!telnet)
        sendDevice();

    // The parser's state lives outside the read loop, so a command cut between two reads is picked
    // up where it stopped.
    enum class State { Data, Iac, Verb, Sb, SbIac } state = State::Data;
    unsigned char verb = 0;
    QByteArray sb;
    bool setUp = false;
    bool deviceSent = false;
    int checks = 0;
    while (!stop_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0)
            continue;
        char buffer[1024];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        if (first) {
            const std::lock_guard lock(mutex_);
            wire_.append(buffer, n);
            // For Telnet, reads_ starts with the read after the one that ends the setup, since
            // setUp is still false when that one is stored.
            if (setUp || !telnet)
                reads_.emplace_back(buffer, n);
            if (!telnet)
                data_.append(buffer, n);
        }
        if (!telnet) {
            // Data() locks mutex_ itself, so the lock above must be released by now. With frames_
            // at 2 the reset comes once 46 bytes are in. data_ is kept between connections, so a
            // later client is reset at its first read.
            if (behaviour_ == Behaviour::RawResetAfterFrames && Data().size() >= frames_ * 23) {
                Reset(fd);
                return;
            }
            continue;
        }
        QByteArray answer;
        for (ssize_t i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(buffer[i]);
            switch (state) {
            case State::Data:
                if (b == Iac) {
                    state = State::Iac;
                } else if (first) {
                    const std::lock_guard lock(mutex_);
                    data_.append(char(b));
                }
                break;
            case State::Iac:
                if (b == Iac) {
                    state = State::Data;
                    if (first) {
                        const std::lock_guard lock(mutex_);
                        data_.append(char(b));
                    }
                } else if (b >= Will && b <= Dont) {
                    verb = b;
                    state = State::Verb;
                } else if (b == Sb) {
                    sb.clear();
                    state = State::Sb;
                } else {
                    state = State::Data;
                }
                break;
            case State::Verb: {
                state = State::Data;
                if (behaviour_ == Behaviour::Silent)
                    break;
                const bool refuse = b == Binary && behaviour_ == Behaviour::RefuseBinary;
                // The opening WILL 0, DO 0, WILL 44 gets DO 0, WILL 0, DO 44; under RefuseBinary
                // the first two become DONT 0 and WONT 0. A client's WONT or DONT gets no answer.
                const bool wanted = b == Binary || (b == ComPort && verb == Will);
                if (verb == Will)
                    answer += Bytes({Iac, wanted && !refuse ? Do : Dont, b});
                else if (verb == Do)
                    answer += Bytes({Iac, wanted && !refuse ? Will : Wont, b});
                break;
            }
            case State::Sb:
                if (b == Iac)
                    state = State::SbIac;
                else
                    sb.append(char(b));
                break;
            case State::SbIac:
                if (b == Iac) {
                    sb.append(char(b));
                    state = State::Sb;
                    break;
                }
                state = State::Data;
                if (sb.size() < 2 || static_cast<unsigned char>(sb[0]) != ComPort ||
                    behaviour_ == Behaviour::Silent)
                    break;
                {
                    const auto command = static_cast<unsigned char>(sb[1]);
                    QByteArray value = sb.mid(2);
                    // The break leaves the switch, so this setting gets no answer at all.
                    if (command == 2 && behaviour_ == Behaviour::NoDataBits)
                        break;
                    if (command == 3 && behaviour_ == Behaviour::OtherParity)
                        value = Bytes({3});
                    if (command == 4 && behaviour_ == Behaviour::TwoStopBits)
                        value = Bytes({2});
                    // A rate of four zero bytes asks for the current one, and the answer is fixed
                    // at 0x4b00, or 19200.
                    const bool query = command == 1 && value == QByteArray(4, '\0');
                    // checks counts the queries already answered, so with frames_ at 2 the third
                    // one meets the reset, and answers gathered from the same read are never sent.
                    if (query && behaviour_ == Behaviour::ResetUnconfirmed && checks == frames_) {
                        Reset(fd);
                        return;
                    }
                    if (query)
                        value = Bytes({0, 0, 0x4b, 0});
                    answer += Bytes({Iac, Sb, ComPort, static_cast<unsigned char>(command + 100)});
                    answer += value;
                    answer += Bytes({Iac, Se});
                    // The setup counts as done at command 12, so a client has to send it after its
                    // other settings.
                    if (command == 12)
                        setUp = true;
                    if (query)
                        ++checks;
                }
                break;
            }
        }
        if (!answer.isEmpty())
            Out(fd, answer, split, pause);
        // Stands after Out(), so the last check is answered before the reset, unlike in
        // ResetUnconfirmed. With frames_ at 0 the reset follows the setup itself.
        if (behaviour_ == Behaviour::ResetAfterFrames && checks == frames_ && setUp) {
            Reset(fd);
            return;
        }
        if (setUp && behaviour_ == Behaviour::Flood) {
            Flood(fd);
            return;
        }
        // exchange() returns the old value, so the device's bytes go out once per connection.
        if (setUp && !device_.isEmpty() && telnet && std::exchange(deviceSent, true) == false)
            sendDevice();
        // The connection stays open but unread, so what the client sends piles up in the socket
        // buffers.
        if (setUp && behaviour_ == Behaviour::StopReading) {
            while (!stop_)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        // Only the first connection is cut, after its fifth check was answered; a client that
        // connects again is served on.
        if (first && checks == 5 && behaviour_ == Behaviour::CloseAfter5)
            return;
    }
}
