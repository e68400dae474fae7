#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kest {

// Asks for a serial server's port as connection dialogs do: the kind of
// server, its host and its port, each with an example; a bad one is refused
// in the dialog with the reason.
class SerialServerDialog : public QDialog {
    Q_OBJECT

public:
    // `url` fills the fields in, when it is a serial server's port.
    SerialServerDialog(QWidget* parent, const QString& url);

    // rfc2217://HOST:PORT or socket://HOST:PORT, once accepted.
    [[nodiscard]] const QString& Url() const { return url_; }

    void accept() override;

private:
    QComboBox* kind_ = nullptr;
    QLineEdit* host_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLabel* problem_ = nullptr;
    QString url_;
};

} // namespace kest
