#include "InventoryFile.h"

#include <QCoreApplication>

#include "Console.h"
#include "QtText.h"

#include <algorithm>

namespace kest::cli {

QString PathQ(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

InventoryReading ReadInventoryOnce(const QString& file)
{
    return ReadInventoryWithSites(FileSystemPath(file));
}

void SayInventoryFaults(const QString& file, std::vector<InventoryNote> notes)
{
    std::stable_sort(notes.begin(), notes.end(),
                     [](const InventoryNote& a, const InventoryNote& b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                     });
    for (const InventoryNote& note : notes)
        Err(ToQString(InventoryNoteText(file.toStdString(), note)));
    Err(QCoreApplication::translate("kest-config",
                                    "%1: nothing was done; correct the inventory, then run again.")
            .arg(file));
}

std::optional<InventoryReading> ReadInventory(const QString& file)
{
    InventoryReading reading = ReadInventoryOnce(file);
    if (reading.errors.empty())
        return reading;
    SayInventoryFaults(file, reading.errors);
    return std::nullopt;
}

} // namespace kest::cli
