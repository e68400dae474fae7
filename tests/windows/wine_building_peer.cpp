// The host side of a building sent through the Windows build's window under
// Wine: writes seven site files and an inventory of COM1 … COM7 into a
// folder named by KEST_BUILDING_DIR, and in KEST_COM_PORTS the devices Wine
// is to map them to: a pseudo-terminal each for COM1 … COM5, nothing for
// COM6, and for COM7 a link to one that is unplugged once it has taken four
// frames, then plugged in again (a new terminal behind the link) once the
// first report is saved. Runs the given command, then checks that each
// device received its own site's frames byte for byte, once, and whole
// frames of the cancelled send, and the reports against the schema.
#include "BuildingSites.h"
#include "PtyPeer.h"
#include "ReportSchema.h"
#include "SiteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

int Fail(const QString& what)
{
    std::fprintf(stderr, "wine_building_peer: %s\n", qPrintable(what));
    return 1;
}

bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Fail(QStringLiteral("usage: wine_building_peer COMMAND [ARGUMENT...]"));
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir(dir.path()).mkdir(QStringLiteral("sites")))
        return Fail(QStringLiteral("no folder for the building"));
    std::vector<QByteArray> frames;
    QByteArray csv = "label,port,site,room\n";
    for (int n = 0; n < BuildingKests; ++n) {
        const QString site = QStringLiteral("sites/kest-%1.kest").arg(n + 1);
        if (!kest::SaveSiteFile(std::filesystem::path(dir.filePath(site).toStdString()),
                                BuildingSite(n))
                 .empty())
            return Fail(QStringLiteral("cannot write ") + site);
        frames.push_back(Concatenated(BuildingFrames(n)));
        csv += QStringLiteral("Kest %1,COM%1,%2,Room %1\n").arg(n + 1).arg(site).toUtf8();
    }
    QFile inventory(dir.filePath(QStringLiteral("building.csv")));
    if (!inventory.open(QIODevice::WriteOnly) || inventory.write(csv) != csv.size())
        return Fail(QStringLiteral("cannot write the inventory"));
    inventory.close();

    std::vector<std::unique_ptr<PtyPeer>> peers;
    QStringList mapping;
    for (int n = 0; n < BuildingKests; ++n) {
        peers.push_back(n == MissingKest ? nullptr : std::make_unique<PtyPeer>());
        if (n == MissingKest || n == UnpluggedKest)
            continue;
        mapping << QStringLiteral("COM%1=%2").arg(n + 1).arg(peers.back()->Path());
    }
    // By a link, which goes before its device, so that no other program's
    // terminal given the freed number is written to.
    const QString link = dir.filePath(QStringLiteral("ttyUSB-unplugged"));
    if (!QFile::link(peers[UnpluggedKest]->Path(), link))
        return Fail(QStringLiteral("cannot link ") + link);
    mapping << QStringLiteral("COM%1=%2").arg(UnpluggedKest + 1).arg(link);
    qputenv("KEST_BUILDING_DIR", dir.path().toLocal8Bit());
    qputenv("KEST_COM_PORTS", mapping.join(' ').toLocal8Bit());

    const QString firstReport = dir.filePath(QLatin1String(FirstReportName));
    const QString retryReport = dir.filePath(QLatin1String(RetryReportName));
    std::unique_ptr<PtyPeer> pluggedAgain;
    std::atomic<bool> finished{false};
    std::atomic<bool> unplugged{false};
    std::thread unplugger([&] {
        PtyPeer& peer = *peers[UnpluggedKest];
        while (!finished && !peer.WaitFor(UnplugAfterFrames * BuildingFrameSize, 50ms)) {
        }
        if (finished)
            return;
        QFile::remove(link);
        peer.HangUp();
        unplugged = true;
        while (!finished && !QFileInfo::exists(firstReport))
            std::this_thread::sleep_for(50ms);
        if (finished)
            return;
        pluggedAgain = std::make_unique<PtyPeer>();
        if (QFile::link(pluggedAgain->Path(), link))
            Touch(dir.filePath(QLatin1String(PluggedInAgainName)));
    });

    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QProcess command;
    command.setProcessChannelMode(QProcess::ForwardedChannels);
    command.start(QString::fromLocal8Bit(argv[1]), arguments);
    const bool ran = command.waitForFinished(-1) && command.exitStatus() == QProcess::NormalExit &&
                     command.exitCode() == 0;
    finished = true;
    unplugger.join();
    if (!ran)
        return Fail(QStringLiteral("the window's side failed"));
    if (!unplugged || !pluggedAgain)
        return Fail(QStringLiteral("the Kest on COM7 was never unplugged and plugged in again"));

    const QString cancelReport = dir.filePath(QLatin1String(CancelReportName));
    for (const QString& report : {firstReport, retryReport, cancelReport}) {
        if (const QByteArray says = SchemaSays(report); !says.isEmpty())
            return Fail(report + QStringLiteral(" does not conform to the schema: ") +
                        QString::fromUtf8(says));
    }
    const auto framesWritten = [](const QString& report, int n) {
        QFile file(report);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return QJsonDocument::fromJson(file.readAll())["targets"][n]["framesWritten"].toInt(-1);
    };
    // Each good one its own site once, nothing of the retry, and of the
    // cancelled send whole frames, as many as its report says.
    for (int n = 0; n < BuildingKests; ++n) {
        if (n == MissingKest || n == UnpluggedKest)
            continue;
        const QByteArray& site = frames[std::size_t(n)];
        const int stopped = framesWritten(cancelReport, n);
        const QByteArray got = peers[std::size_t(n)]->Received();
        if (stopped < 0 || got != site + site.left(stopped * BuildingFrameSize))
            return Fail(QStringLiteral("COM%1 received %2 bytes, not its site's and %3 frames "
                                       "of it, as the cancelled send's report says")
                            .arg(n + 1)
                            .arg(got.size())
                            .arg(stopped));
    }
    // The unplugged one took whole frames of its own site, as many as the
    // report says, then the whole site once plugged in again, and whole
    // frames of the cancelled send.
    const QByteArray& site = frames[UnpluggedKest];
    const int written = framesWritten(firstReport, UnpluggedKest);
    const QByteArray before = peers[UnpluggedKest]->Received();
    if (written < UnplugAfterFrames || before != site.left(written * BuildingFrameSize))
        return Fail(QStringLiteral("COM7 received %1 bytes before it was unplugged; the report "
                                   "says %2 frames")
                        .arg(before.size())
                        .arg(written));
    const int stopped = framesWritten(cancelReport, UnpluggedKest);
    if (stopped < 0 || pluggedAgain->Received() != site + site.left(stopped * BuildingFrameSize))
        return Fail(QStringLiteral("COM7, plugged in again, received %1 bytes, not its site and "
                                   "%2 frames of it")
                        .arg(pluggedAgain->Received().size())
                        .arg(stopped));
    std::printf("wine_building_peer: COM1 ... COM5 took their sites byte for byte; COM7 %d "
                "frames before it was unplugged and its whole site on the retry; the cancelled "
                "send whole frames only; the reports conform to the schema\n",
                written);
    return 0;
}
