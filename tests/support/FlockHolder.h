/*
 * Ties the lock to a child process: the constructor returns only once the child has printed
 * "holding", and the destructor ends it by closing its input.
 */
#pragma once

// Another program's flock on a device (port_holder, beside the tests), held
// until the object goes.

#include <QCoreApplication>
#include <QProcess>
#include <QString>

struct FlockHolder {
    QProcess process;
    explicit FlockHolder(const QString& device, int guardMs = 120000) : guardMs_(guardMs)
    {
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/port_holder"),
                      {"flock", device});
        if (!process.waitForReadyRead(guardMs) || process.readLine().trimmed() != "holding")
            qFatal("port_holder did not take %s", qPrintable(device));
    }
    ~FlockHolder()
    {
        process.closeWriteChannel();
        // Waiting for the exit, since the system drops a flock when its holder's descriptors
        // close.
        process.waitForFinished(guardMs_);
    }
    FlockHolder(const FlockHolder&) = delete;
    FlockHolder& operator=(const FlockHolder&) = delete;

private:
    int guardMs_;
};
