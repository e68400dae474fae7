// Times a building's send through the window's own code path (the building
// window, its plan and its run of kest-config per Kest, the table's rows as
// they go) to twenty pseudo-terminals, against ceil(20 / 16) floor sends one
// after the other (open, write, 100 ms, close); interleaved, medians of
// several rounds. The last line is the result:
//   building-send: 20 targets in 2 waves wall/floor R
//   building_send_bench KEST_CONFIG [ROUNDS]

#include "BuildingWindow.h"
#include "CliBench.h"
#include "FleetOptions.h"
#include "SendTiming.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using namespace bench;

constexpr int Targets = 20;
constexpr int Waves = (Targets + kest::fleet::DefaultJobs - 1) / kest::fleet::DefaultJobs;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto arguments = ReadArguments(argc, argv, "building_send_bench", 3);
    if (!arguments)
        return 2;
    const BenchFolder dir;
    if (!dir.Ok())
        return 1;
    std::vector<std::unique_ptr<PtyPeer>> devices;
    QByteArray csv = "label,port,site\n";
    for (int i = 0; i < Targets; ++i) {
        devices.push_back(std::make_unique<PtyPeer>());
        csv += "Kest " + QByteArray::number(i + 1) + "," + devices.back()->Path().toUtf8() +
               ",bench.kest\n";
    }
    QFile inventory(dir.FilePath("building.csv"));
    if (!inventory.open(QIODevice::WriteOnly) || inventory.write(csv) != csv.size())
        return 1;
    inventory.close();

    kest::BuildingWindow window(nullptr, arguments->program);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    if (!window.Open(inventory.fileName()))
        return 1;
    window.show();
    auto* sendAll = window.findChild<QPushButton*>(QStringLiteral("sendToAll"));

    PtyPeer floorDevice;
    std::vector<double> buildingWall, floorWall;
    for (int round = 0; round < arguments->rounds; ++round) {
        auto t0 = Clock::now();
        for (int wave = 0; wave < Waves; ++wave) {
            if (!FloorSend(floorDevice.Path()))
                return 1;
        }
        floorWall.push_back(std::chrono::duration<double>(Clock::now() - t0).count());

        // The clock starts as the confirmation is answered, as the user does.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answer.stop();
                t0 = Clock::now();
                box->done(QMessageBox::Ok);
            }
        });
        answer.start(1);
        QEventLoop ended;
        QObject::connect(&window, &kest::BuildingWindow::RunEnded, &ended, &QEventLoop::quit);
        QTimer::singleShot(0, sendAll, &QPushButton::click);
        ended.exec();
        buildingWall.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    for (int i = 0; i < Targets; ++i) {
        if (devices[std::size_t(i)]->Received().size() !=
            qsizetype(arguments->rounds) * Frames * FrameBytes) {
            std::fprintf(stderr, "Kest %d received %lld bytes\n", i + 1,
                         static_cast<long long>(devices[std::size_t(i)]->Received().size()));
            return 1;
        }
    }
    std::printf("building-send: wall %.3f s, floor %.3f s\n", Median(buildingWall),
                Median(floorWall));
    std::printf("building-send: %d targets in %d waves wall/floor %.3f\n", Targets, Waves,
                Median(buildingWall) / Median(floorWall));
    return 0;
}
