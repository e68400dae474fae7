/*
 * Carries the inventory reader's paths and texts over to Qt, and turns a refused inventory's notes
 * into the lines the user reads.
 */
#include "FleetInventory.h"

#include <QCoreApplication>

#include "QtText.h"

#include <algorithm>

namespace kest::fleet {

QString PathQ(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

InventoryReading ReadInventoryOnce(const QString& file)
{
    return ReadInventoryWithSites(FileSystemPath(file));
}

QStringList InventoryFaultLines(const QString& file, std::vector<InventoryNote> notes)
{
    // PlanFleet adds port and site faults after the reader's own, so the notes may be out of the
    // file's order; the stable sort keeps notes at one line and column as they were found.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const InventoryNote& a, const InventoryNote& b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                     });
    QStringList lines;
    for (const InventoryNote& note : notes)
        lines << ToQString(InventoryNoteText(file.toStdString(), note));
    lines << QCoreApplication::translate(
                 "kest-config", "%1: nothing was done; correct the inventory, then run again.")
                 .arg(file);
    return lines;
}

} // namespace kest::fleet
