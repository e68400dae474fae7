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

#include <cstdio>

using namespace bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto arguments = ReadArguments(argc, argv, "cli_send_bench", 5);
    if (!arguments)
        return 2;
    const QString program = arguments->program;
    const int rounds = arguments->rounds;

    const BenchFolder dir;
    if (!dir.Ok())
        return 1;
    const QString site = dir.Site();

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
