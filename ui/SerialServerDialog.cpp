#include "SerialServerDialog.h"

#include "NetworkLine.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace kest {
namespace {

QLabel* Hint(const QString& text)
{
    auto* hint = new QLabel(text);
    hint->setWordWrap(true);
    hint->setEnabled(false); // an example, drawn as such
    return hint;
}

} // namespace

SerialServerDialog::SerialServerDialog(QWidget* parent, const QString& url) : QDialog(parent)
{
    setWindowTitle(tr("Serial Server"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Sends to a serial server on the network, the Kest wired to one "
                                "of its ports. Picking a COM port sends there again."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("serverKind"));
    kind_->addItem(tr("The tool sets the port up (RFC 2217)"), int(NetworkAddress::Kind::Rfc2217));
    kind_->addItem(tr("The port is set up on the server (raw TCP)"),
                   int(NetworkAddress::Kind::Socket));
    host_ = new QLineEdit;
    host_->setObjectName(QStringLiteral("serverHost"));
    host_->setPlaceholderText(tr("192.168.1.20"));
    port_ = new QLineEdit;
    port_->setObjectName(QStringLiteral("serverPort"));
    port_->setPlaceholderText(tr("7001"));
    const auto row = [form](const QString& name, QWidget* field, const QString& example) {
        auto* label = new QLabel(name);
        label->setBuddy(field);
        form->addRow(label, field);
        if (!example.isEmpty())
            form->addRow(QString(), Hint(example));
    };
    row(tr("&Kind:"), kind_, QString());
    row(tr("&Host:"), host_, tr("Its name or address, for example 192.168.1.20 or ser2net.local."));
    row(tr("&Port:"), port_, tr("The TCP port of the Kest's line, for example 7001."));
    layout->addLayout(form);

    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("serverProblem"));
    problem_->setWordWrap(true);
    problem_->hide();
    layout->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    QString error;
    if (const std::optional<NetworkAddress> given = ParseNetworkAddress(url, error)) {
        kind_->setCurrentIndex(kind_->findData(int(given->kind)));
        host_->setText(given->host);
        port_->setText(QString::number(given->port));
    }
    host_->setFocus();
}

void SerialServerDialog::accept()
{
    QString host = host_->text().trimmed();
    QString port = port_->text().trimmed();
    // "127.0.0.1:7001" in the host field says both.
    static const QRegularExpression hostAndPort(QStringLiteral("^([^:\\[\\]/]+):(\\d+)$"));
    if (const QRegularExpressionMatch both = hostAndPort.match(host);
        both.hasMatch() && port.isEmpty()) {
        host = both.captured(1);
        port = both.captured(2);
        host_->setText(host);
        port_->setText(port);
    }
    const bool raw = kind_->currentData().toInt() == int(NetworkAddress::Kind::Socket);
    QString why;
    QLineEdit* culprit = host_;
    bool ok = false;
    const uint number = port.toUInt(&ok);
    if (host.isEmpty()) {
        why = tr("Give the serial server's host, for example 192.168.1.20.");
    } else if (host.contains('/')) {
        why = tr("Give the host alone, without a kind or a path, for example 192.168.1.20.");
    } else {
        culprit = port_;
        if (port.isEmpty())
            why = tr("Give the port number of the Kest's line on the server, for example 7001.");
        else if (!ok || number < 1 || number > 65535)
            why = tr("%1 is no port number: a port number is 1 to 65535.").arg(port);
    }
    QString url;
    if (why.isEmpty()) {
        NetworkAddress address;
        address.kind = raw ? NetworkAddress::Kind::Socket : NetworkAddress::Kind::Rfc2217;
        // An IPv6 address may come in brackets, as URLs write it.
        address.host =
            host.startsWith('[') && host.endsWith(']') ? host.mid(1, host.size() - 2) : host;
        address.port = quint16(number);
        QString error;
        if (const std::optional<NetworkAddress> checked =
                ParseNetworkAddress(address.Url(), error)) {
            url = checked->Url();
        } else {
            culprit = host_;
            why = tr("Not a serial server's port: %1.").arg(error);
        }
    }
    if (!why.isEmpty()) {
        problem_->setText(why);
        problem_->setAccessibleName(why);
        problem_->show();
        culprit->setFocus();
        culprit->selectAll();
        return;
    }
    url_ = url;
    QDialog::accept();
}

} // namespace kest
