#pragma once

#include "NetworkLine.h"
#include "SerialLine.h"
#include "SerialPortComponent.h"

#include <chrono>
#include <memory>

namespace kest {

// A user's text for a failed operation on a network port: what failed, on
// which address, the cause and what to do about it.
QString NetworkErrorText(const QString& url, const QString& action, PortFault fault,
                         const QString& cause);

// The serial port on a serial server, as the send uses a local one. While
// claimed, the connection made at the first open stays until the claim ends,
// so that the server keeps the device's line as it was set up and keeps
// other clients out between the frames; each frame still opens and closes
// the port as the send sees it. Throws SerialPortError.
class NetworkPort : public SerialPortComponent {
public:
    static constexpr std::chrono::milliseconds WriteTimeout{2000};

    explicit NetworkPort(NetworkAddress address,
                         std::chrono::milliseconds connectTimeout = DefaultConnectTimeout,
                         std::unique_ptr<SerialLine> line = {});

    void SetCommPort(std::int16_t) override {}
    void SetPortOpen(bool open) override;
    [[nodiscard]] bool GetPortOpen() const override { return open_; }
    void SetOutput(const std::vector<std::uint8_t>& bytes) override;

    void BeginClaim() { claimed_ = true; }
    void EndClaim() noexcept;

    [[nodiscard]] const NetworkAddress& Address() const { return address_; }

private:
    [[noreturn]] void Fail(const QString& action, const LineFailure& failure);

    NetworkAddress address_;
    std::unique_ptr<SerialLine> line_;
    bool open_ = false;
    bool claimed_ = false;
};

// Claims the network port for as long as it lives, as PortClaim a local one.
class NetworkClaim {
public:
    explicit NetworkClaim(NetworkPort& port) : port_(port) { port_.BeginClaim(); }
    ~NetworkClaim() { port_.EndClaim(); }
    NetworkClaim(const NetworkClaim&) = delete;
    NetworkClaim& operator=(const NetworkClaim&) = delete;

private:
    NetworkPort& port_;
};

} // namespace kest
