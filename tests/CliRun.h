#pragma once

// Runs the built kest-config as a script would: arguments, standard input,
// and what comes back on stdout, stderr and in the exit status.

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

struct CliResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline QString CliProgram()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../cli/kest-config.exe");
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../cli/kest-config");
#endif
}

// A guard against a hang, not a measurement: a run that does not end fails.
inline constexpr int CliGuardMs = 120000;

inline CliResult RunCli(const QStringList& arguments, const QString& program = CliProgram())
{
    QProcess process;
    process.start(program, arguments);
    process.closeWriteChannel();
    CliResult result;
    result.finished =
        process.waitForFinished(CliGuardMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// For QVERIFY2: what the program said.
inline QByteArray Said(const CliResult& r)
{
    return "exit " + QByteArray::number(r.exitCode) + "\nstdout:\n" + r.out + "\nstderr:\n" + r.err;
}
