#pragma once

#include <cstdint>
#include <vector>

namespace kest {

// The four operations the program uses of a serial port. Implementations
// report failures by throwing; a false PortOpen after an open request is not
// an error by itself.
class SerialPortComponent {
public:
    virtual ~SerialPortComponent() = default;
    virtual void SetCommPort(std::int16_t portNumber) = 0;
    virtual void SetPortOpen(bool open) = 0;
    [[nodiscard]] virtual bool GetPortOpen() const = 0;
    virtual void SetOutput(const std::vector<std::uint8_t>& bytes) = 0;
    // After a SetOutput that threw: whether its bytes had been handed over
    // and may have reached the device all the same.
    [[nodiscard]] virtual bool OutputMayHaveArrived() const { return false; }
    // And whether the device may have lost the output before it, which had
    // been taken.
    [[nodiscard]] virtual bool EarlierOutputInDoubt() const { return false; }
};

} // namespace kest
