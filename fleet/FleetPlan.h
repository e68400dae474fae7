#pragma once

#include "FleetTarget.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kest::fleet {

// A run's targets, in the inventory's order, each port resolved and each
// site file read before the first send; or why there is nothing to send.
struct FleetPlanning {
    std::vector<Target> targets;
    // A refused inventory: every fault, each at its line and column.
    std::vector<InventoryNote> faults;
    // The ports to send to are unknown, or name one the inventory lacks.
    QString mismatch;
    // Every port to send to succeeded before: the sentence that says so.
    QString nothingLeft;
    // What reading the site files said, in order (their warnings).
    QStringList said;

    [[nodiscard]] bool Sendable() const
    {
        return faults.empty() && mismatch.isEmpty() && nothingLeft.isEmpty();
    }
};

// The ports as given to send to, asked once the inventory reads clean;
// nothing, with why in `error`, where they cannot be known.
using PortChoice = std::function<std::optional<QSet<QString>>(QString& error)>;

// Plans a run over `inventory`: every row, or only the rows whose port
// `only` chooses (the failed ones of `onlyFrom`, a report, for the messages).
FleetPlanning PlanFleet(const QString& inventory, const PortChoice& only = {},
                        const QString& onlyFrom = {});

} // namespace kest::fleet
