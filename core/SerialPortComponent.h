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
};

} // namespace kest
