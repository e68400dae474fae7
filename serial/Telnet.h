#pragma once

// The client half of a Telnet connection to a serial server that configures
// its port on request (COM-PORT-OPTION), without any input or output: it is
// fed what the server sends and returns what to send back, so that every
// step can be checked byte by byte.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace kest::telnet {

enum : std::uint8_t {
    Se = 240,
    Sb = 250,
    Will = 251,
    Wont = 252,
    Do = 253,
    Dont = 254,
    Iac = 255,
};

enum : std::uint8_t {
    BinaryOption = 0,
    ComPortOption = 44,
};

// The client's COM-PORT-OPTION commands; the server answers each with the
// same code plus 100.
enum : std::uint8_t {
    SetBaudRate = 1,
    SetDataSize = 2,
    SetParity = 3,
    SetStopSize = 4,
    SetControl = 5,
    PurgeData = 12,
    ServerOffset = 100,
};

// What a Telnet peer reads as the bytes given: every 0xFF doubled.
QByteArray Escaped(const std::vector<std::uint8_t>& bytes);
QByteArray Negotiation(std::uint8_t verb, std::uint8_t option);
QByteArray ComPortCommand(std::uint8_t command, const QByteArray& value);

// More unasked-for commands between two of the client's requests than any
// server sends (sredird tells its modem lines after every request): beyond
// this the server is looping, and the connection is given up.
inline constexpr int MaxUnaskedCommands = 64;
// The longest subnegotiation taken: COM-PORT-OPTION sets no length, and a
// server's signature or a notification may run long; longer ones are
// refused, and one that has not ended after MaxSkipped bytes is endless.
inline constexpr int MaxSubnegotiation = 4096;
inline constexpr int MaxSkipped = 64 * 1024;
// The most of the device's bytes kept for a reader that has not taken them
// (while the port is set up); the rest is dropped, so that a flood cannot
// fill the memory.
inline constexpr qsizetype MaxKeptData = 64 * 1024;
// Enough of a server's text to say why it refused a client.
inline constexpr int MaxSaid = 120;

// Sets up a serial server's port for the Kest: binary transmission both ways,
// COM-PORT-OPTION, 19200 bits per second, 8 data bits, no parity, one stop
// bit, no flow control, and both buffers purged. Every answer is checked
// against its request; a server that applied something else fails the
// session, naming the setting.
class ComPortSession {
public:
    enum class State { Negotiating, Setting, Ready, Failed };

    // The opening requests.
    QByteArray Start();
    // Takes what the server sent, in pieces of any size; returns the
    // answers to send back, up to a failure.
    QByteArray Receive(const QByteArray& bytes);

    // A request for the server's baud rate: once it is answered, the server
    // has read everything sent before it, and still runs at 19200.
    QByteArray Check();
    [[nodiscard]] bool Checked() const { return !checking_; }

    // Keeps the device's bytes that arrive among the answers, for a reader;
    // a sender leaves them.
    void KeepData(bool keep) { keepData_ = keep; }
    QByteArray TakeData() { return std::exchange(data_, {}); }

    // The first of the text a server sent before its port was set up, as
    // servers tell why they refuse a client ("Port already in use").
    [[nodiscard]] QByteArray Said() const { return said_; }

    [[nodiscard]] State state() const { return state_; }
    // Why the session failed, as the end of a sentence.
    [[nodiscard]] QString Failure() const { return failure_; }
    // Whether it failed because the server applied another setting.
    [[nodiscard]] bool SettingRefused() const { return settingRefused_; }
    // What the session still waits for after `waited`, as the end of a
    // sentence; `slow`: the server was still answering.
    [[nodiscard]] QString Waiting(bool slow = false, std::chrono::milliseconds waited = {}) const;

    // The bytes of Telnet commands received so far, and whether one has
    // begun and not ended: a server on its way with an answer shows in them.
    [[nodiscard]] qint64 CommandBytes() const { return commandBytes_; }
    [[nodiscard]] bool InCommand() const { return parse_ != Parse::Data; }

private:
    enum class Side { No, WantYes, Yes };
    struct Request {
        std::uint8_t command;
        QByteArray value;
    };

    QByteArray Negotiate(std::uint8_t verb, std::uint8_t option);
    QByteArray Subnegotiation(std::uint8_t option, const QByteArray& payload);
    QByteArray Advance();
    void Fail(const QString& why);
    bool Unasked();
    void Keep(char c);
    void TakeSb(char c);
    void Skip(std::uint8_t b);

    State state_ = State::Negotiating;
    QString failure_;
    bool settingRefused_ = false;
    Side ourBinary_ = Side::No;
    Side theirBinary_ = Side::No;
    Side ourComPort_ = Side::No;
    std::vector<Request> pending_;
    bool checking_ = false;
    int unasked_ = 0;
    bool keepData_ = false;
    QByteArray data_;
    QByteArray said_;

    enum class Parse { Data, Iac, Verb, SbOption, SbData, SbIac, SbSkip, SbSkipIac };
    Parse parse_ = Parse::Data;
    std::uint8_t verb_ = 0;
    std::uint8_t sbOption_ = 0;
    QByteArray sb_;
    qint64 sbLength_ = 0; // of a subnegotiation too long to take
    qint64 commandBytes_ = 0;
};

} // namespace kest::telnet
