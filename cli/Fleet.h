#pragma once

#include "Commands.h"

#include <QStringList>

namespace kest::cli {

inline constexpr const char* FleetSendSynopsis =
    "send --inventory CSV [--jobs N] [--report FILE] [--dry-run] [--retry-failed REPORT] "
    "[--time-limit S] [--json]";

// Whether send's arguments name an inventory rather than one site file.
bool NamesAnInventory(const QStringList& arguments);
// Takes send's command line and gives it the synopsis above.
int RunFleetSend(const CommandLine& line);

} // namespace kest::cli
