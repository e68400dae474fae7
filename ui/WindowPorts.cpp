#include "CKestConfigurationToolDlg.h"

#include "FocusWheelComboBox.h"
#include "PortInventory.h"
#include "SerialServerDialog.h"

#include <QAccessible>
#include <QActionGroup>
#include <QMenu>
#include <QStyledItemDelegate>

// Where a send goes: a COM port of the port list, or a serial server's port
// given in this run; both are entries of the port list and of the Port menu.
namespace kest {

namespace {

// The item data that says what is behind an entry of the opened list.
constexpr int FactsRole = Qt::UserRole + 1;

// The opened port list: each entry with what is behind it beside its name;
// the closed list shows the name alone.
class PortEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString facts = index.data(FactsRole).toString();
        if (!facts.isEmpty())
            option->text =
                QCoreApplication::translate("kest::CKestConfigurationToolDlg", "%1 \u2014 %2")
                    .arg(option->text, facts);
    }
};

} // namespace

QString CKestConfigurationToolDlg::PortFactsEntry(const PortFacts& facts)
{
    if (facts.device.isEmpty())
        return tr("no device");
    const QString adapter = AdapterText(facts.adapter);
    return adapter.isEmpty() ? facts.device : tr("%1, %2").arg(facts.device, adapter);
}

void CKestConfigurationToolDlg::SetUpPortList()
{
    // The delegate once the list first opens: asking for the list's view
    // before makes it at start-up, for nothing.
    static_cast<FocusWheelComboBox*>(PortList)->SetBeforePopup([this] {
        if (!dynamic_cast<PortEntryDelegate*>(PortList->itemDelegate()))
            PortList->setItemDelegate(new PortEntryDelegate(PortList));
        ShowPortFacts();
    });
    connect(PortList, &QComboBox::activated, this, [this](int index) {
        if (index >= PortCount)
            PickServer(index - PortCount);
    });
}

void CKestConfigurationToolDlg::ShowPortFacts()
{
    for (int i = 0; i < PortCount && i < PortList->count(); ++i) {
        const PortFacts facts =
            FactsOf(SerialPort.Resolver(), i + 1, SerialPort.Resolver().DeviceFor(i + 1));
        const QString entry = PortFactsEntry(facts);
        PortList->setItemData(i, entry, FactsRole);
        PortList->setItemData(i, tr("%1, %2").arg(PortList->itemText(i), entry),
                              Qt::AccessibleTextRole);
    }
}

void CKestConfigurationToolDlg::OnCbnSelchangeComPort()
{
    SerialPort.SetCommPort(static_cast<std::int16_t>(configuration_.portList.Selection() + 1));
    if (!SerialPort.NetworkTarget().isEmpty()) {
        SerialPort.SetNetworkTarget({});
        ShowSendTarget();
    }
}

void CKestConfigurationToolDlg::PickPort(int index)
{
    // As a pick in the list does.
    configuration_.portList.Select(index);
    OnCbnSelchangeComPort();
}

void CKestConfigurationToolDlg::PickServer(int index)
{
    if (index < 0 || index >= servers_.size())
        return;
    SerialPort.SetNetworkTarget(servers_[index]);
    ShowSendTarget();
}

void CKestConfigurationToolDlg::OnSerialServer()
{
    SerialServerDialog dialog(this, SerialPort.NetworkTarget());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString url = dialog.Url();
    if (!servers_.contains(url)) {
        servers_ << url;
        const QSignalBlocker blocker(PortList);
        PortList->addItem(url);
    }
    SerialPort.SetNetworkTarget(url);
    ShowSendTarget();
}

// A serial server's port is an entry of the port list after the COM ports,
// its whole address shown as the list's text when picked.
void CKestConfigurationToolDlg::ShowSendTarget()
{
    const QString url = SerialPort.NetworkTarget();
    {
        const QSignalBlocker blocker(PortList);
        PortList->setCurrentIndex(url.isEmpty() ? configuration_.portList.Selection()
                                                : PortCount + int(servers_.indexOf(url)));
    }
    const QString about =
        url.isEmpty() ? QString()
                      : tr("Sends to the serial server's port %1; pick a COM port to send there "
                           "instead.")
                            .arg(url);
    PortList->setToolTip(about);
    PortList->setAccessibleDescription(about);
    QAccessibleValueChangeEvent changed(PortList, PortList->currentText());
    QAccessible::updateAccessibility(&changed);
}

void CKestConfigurationToolDlg::FillPortMenu()
{
    const QList<QAction*> all = portMenu_->actions();
    // Serial Server… and its separator stay.
    for (qsizetype i = 2; i < all.size(); ++i)
        delete all[i];
    auto* group = new QActionGroup(portMenu_);
    const QString server = SerialPort.NetworkTarget();
    ShowPortFacts(); // as they are now
    for (int i = 0; i < PortCount; ++i) {
        const QString facts = PortList->itemData(i, FactsRole).toString();
        QAction* port = portMenu_->addAction(
            facts.isEmpty() ? PortList->itemText(i)
                            : tr("%1 \u2014 %2").arg(PortList->itemText(i), facts));
        port->setCheckable(true);
        port->setChecked(server.isEmpty() && i == configuration_.portList.Selection());
        group->addAction(port);
        connect(port, &QAction::triggered, this, [this, i] {
            PickPort(i);
            ShowSite();
        });
    }
    for (int i = 0; i < servers_.size(); ++i) {
        QAction* entry = portMenu_->addAction(servers_[i]);
        entry->setCheckable(true);
        entry->setChecked(servers_[i] == server);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, i] { PickServer(i); });
    }
}

} // namespace kest
