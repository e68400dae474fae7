#pragma once

#include "Inventory.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace kest::fleet {

// Reads an inventory and every site file it names in one pass; the rows
// read are kept beside the faults (ReadInventoryWithSites).
InventoryReading ReadInventoryOnce(const QString& file);
// Every fault of a refused inventory, in the file's order, each with its
// line and column, and last that nothing was done.
QStringList InventoryFaultLines(const QString& file, std::vector<InventoryNote> notes);

// A path of the core's as Qt's (FileSystemPath goes the other way).
QString PathQ(const std::filesystem::path& path);

} // namespace kest::fleet
