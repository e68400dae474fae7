#pragma once

// Runs the built kest-config as a person at a terminal would: stderr on a
// pseudo-terminal (of `columns` columns when given), stdout read as a script
// reads it, and everything the terminal was given.

#include "CliRun.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <pty.h>
#include <unistd.h>

struct TerminalResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray shown; // as the terminal has it: line ends as CR LF
};

inline TerminalResult RunOnTerminal(
    const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    unsigned short columns = 0)
{
    TerminalResult result;
    int master = -1, terminal = -1;
    winsize size{};
    size.ws_col = columns;
    size.ws_row = 24;
    if (openpty(&master, &terminal, nullptr, nullptr, columns ? &size : nullptr) != 0)
        return result;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([terminal] { ::dup2(terminal, STDERR_FILENO); });
    process.start(CliProgram(), arguments);
    process.closeWriteChannel();
    result.finished =
        process.waitForFinished(CliGuardMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    ::close(terminal);
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    char buffer[4096];
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
        result.shown.append(buffer, qsizetype(n));
    ::close(master);
    return result;
}
