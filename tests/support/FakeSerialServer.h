#pragma once

// A serial server for the tests, on a free port of 127.0.0.1 or ::1: it
// answers Telnet COM-PORT-OPTION as a server does, or passes raw bytes, and
// records what arrives; each behaviour shows one way servers fail.

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class FakeSerialServer {
public:
    enum class Behaviour {
        Agree,                 // agrees to everything and answers every request
        Raw,                   // no Telnet: the bytes are the device's
        RefuseBinary,          // refuses binary transmission
        OtherParity,           // answers the parity with "even"
        NoDataBits,            // never answers the request for 8 data bits
        Silent,                // reads and never answers
        CloseAfter5,           // closes the first connection once 5 frames are in
        StopReading,           // stops reading once its port is set up
        SplitEscapes,          // sends each answer a byte at a time
        Storm,                 // sends Telnet requests without end
        Garbage,               // sends bytes that are no Telnet
        InUse,                 // says so and closes, as ser2net does to a second client
        TwoStopBits,           // answers the stop bits with 2
        Slow,                  // sends its answers a byte every 100 ms
        LongSignature,         // sends a signature of 1000 bytes before it agrees
        EndlessSubnegotiation, // begins a subnegotiation and never ends it
        ResetAfterFrames,      // resets once it has confirmed Frames() frames
        ResetUnconfirmed,      // resets on the frame after Frames(), without confirming it
        Flood,                 // once its port is set up, sends noise without end
        RawResetAfterFrames,   // no Telnet; resets once it has read Frames() frames
        AcceptAndClose,        // no Telnet; closes at once, reading nothing
        RawFlood,              // no Telnet; sends noise without end
    };

    explicit FakeSerialServer(Behaviour behaviour, bool ipv6 = false);
    ~FakeSerialServer();
    FakeSerialServer(const FakeSerialServer&) = delete;
    FakeSerialServer& operator=(const FakeSerialServer&) = delete;

    // What the device sends once the port is set up (at once for Raw), a
    // byte at a time, escaped as Telnet needs. Call before the client
    // connects.
    void SetDeviceBytes(const QByteArray& bytes) { device_ = bytes; }
    // For the behaviours that reset after a number of frames.
    void SetFrames(int frames) { frames_ = frames; }
    // Connections that the client ended, for the floods.
    [[nodiscard]] int ClientClosed() const { return clientClosed_; }
    [[nodiscard]] long long Flooded() const { return flooded_; }

    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] bool Listening() const { return listener_ >= 0; }
    [[nodiscard]] int Connections() const;
    // Everything the first connection sent, as it came.
    [[nodiscard]] QByteArray Wire() const;
    // Each read of the first connection once its port was set up.
    [[nodiscard]] std::vector<QByteArray> Reads() const;
    // The data bytes of the first connection, Telnet escapes removed.
    [[nodiscard]] QByteArray Data() const;

private:
    void Serve();
    void Talk(int fd, bool first);
    void Flood(int fd);

    Behaviour behaviour_;
    QByteArray device_;
    int frames_ = 0;
    std::atomic<int> clientClosed_{0};
    std::atomic<long long> flooded_{0};
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    int connections_ = 0;
    QByteArray wire_;
    std::vector<QByteArray> reads_;
    QByteArray data_;
    std::thread thread_;
};
