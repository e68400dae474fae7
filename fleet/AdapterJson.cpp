#include "AdapterJson.h"

#include <QJsonObject>

namespace kest::fleet {
namespace {

QJsonValue NullIfEmpty(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

QJsonValue UsbId(const std::optional<quint16>& id)
{
    return id ? QJsonValue(QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0'))) : QJsonValue();
}

QJsonValue AdapterJson(const AdapterFacts& adapter)
{
    if (adapter.description.isEmpty() && adapter.manufacturer.isEmpty() &&
        adapter.serialNumber.isEmpty() && !adapter.vendorId && !adapter.productId)
        return {};
    return QJsonObject{
        {"vendorId", UsbId(adapter.vendorId)},
        {"productId", UsbId(adapter.productId)},
        {"serialNumber", NullIfEmpty(adapter.serialNumber)},
        {"manufacturer", NullIfEmpty(adapter.manufacturer)},
        {"description", NullIfEmpty(adapter.description)},
    };
}

} // namespace kest::fleet
