#pragma once

#include "FleetInventory.h"

#include <QString>

#include <optional>

namespace kest::cli {
using namespace kest::fleet;

// Every fault on stderr, in the file's order, each with its line and
// column, and that nothing was done.
void SayInventoryFaults(const QString& file, std::vector<InventoryNote> notes);
// Reads an inventory and every site file it names; every fault said, and
// nothing, when there is one.
std::optional<InventoryReading> ReadInventory(const QString& file);

} // namespace kest::cli
