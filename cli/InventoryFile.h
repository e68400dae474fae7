#pragma once

#include "Inventory.h"

#include <QString>

#include <optional>

namespace kest::cli {

// Reads an inventory and every site file it names in one pass; the rows
// read are kept beside the faults (ReadInventoryWithSites).
InventoryReading ReadInventoryOnce(const QString& file);
// Every fault on stderr, in the file's order, each with its line and
// column, and that nothing was done.
void SayInventoryFaults(const QString& file, std::vector<InventoryNote> notes);
// Reads an inventory and every site file it names; every fault said, and
// nothing, when there is one.
std::optional<InventoryReading> ReadInventory(const QString& file);

// A path of the core's as Qt's (FileSystemPath goes the other way).
QString PathQ(const std::filesystem::path& path);

} // namespace kest::cli
