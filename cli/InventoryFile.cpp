#include "InventoryFile.h"

#include "Console.h"

namespace kest::cli {

void SayInventoryFaults(const QString& file, std::vector<InventoryNote> notes)
{
    for (const QString& line : InventoryFaultLines(file, std::move(notes)))
        Err(line);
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
