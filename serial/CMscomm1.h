#pragma once

#include "LockFile.h"
#include "PortOpener.h"
#include "SerialLine.h"
#include "SerialPortComponent.h"

#include <chrono>
#include <memory>

namespace kest {

// The serial port: 19200 bits per second, 8 data bits, no parity, one stop
// bit, no flow control, set on every open. Throws SerialPortError, with a
// text for the user, on any failure.
class CMscomm1 : public SerialPortComponent {
public:
    static constexpr std::chrono::milliseconds WriteTimeout{2000};

    explicit CMscomm1(
        std::shared_ptr<const PortResolver> resolver = std::make_shared<SystemPortResolver>());
    ~CMscomm1() override;

    void SetCommPort(std::int16_t portNumber) override;
    void SetPortOpen(bool open) override;
    [[nodiscard]] bool GetPortOpen() const override;
    void SetOutput(const std::vector<std::uint8_t>& bytes) override;
    [[nodiscard]] bool OutputMayHaveArrived() const override { return mayHaveArrived_; }
    [[nodiscard]] bool EarlierOutputInDoubt() const override { return earlierInDoubt_; }

    // Looks the device up again at the next open. Between two calls the port
    // number keeps its device, so that a send never switches devices midway
    // when adapters come and go and the system renumbers them.
    void ForgetDevice() { resolved_ = false; }

    [[nodiscard]] const PortResolver& Resolver() const { return opener_.Resolver(); }

    // Sends to a serial server's port (its URL) instead of the port number's
    // device, until an empty text clears it.
    void SetNetworkTarget(const QString& url)
    {
        target_ = url;
        ForgetDevice();
    }
    [[nodiscard]] const QString& NetworkTarget() const { return target_; }

    void SetConnectTimeout(std::chrono::milliseconds timeout)
    {
        opener_.SetConnectTimeout(timeout);
    }
    // Asked while a serial server's connection is made: a stop ends the
    // send there with SendStopped.
    void SetConnectStop(const StopRequest* stop) { opener_.SetConnectStop(stop); }

    // While claimed, the lock file taken at the first open stays between the
    // frames, so that programs honouring lock files keep out for the whole
    // send; it goes at the end of the claim or at the first error. A serial
    // server's connection stays the same way. See PortClaim.
    void BeginClaim() { claimed_ = true; }
    void EndClaim() noexcept;

private:
    void Open();
    void Close();
    [[noreturn]] void Fail(const QString& action, const LineFailure& failure);

    PortOpener opener_;
    std::int16_t portNumber_ = 1;
    QString device_;
    QString target_;
    bool resolved_ = false;
    bool claimed_ = false;
    bool mayHaveArrived_ = false;
    bool earlierInDoubt_ = false;
    OwnLockFile lock_;
    std::unique_ptr<SerialLine> line_;
    std::unique_ptr<SerialLine> held_; // open between the frames of a claimed send
};

// Claims the port for as long as it lives: create one around a whole send.
//     const PortClaim claim(SerialPort);
//     sequence.SendConfiguration();
class PortClaim {
public:
    explicit PortClaim(CMscomm1& port) : port_(port) { port_.BeginClaim(); }
    ~PortClaim() { port_.EndClaim(); }
    PortClaim(const PortClaim&) = delete;
    PortClaim& operator=(const PortClaim&) = delete;

private:
    CMscomm1& port_;
};

} // namespace kest
