// The host side of the monitor of the Windows build under Wine: runs the
// given command with KEST_PTY naming a fresh pseudo-terminal, which the
// command maps to COM1 for a monitor that reads it; once the monitor says it
// is reading, writes the 22 frames of the start configuration into the line,
// and checks that the monitor decoded them as one whole configuration.
#include "WorkedExample.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <cstdio>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

int Fail(const char* what)
{
    std::fprintf(stderr, "wine_monitor_peer: %s\n", what);
    return 1;
}

constexpr int GuardMs = 120000; // Wine's first start in a fresh prefix is slow

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Fail("usage: wine_monitor_peer COMMAND [ARGUMENT...]");
    int master = -1, slave = -1;
    char name[128] = {};
    termios raw{};
    ::cfmakeraw(&raw);
    if (::openpty(&master, &slave, name, &raw, nullptr) != 0)
        return Fail("no pseudo-terminal");
    // The device side stays open here too, so that the line never hangs up
    // while Wine opens and sets it.
    qputenv("KEST_PTY", name);

    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QProcess monitor;
    monitor.start(QString::fromLocal8Bit(argv[1]), arguments);
    QByteArray said;
    const QDeadlineTimer opened(GuardMs);
    while (!said.contains("Reading COM1") && !opened.hasExpired() &&
           monitor.state() != QProcess::NotRunning) {
        monitor.waitForReadyRead(1000);
        said += monitor.readAllStandardError();
    }
    if (!said.contains("Reading COM1")) {
        monitor.kill();
        monitor.waitForFinished();
        std::fprintf(stderr, "%s%s", said.constData(), monitor.readAllStandardError().constData());
        return Fail("the monitor did not open COM1");
    }

    QByteArray frames;
    for (const QByteArray& frame : StartConfigurationFrames())
        frames += frame;
    if (::write(master, frames.constData(), size_t(frames.size())) != frames.size())
        return Fail("could not write into the line");

    if (!monitor.waitForFinished(GuardMs)) {
        monitor.kill();
        monitor.waitForFinished();
        return Fail("the monitor did not end after one configuration");
    }
    const QByteArray out = monitor.readAllStandardOutput().replace("\r\n", "\n");
    said += monitor.readAllStandardError();
    std::printf("%s", out.constData());
    ::close(master);
    ::close(slave);
    if (monitor.exitStatus() != QProcess::NormalExit || monitor.exitCode() != 0) {
        std::fprintf(stderr, "%s", said.constData());
        return Fail("the monitor failed");
    }
    if (!out.contains("frame 22: ") ||
        !out.contains("22 frames, 0 bad; 1 whole configuration, 0 incomplete\n"))
        return Fail("the monitor did not decode the 22 frames as one whole configuration");
    std::printf("wine_monitor_peer: the monitor on COM1 decoded the 22 frames\n");
    return 0;
}
