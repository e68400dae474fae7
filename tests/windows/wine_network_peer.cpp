// The host side of a send by the Windows build under Wine to a serial
// server: starts ser2net on a free port of 127.0.0.1 in front of a fresh
// pseudo-terminal, runs the given command with KEST_PORT_URL naming the
// server as SCHEME://127.0.0.1:PORT, and checks that the command succeeded
// and that the device received the bytes of EXPECTED exactly, at 19200 8N1
// raw. For rfc2217 the device starts at 9600, so only the settings the
// client negotiated can bring it there.
#include "PtyPeer.h"
#include "RawLine.h"
#include "SerialServers.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

int Fail(const char* what)
{
    std::fprintf(stderr, "wine_network_peer: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return Fail("usage: wine_network_peer rfc2217|socket EXPECTED COMMAND [ARGUMENT...]");
    const QByteArray scheme = argv[1];
    if (scheme != "rfc2217" && scheme != "socket")
        return Fail("the scheme is rfc2217 or socket");
    QFile expectedFile(QString::fromLocal8Bit(argv[2]));
    if (!expectedFile.open(QIODevice::ReadOnly))
        return Fail("cannot read the expected bytes");
    const QByteArray expected = expectedFile.readAll();
    // Without a 0xFF the Telnet escaping would go untested.
    if (expected.size() != 22 * 23 || !expected.contains('\xff'))
        return Fail("the expected bytes are not 22 frames holding 0xFF");

    const QString program = Program(QStringLiteral("ser2net"));
    if (program.isEmpty())
        return Fail("ser2net is not installed (scripts/install-deps.sh installs it)");
    PtyPeer device;
    QTemporaryDir dir;
    QProcess server;
    const int port = StartSer2net(server, program, dir.path(), device.Path(), scheme == "rfc2217");
    if (port == 0)
        return Fail("ser2net did not start");
    const QByteArray url = scheme + "://127.0.0.1:" + QByteArray::number(port);
    qputenv("KEST_PORT_URL", url);
    std::printf("wine_network_peer: ser2net on %s in front of %s\n", url.constData(),
                qPrintable(device.Path()));
    std::fflush(stdout);

    QStringList arguments;
    for (int i = 4; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QProcess command;
    command.setProcessChannelMode(QProcess::ForwardedChannels);
    command.start(QString::fromLocal8Bit(argv[3]), arguments);
    const bool ran = command.waitForFinished(-1) && command.exitStatus() == QProcess::NormalExit;
    const int status = ran ? command.exitCode() : -1;
    // ser2net may still be passing the last frame on.
    device.WaitFor(int(expected.size()), 10s);
    server.terminate();
    server.waitForFinished(10000);
    if (status != 0) {
        std::fprintf(stderr, "wine_network_peer: the send's exit status was %d\n", status);
        return 1;
    }

    const QByteArray received = device.Received();
    std::printf("wine_network_peer: %lld of %lld bytes arrived\n",
                static_cast<long long>(received.size()), static_cast<long long>(expected.size()));
    if (received != expected) {
        qsizetype at = 0;
        while (at < received.size() && at < expected.size() && received[at] == expected[at])
            ++at;
        std::fprintf(stderr, "wine_network_peer: first difference at byte %lld\n",
                     static_cast<long long>(at));
        return Fail("the bytes differ from the 22 frames of the site");
    }
    for (const PtyPeer::Arrival& a : device.Arrivals())
        if (!RawLine(a.line))
            return Fail("the device's line was not 19200 8N1 raw while the frames arrived");
    std::printf("wine_network_peer: the 22 frames arrived byte-exact at 19200 8N1 through %s\n",
                scheme.constData());
    return 0;
}
