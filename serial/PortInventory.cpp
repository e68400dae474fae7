#include "PortInventory.h"

#include <QCoreApplication>

#include <QStringList>

#include <algorithm>

namespace kest {
PortFacts FactsOf(const PortResolver& resolver, int number, const QString& device)
{
    PortFacts facts;
    facts.number = number;
    facts.device = device;
    facts.adapter = resolver.AdapterOf(device);
    facts.hold = FindPortHold(device);
    return facts;
}

QList<PortFacts> PortInventory(const PortResolver& resolver)
{
    const QMap<int, QString> ports = resolver.Ports();
    QList<PortFacts> inventory;
    for (auto it = ports.cbegin(); it != ports.cend(); ++it)
        inventory << FactsOf(resolver, it.key(), it.value());
    return inventory;
}

QString AdapterText(const AdapterFacts& adapter)
{
    QStringList parts;
    for (const QString& text : {adapter.description, adapter.manufacturer}) {
        if (!text.isEmpty() && !parts.contains(text))
            parts << text;
    }
    if (!adapter.serialNumber.isEmpty())
        parts << //: An adapter's USB serial number.
            QCoreApplication::translate("Serial port", "serial %1").arg(adapter.serialNumber);
    if (adapter.vendorId && adapter.productId)
        parts << QStringLiteral("USB %1:%2")
                     .arg(*adapter.vendorId, 4, 16, QLatin1Char('0'))
                     .arg(*adapter.productId, 4, 16, QLatin1Char('0'));
    return parts.join(QStringLiteral(", "));
}

QString PortFactsText(const PortFacts& facts)
{
    QString text = PortIsDevice(facts.number, facts.device);
    const QString adapter = AdapterText(facts.adapter);
    if (!adapter.isEmpty())
        //: %1 is the port and its device, %2 what the system knows of the adapter.
        text = QCoreApplication::translate("Serial port", "%1 (%2)").arg(text, adapter);
    if (facts.hold && facts.hold->pid > 0)
        //: %1 is the port and its device, %2 the holder's process id.
        return QCoreApplication::translate("Serial port",
                                           "%1, in use by another program (process %2)")
            .arg(text, QString::number(facts.hold->pid));
    if (facts.hold)
        return QCoreApplication::translate("Serial port", "%1, in use by another program")
            .arg(text);
    return text;
}

QString PortInventoryText(const QList<PortFacts>& ports, int count)
{
    QStringList lines{
        QCoreApplication::translate("Serial port", "Serial ports on this computer now:")};
    for (int n = 1; n <= count; ++n) {
        const auto port = std::find_if(ports.cbegin(), ports.cend(),
                                       [n](const PortFacts& p) { return p.number == n; });
        lines << (port != ports.cend() ? PortFactsText(*port)
                                       : QCoreApplication::translate("Serial port", "%1: no device")
                                             .arg(ComPortName(n)));
    }
    return lines.join('\n');
}

} // namespace kest
