#include "PortInventory.h"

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
        parts << QStringLiteral("serial %1").arg(adapter.serialNumber);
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
        text += QStringLiteral(" (%1)").arg(adapter);
    if (facts.hold)
        text +=
            facts.hold->pid > 0
                ? QStringLiteral(", in use by another program (process %1)").arg(facts.hold->pid)
                : QStringLiteral(", in use by another program");
    return text;
}

QString PortInventoryText(const QList<PortFacts>& ports, int count)
{
    QStringList lines{QStringLiteral("Serial ports on this computer now:")};
    for (int n = 1; n <= count; ++n) {
        const auto port = std::find_if(ports.cbegin(), ports.cend(),
                                       [n](const PortFacts& p) { return p.number == n; });
        lines << (port != ports.cend() ? PortFactsText(*port)
                                       : ComPortName(n) + QStringLiteral(": no device"));
    }
    return lines.join('\n');
}

} // namespace kest
