#pragma once

#include "PortFault.h"

#include <QString>

#include <stdexcept>

namespace kest {

// The one error the serial component raises: a text for the user that names
// the port, what failed and why; the fault for programs that act on it.
class SerialPortError : public std::runtime_error {
public:
    explicit SerialPortError(const QString& text, PortFault fault = PortFault::Other)
        : std::runtime_error(text.toStdString()), text_(text), fault_(fault)
    {
    }
    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] PortFault fault() const { return fault_; }

private:
    QString text_;
    PortFault fault_;
};

} // namespace kest
