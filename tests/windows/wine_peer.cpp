// The host side of a send through the Windows build under Wine: runs the
// given command with KEST_PTY naming a fresh pseudo-terminal, then checks
// that the whole configuration arrived byte for byte, and at which line
// settings (recorded by line_settings_log in KEST_LINE_LOG). Once it has the
// whole configuration the device stops taking data, so that a second send
// stalls as on a line held back by flow control.
#include "PtyPeer.h"
#include "RawLine.h"
#include "WorkedExample.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

using namespace std::chrono_literals;

namespace {

int Fail(const char* what)
{
    std::fprintf(stderr, "wine_peer: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Fail("usage: wine_peer COMMAND [ARGUMENT...]");
    PtyPeer peer;
    QTemporaryDir dir;
    const QString log = dir.filePath("line-settings");
    qputenv("KEST_PTY", peer.Path().toLocal8Bit());
    qputenv("KEST_LINE_DEVICE", peer.Path().toLocal8Bit());
    qputenv("KEST_LINE_LOG", log.toLocal8Bit());

    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QByteArray expected;
    for (const QByteArray& frame : StartConfigurationFrames())
        expected += frame;
    std::atomic<bool> finished{false};
    std::thread staller([&] {
        while (!finished && !peer.WaitFor(int(expected.size()), 50ms)) {
        }
        if (!finished)
            peer.StopTakingData();
    });

    QProcess command;
    command.setProcessChannelMode(QProcess::ForwardedChannels);
    command.start(QString::fromLocal8Bit(argv[1]), arguments);
    if (!command.waitForFinished(-1) || command.exitStatus() != QProcess::NormalExit ||
        command.exitCode() != 0) {
        finished = true;
        staller.join();
        return Fail("the command failed");
    }
    finished = true;
    staller.join();

    const QByteArray received = peer.Received();
    std::printf("wine_peer: %lld of %lld bytes arrived\n", static_cast<long long>(received.size()),
                static_cast<long long>(expected.size()));
    if (received != expected)
        return Fail("the bytes differ from the 22 frames of the configuration");

    // Wine sets the line more than once per open; the last setting before
    // the bytes is the one they went out with.
    QFile settings(log);
    if (!settings.open(QIODevice::ReadOnly))
        return Fail("Wine gave the device no line settings");
    const QList<QByteArray> lines = settings.readAll().trimmed().split('\n');
    const QList<QByteArray> last = lines.last().split(' ');
    if (last.size() != 3)
        return Fail("unreadable line settings");
    const unsigned speed = last[0].toUInt(nullptr, 8);
    const unsigned cflag = last[1].toUInt(nullptr, 8);
    const unsigned iflag = last[2].toUInt(nullptr, 8);
    std::printf("wine_peer: %lld line settings; last: speed %o, cflag %o, iflag %o\n",
                static_cast<long long>(lines.size()), speed, cflag, iflag);
    if (!RawLine(speed, cflag, iflag))
        return Fail("the line was not 19200 bits per second, 8N1, without flow control");

    // Shown, not judged: how far apart the frames went out.
    std::vector<double> gaps;
    std::chrono::steady_clock::time_point previous{};
    for (const PtyPeer::Arrival& a : peer.Arrivals()) {
        if (a.offset % 23 != 0)
            continue;
        if (a.offset > 0)
            gaps.push_back(std::chrono::duration<double, std::milli>(a.time - previous).count());
        previous = a.time;
    }
    if (!gaps.empty()) {
        std::sort(gaps.begin(), gaps.end());
        std::printf("wine_peer: median time between frames %.1f ms\n", gaps[gaps.size() / 2]);
    }
    std::printf("wine_peer: the 22 frames arrived whole at 19200 8N1\n");
    return 0;
}
