#pragma once

// Runs the built kest-config as a script would: arguments, standard input,
// and what comes back on stdout, stderr and in the exit status.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

struct CliResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The Windows build puts every program in one folder; elsewhere each has
// its own.
inline QString CliProgram()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("kest-config.exe");
#else
    const QString name = QStringLiteral("kest-config");
#endif
    const QString beside = QCoreApplication::applicationDirPath() + '/' + name;
    if (QFileInfo::exists(beside))
        return beside;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../cli/") + name;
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
