#pragma once

#include "NetworkLine.h"
#include "PortResolver.h"
#include "ReadingLine.h"
#include "SerialLine.h"
#include "SerialPortError.h"

#include <memory>

namespace kest {

class OwnLockFile;

// A port that another program holds. The device behind the port number is
// still the one the user meant, so it need not be looked up again.
class PortInUseError : public SerialPortError {
public:
    explicit PortInUseError(const QString& text) : SerialPortError(text, PortFault::AlreadyOpen) {}
};

// Opens the tool's ports, for sending and for reading alike: finds the
// device behind a port number, claims it, opens the kind of line its name
// asks for, and turns every failure into a SerialPortError with the user's
// text (PortInUseError for a port another program holds).
class PortOpener {
public:
    explicit PortOpener(
        std::shared_ptr<const PortResolver> resolver = std::make_shared<SystemPortResolver>());

    [[nodiscard]] const PortResolver& Resolver() const { return *resolver_; }

    // How long finding a serial server, connecting and setting its port up
    // may take each.
    void SetConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    // Asked while a serial server's line for sending connects; null: never.
    void SetConnectStop(const StopRequest* stop) { connectStop_ = stop; }
    // Whether a claimed send keeps the line to `device` open between its
    // frames: a serial server's connection, so that the server keeps the
    // device's line as it was set up and other clients out.
    [[nodiscard]] static bool HeldWhileClaimed(const QString& device);

    // The device behind `portNumber` now.
    [[nodiscard]] QString Resolve(int portNumber) const;

    // Claims `device` by `lock` and opens a line to it. The caller keeps
    // `lock` for as long as it claims the port, beyond the line when a send
    // claims it for all its frames; a failed open releases it. Never writes
    // into a port that another program holds, root or not: the claim looks
    // for lock files, the line's open for flocks and exclusive opens.
    [[nodiscard]] std::unique_ptr<SerialLine> OpenToSend(int portNumber, const QString& device,
                                                         OwnLockFile& lock) const;
    [[nodiscard]] std::unique_ptr<ReadingLine> OpenToRead(int portNumber, const QString& device,
                                                          OwnLockFile& lock) const;

    // The error for `failure` of an open line at `action` ("write to").
    [[nodiscard]] SerialPortError Failure(int portNumber, const QString& device,
                                          const QString& action, const LineFailure& failure) const;

private:
    template <typename Line>
    std::unique_ptr<Line> Open(int portNumber, const QString& device, OwnLockFile& lock,
                               std::unique_ptr<Line> line, bool lockFiles) const;

    std::shared_ptr<const PortResolver> resolver_;
    std::chrono::milliseconds connectTimeout_ = DefaultConnectTimeout;
    const StopRequest* connectStop_ = nullptr;
};

} // namespace kest
