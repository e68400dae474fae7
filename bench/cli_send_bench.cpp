// Times the command line's send, run as a script runs it (a process of its
// own, start-up included), into a pseudo-terminal, against the floor loop of
// open, write, 100 ms, close; interleaved, medians of several rounds. The
// last line is the result:
//   cli-send: wall/floor R cpu/wall C
// where cpu/wall is the process's CPU time over its wall time.
//   cli_send_bench KEST_CONFIG [ROUNDS]

#include "CliBench.h"
#include "SendTiming.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: cli_send_bench KEST_CONFIG [ROUNDS]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("bench.kest"));
    if (!dir.isValid() || !WriteStartSite(site))
        return 1;

    PtyPeer device, floorDevice;
    const auto runSend = [&] {
        QProcess send;
        send.setStandardErrorFile(QProcess::nullDevice()); // its progress lines
        send.start(program, {"send", site, "--port", device.Path()});
        if (!send.waitForFinished(60000) || send.exitStatus() != QProcess::NormalExit ||
            send.exitCode() != 0) {
            std::fprintf(stderr, "the command line's send failed: %s\n",
                         send.readAllStandardOutput().constData());
            return false;
        }
        return true;
    };
    return CompareRounds(rounds, device, floorDevice, "kest-config", "cli-", runSend, ChildrenCpu)
               ? 0
               : 1;
}
