#pragma once

#include <QStringList>

namespace kest::cli {

// Each command takes the program's arguments without the command's name and
// returns its exit status (ExitCodes.h).
int RunPorts(const QStringList& arguments);
int RunNew(const QStringList& arguments);
int RunCheck(const QStringList& arguments);
int RunDiff(const QStringList& arguments);
int RunFrames(const QStringList& arguments);
int RunSend(const QStringList& arguments);
int RunMonitor(const QStringList& arguments);
int RunSheet(const QStringList& arguments);

} // namespace kest::cli
