#pragma once

#include <QString>
#include <QStringList>

namespace kest::cli {

// What the command table hands a command: its name and synopsis, written
// once there, and the program's arguments after the command's name.
struct CommandLine {
    QString name;
    QString synopsis;
    QStringList arguments;
};

// Each command returns its exit status (ExitCodes.h).
int RunPorts(const CommandLine& line);
int RunNew(const CommandLine& line);
int RunCheck(const CommandLine& line);
int RunDiff(const CommandLine& line);
int RunFrames(const CommandLine& line);
int RunSend(const CommandLine& line);
int RunMonitor(const CommandLine& line);
int RunSheet(const CommandLine& line);

} // namespace kest::cli
