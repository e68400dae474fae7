#pragma once

#include "Inventory.h"

#include <QString>

#include <optional>

namespace kest::cli {

// Reads an inventory and every site file it names; every fault on stderr,
// each with its line and column, and nothing when there is one.
std::optional<InventoryReading> ReadInventory(const QString& file);

// A path of the core's as Qt's (FileSystemPath goes the other way).
QString PathQ(const std::filesystem::path& path);

} // namespace kest::cli
