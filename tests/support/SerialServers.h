#pragma once

// Serial servers from Debian, started by the tests and benchmarks on free
// ports of 127.0.0.1 in front of a pseudo-terminal.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A port that nothing listens on: bound, then let go.
inline int ClosedPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), size);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(s);
    return ntohs(a.sin_port);
}

// Whether something listens on the port of 127.0.0.1, from the system's
// table rather than by connecting, which a server would take for a client.
inline bool ListeningOn(int port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local =
        QByteArray("0100007F:") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields[1] == local && fields[3] == "0A")
            return true;
    }
    return false;
}

inline QString Program(const QString& name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    return path;
}

// ser2net in front of `device`: COM-PORT-OPTION from a device at 9600,
// or raw TCP to a device it sets to 19200 8N1 itself. Returns its port once it
// listens, 0 when it did not start.
inline int StartSer2net(QProcess& process, const QString& program, const QString& dir,
                        const QString& device, bool rfc2217)
{
    const int port = ClosedPort();
    const QString accepter =
        rfc2217 ? QStringLiteral("telnet(rfc2217),tcp") : QStringLiteral("tcp");
    const QString line = rfc2217 ? QStringLiteral("9600n81") : QStringLiteral("19200n81");
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice()); // it finds no mDNS here
    process.start(
        program, {"-n", "-u", "-P", dir + QStringLiteral("/ser2net.pid"), "-Y", "connection: &kest",
                  "-Y", QStringLiteral("  accepter: %1,127.0.0.1,%2").arg(accepter).arg(port), "-Y",
                  QStringLiteral("  connector: serialdev,%1,%2,local").arg(device, line)});
    if (!process.waitForStarted())
        return 0;
    const QDeadlineTimer deadline(10000);
    while (!ListeningOn(port)) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return 0;
        QThread::msleep(10);
    }
    return port;
}
