#include "AdapterJson.h"

#include "CommandParser.h"

#include <QJsonObject>

namespace kest::cli {
namespace {

QJsonValue NullIfEmpty(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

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

} // namespace kest::cli
