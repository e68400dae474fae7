// Times sends through the real window (progress bar, port lookup, serial
// port, pause) into a pseudo-terminal, against a floor loop of open, write,
// 100 ms, close on a pseudo-terminal too; interleaved, medians of several
// rounds. The last line is the result:
//   send: wall/floor R cpu/wall C
// where cpu/wall is the window thread's CPU time over the send's wall time.

#include "CKestConfigurationToolDlg.h"
#include "ControlIds.h"
#include "MapPortResolver.h"
#include "PtyPeer.h"
#include "SendSequence.h"
#include "SendTiming.h"
#include "UiDriver.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace bench;

double ThreadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The test device behind COM1, found the way the tool finds devices: by
// asking the system for its serial ports first, so the lookup costs what it
// costs a user.
struct SystemLookup : MapPortResolver {
    QString DeviceFor(int portNumber) const override
    {
        (void)system.Ports();
        return MapPortResolver::DeviceFor(portNumber);
    }
    kest::SystemPortResolver system;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    PtyPeer device, floorDevice;
    auto ports = std::make_shared<SystemLookup>();
    ports->devices[1] = device.Path();
    kest::CKestConfigurationToolDlg window(nullptr, ports);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const auto* send =
        window.findChild<QPushButton*>(QStringLiteral("control%1").arg(kest::ids::Send));

    const auto click = [&] {
        ClickAt(send); // returns once the send is over
        return true;
    };
    return CompareRounds(rounds, device, floorDevice, "tool", "", click, ThreadCpu) ? 0 : 1;
}
