#pragma once

#include "SerialLine.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace kest {

// A serial port on a serial server: "rfc2217://HOST:PORT" for a server that
// sets its port up as the client asks (Telnet COM-PORT-OPTION),
// "socket://HOST:PORT" for one that passes raw bytes to a port set up on the
// server. HOST is a name, an IPv4 address or an IPv6 address in brackets.
struct NetworkAddress {
    enum class Kind { Rfc2217, Socket };
    Kind kind = Kind::Socket;
    QString host; // without brackets
    quint16 port = 0;
    [[nodiscard]] QString Url() const;
};

// The two forms of a serial server's port, as a user types them; texts name
// them both in one sentence of their own.
inline constexpr const char* Rfc2217PortForm = "rfc2217://HOST:PORT";
inline constexpr const char* SocketPortForm = "socket://HOST:PORT";

// Whether the text is meant as a network port rather than a device: it has a
// scheme.
bool IsNetworkPort(const QString& text);
// Empty, with `error` naming the accepted forms, for a text that is not one.
std::optional<NetworkAddress> ParseNetworkAddress(const QString& text, QString& error);

// How long finding the server, connecting and setting up its port may take
// each, unless the user says otherwise.
inline constexpr std::chrono::milliseconds DefaultConnectTimeout{5000};

// A serial line through a serial server, opened with the address's URL:
// connects, sets the server's port up (rfc2217) and writes each frame as one
// write with Nagle's delay off. A write returns once the server has read the
// frame (rfc2217: it has answered a request sent behind it) or, for a raw
// socket, once the server's system has acknowledged it where the system
// tells (Linux), and throws after the timeout otherwise. The line's
// failures name their cause; PortFault::Unsupported for a server that
// applied other settings. A `connectStop` that says stop while the line
// connects or sets the server's port up ends the open with SendStopped,
// nothing of the frames written; its wait lets input through for it.
class StopRequest;
std::unique_ptr<SerialLine>
MakeNetworkLine(std::chrono::milliseconds connectTimeout = DefaultConnectTimeout,
                const StopRequest* connectStop = nullptr);

class ReadingLine;
// The same connection and setup, for reading what the device sends: the
// Telnet escapes undone, the server's answers taken out.
std::unique_ptr<ReadingLine>
MakeNetworkReadingLine(std::chrono::milliseconds connectTimeout = DefaultConnectTimeout);

} // namespace kest
