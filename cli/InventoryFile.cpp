#include "InventoryFile.h"

#include "Console.h"
#include "QtText.h"

namespace kest::cli {

QString PathQ(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

std::optional<InventoryReading> ReadInventory(const QString& file)
{
    InventoryReading reading = ReadInventoryFile(FileSystemPath(file));
    if (reading.errors.empty())
        CheckInventorySites(reading);
    if (reading.errors.empty())
        return reading;
    for (const InventoryNote& note : reading.errors)
        Err(ToQString(InventoryNoteText(file.toStdString(), note)));
    Err(QStringLiteral("%1: nothing was done; correct the inventory, then run again.").arg(file));
    return std::nullopt;
}

} // namespace kest::cli
