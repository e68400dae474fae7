#pragma once

#include <QString>

#include <stdexcept>

namespace kest {

// The one error the serial component raises: a text for the user that names
// the port, what failed and why.
class SerialPortError : public std::runtime_error {
public:
    explicit SerialPortError(const QString& text)
        : std::runtime_error(text.toStdString()), text_(text)
    {
    }
    [[nodiscard]] const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace kest
