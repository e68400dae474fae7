#include "CKestConfigurationToolDlg.h"

#include "ControlIds.h"
#include "NetworkLine.h"
#include "QtText.h"

#include <QAccessible>
#include <QComboBox>
#include <QInputDialog>

// Sends to a serial server's port instead of a COM port.
namespace kest {

using Dlg = CKestConfigurationToolDlg;

void Dlg::OnSerialServer()
{
    QString url = SerialPort.NetworkTarget();
    for (;;) {
        bool ok = false;
        url = QInputDialog::getText(
                  this,
                  ToQString(MenuCommandFor(ids::SerialServerCommand)->text)
                      .remove('&')
                      .remove(QLatin1String("...")),
                  QStringLiteral("The serial server's port the Kest is wired to:\n"
                                 "rfc2217://HOST:PORT where the tool sets the port up,\n"
                                 "socket://HOST:PORT where it is set up on the server.\n"
                                 "Picking a COM port sends there again."),
                  QLineEdit::Normal, url.isEmpty() ? QStringLiteral("rfc2217://") : url, &ok)
                  .trimmed();
        if (!ok)
            return;
        QString error;
        if (const std::optional<NetworkAddress> address = ParseNetworkAddress(url, error)) {
            SerialPort.SetNetworkTarget(address->Url());
            ShowSendTarget();
            return;
        }
        messages_.ShowMessage(
            (QStringLiteral("Not a serial server's port: ") + error + '.').toStdWString());
    }
}

// A serial server's port shows in the port list without being one of its
// entries: as the text of a list with nothing picked, its tooltip and its
// description.
void Dlg::ShowSendTarget()
{
    const QString url = SerialPort.NetworkTarget();
    {
        const QSignalBlocker blocker(PortList);
        PortList->setPlaceholderText(url);
        PortList->setCurrentIndex(url.isEmpty() ? configuration_.portList.Selection() : -1);
    }
    const QString about =
        url.isEmpty() ? QString()
                      : QStringLiteral("Sends to the serial server's port %1; pick a COM port to "
                                       "send there instead.")
                            .arg(url);
    PortList->setToolTip(about);
    PortList->setAccessibleDescription(about);
    QAccessibleValueChangeEvent changed(PortList, url.isEmpty() ? PortList->currentText() : url);
    QAccessible::updateAccessibility(&changed);
}

} // namespace kest
