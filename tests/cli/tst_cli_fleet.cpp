// Many Kests in one run: kest-config send --inventory against pseudo-terminals,
// with its JSON report checked against the schema in docs/ by a validator
// of its own, and the routing sheet of an inventory.

#include "CliRun.h"
#include "DiskFiles.h"
#include "ExitCodes.h"
#include "FakeSerialServer.h"
#include "Presets.h"
#include "PtyPeer.h"
#include "RoutingSheet.h"
#include "SentBytes.h"
#include "SentFrames.h"
#include "Site.h"
#include "SiteFile.h"
#include "TerminalRun.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <unistd.h>

using namespace kest;
using namespace std::chrono_literals;

namespace {

constexpr int FrameSize = 23;

// The n-th site of a fleet: source 1 on another input for each, so that a
// site sent to the wrong Kest shows.
Site FleetSite(int n)
{
    ConfigurationModel m = Preset(Kest8, 1);
    m.sourceRows[0].input.Select(1 + n % 8);
    m.outputRows[1].zone.Select(1 + (n / 8) % 8);
    Site site = SiteFromModel(m);
    site.name = "Kest " + std::to_string(n + 1);
    return site;
}

QByteArray FramesOf(const Site& site)
{
    ConfigurationModel m = Preset(Kest8, 1);
    ApplySite(site, m);
    return Concatenated(SentFrames(m));
}

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Another program's flock on a device, held until the object goes.
struct FlockHolder {
    QProcess process;
    explicit FlockHolder(const QString& device)
    {
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/port_holder"),
                      {"flock", device});
        if (!process.waitForReadyRead(CliGuardMs) || process.readLine().trimmed() != "holding")
            qFatal("port_holder did not take %s", qPrintable(device));
    }
    ~FlockHolder()
    {
        process.closeWriteChannel();
        process.waitForFinished(CliGuardMs);
    }
};

// The report's problems by the schema's validator; empty when it conforms.
QByteArray SchemaSays(const QString& report)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {"-c",
                  "import json, sys, jsonschema\n"
                  "schema = json.load(open(sys.argv[1]))\n"
                  "jsonschema.Draft202012Validator.check_schema(schema)\n"
                  "errors = list(jsonschema.Draft202012Validator(schema).iter_errors("
                  "json.load(open(sys.argv[2]))))\n"
                  "for e in errors: print(list(e.absolute_path), e.message)\n"
                  "sys.exit(1 if errors else 0)\n",
                  QStringLiteral(KEST_SOURCE_DIR "/docs/fleet-report.schema.json"), report});
    if (!python.waitForFinished(CliGuardMs))
        return "the validator did not end";
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return "invalid: " + python.readAllStandardOutput() + python.readAllStandardError();
    return {};
}

QJsonObject ReadJson(const QString& path)
{
    return QJsonDocument::fromJson(FileBytes(path)).object();
}

// A running kest-config, watched while it runs.
struct Running {
    QProcess process;
    explicit Running(const QStringList& arguments) { process.start(CliProgram(), arguments); }
    CliResult Finish()
    {
        CliResult r;
        r.finished =
            process.waitForFinished(CliGuardMs) && process.exitStatus() == QProcess::NormalExit;
        if (!r.finished)
            process.kill();
        r.exitCode = process.exitCode();
        r.out = process.readAllStandardOutput();
        r.err = process.readAllStandardError();
        return r;
    }
};

} // namespace

// CTest runs these functions in five groups (CMakeLists.txt names them): a
// new one goes into a group there, or it never runs.
class CliFleetTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QList<QByteArray> frames_; // of each fleet site

    QString SiteFile(int n) const { return QStringLiteral("sites/kest-%1.kest").arg(n + 1); }

    // An inventory beside the sites, a row per port, with a column of the
    // installer's own.
    QString Inventory(const QString& name, const QStringList& ports)
    {
        QByteArray csv = "label,port,site,room\n";
        for (int i = 0; i < ports.size(); ++i)
            csv += QStringLiteral("Kest %1,%2,%3,\"Room %1, east\"\n")
                       .arg(i + 1)
                       .arg(ports[i], SiteFile(i))
                       .toUtf8();
        const QString path = dir_.filePath(name);
        WriteFile(path, csv);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("sites")));
        for (int n = 0; n < 16; ++n) {
            QVERIFY(SaveSiteFile(std::filesystem::path(dir_.filePath(SiteFile(n)).toStdString()),
                                 FleetSite(n))
                        .empty());
            frames_ << FramesOf(FleetSite(n));
            QVERIFY(!frames_.mid(0, n).contains(frames_.last()));
        }
    }

    // Eight Kests: five take their own site byte for byte; one whose device
    // is gone before the run, one unplugged at frame 5 and one held by
    // another program's flock fail, each with its own result and message.
    // The run's status is the worst one's; a retry sends to those three alone.
    void inventorySendsEachKestItsSite()
    {
        std::vector<std::unique_ptr<PtyPeer>> peers;
        for (int i = 0; i < 8; ++i)
            peers.push_back(std::make_unique<PtyPeer>());
        // By links, which go before their devices, so that no other
        // program's terminal given a freed number is written to.
        const QString gone = dir_.filePath(QStringLiteral("ttyUSB-gone"));
        const QString unplugged = dir_.filePath(QStringLiteral("ttyUSB-unplugged"));
        QVERIFY(QFile::link(peers[5]->Path(), gone));
        QVERIFY(QFile::link(peers[6]->Path(), unplugged));
        QVERIFY(QFile::remove(gone));
        peers[5]->HangUp();
        auto holder = std::make_unique<FlockHolder>(peers[7]->Path());

        QStringList ports;
        for (int i = 0; i < 5; ++i)
            ports << peers[std::size_t(i)]->Path();
        ports << gone << unplugged << peers[7]->Path();
        const QString inventory = Inventory(QStringLiteral("fleet.csv"), ports);
        const QString report = dir_.filePath(QStringLiteral("report.json"));

        Running run({"send", "--inventory", inventory, "--report", report});
        QVERIFY(peers[6]->WaitFor(4 * FrameSize, 30s));
        QVERIFY(QFile::remove(unplugged));
        peers[6]->HangUp();
        const CliResult r = run.Finish();
        QVERIFY2(r.finished && r.exitCode == cli::StoppedMidway, Said(r));

        for (int i = 0; i < 5; ++i) {
            QVERIFY(peers[std::size_t(i)]->WaitFor(int(frames_[i].size()), 5s));
            QCOMPARE(peers[std::size_t(i)]->Received(), frames_[i]);
        }
        const int received = int(peers[6]->Received().size() / FrameSize);
        QVERIFY2(received >= 4 && received < 22, Said(r));
        QCOMPARE(peers[6]->Received(), frames_[6].left(received * FrameSize));
        QVERIFY(peers[7]->Received().isEmpty());

        QCOMPARE(SchemaSays(report), QByteArray());
        const QJsonObject json = ReadJson(report);
        QCOMPARE(json["exitStatus"].toInt(), int(cli::StoppedMidway));
        QCOMPARE(json["dryRun"].toBool(), false);
        const QJsonArray targets = json["targets"].toArray();
        QCOMPARE(targets.size(), 8);
        const QStringList results{"sent", "sent",      "sent",           "sent",
                                  "sent", "no-device", "stopped-midway", "port-in-use"};
        for (int i = 0; i < 8; ++i) {
            const QJsonObject t = targets[i].toObject();
            QCOMPARE(t["result"].toString(), results[i]);
            QCOMPARE(t["line"].toInt(), i + 2);
            QCOMPARE(t["label"].toString(), QStringLiteral("Kest %1").arg(i + 1));
            QCOMPARE(t["port"]["given"].toString(), ports[i]);
            QCOMPARE(t["columns"]["room"].toString(), QStringLiteral("Room %1, east").arg(i + 1));
            QCOMPARE(t["site"]["file"].toString(), SiteFile(i));
            QCOMPARE(t["site"]["sha256"].toString(), Sha256(FileBytes(dir_.filePath(SiteFile(i)))));
            QCOMPARE(t["framesSha256"].toString(), Sha256(frames_[i]));
            const int written = i < 5 ? 22 : i == 6 ? received : 0;
            QCOMPARE(t["framesWritten"].toInt(), written);
            QCOMPARE(t["bytes"].toInt(), written * FrameSize);
            if (i < 5) {
                QVERIFY(t["message"].isNull());
                QCOMPARE(t["port"]["resolved"].toString(), ports[i]);
            }
        }
        QVERIFY(targets[5]["port"]["resolved"].isNull());
        QVERIFY2(targets[5]["message"].toString().startsWith("Could not open " + gone +
                                                             ": No such file or directory."),
                 qPrintable(targets[5]["message"].toString()));
        QVERIFY2(targets[6]["message"].toString().contains("unplugged") &&
                     targets[6]["message"].toString().endsWith(
                         QStringLiteral("The Kest received %1 of the 22 frames: send the whole "
                                        "configuration again to leave it in a known state.")
                             .arg(received)),
                 qPrintable(targets[6]["message"].toString()));
        QVERIFY2(targets[7]["message"].toString().contains(
                     QStringLiteral("in use by another program (process %1, port_holder)")
                         .arg(holder->process.processId())),
                 qPrintable(targets[7]["message"].toString()));

        // One line when each target starts and one when it ends; the table.
        for (int i = 0; i < 8; ++i)
            QVERIFY2(r.err.contains(QStringLiteral("[%1/8] Kest %1 (%2): %3, ")
                                        .arg(i + 1)
                                        .arg(ports[i], results[i])
                                        .toUtf8()),
                     r.err);
        QVERIFY2(QRegularExpression(QStringLiteral("\nKest 8 +\\S+ +0/22 +port-in-use\n"))
                         .match(QString::fromUtf8(r.out))
                         .hasMatch() &&
                     r.out.endsWith("5 of 8 targets succeeded.\n"),
                 r.out);

        // The three again, once their Kests are back: nothing more to the five.
        peers[5] = std::make_unique<PtyPeer>();
        peers[6] = std::make_unique<PtyPeer>();
        QVERIFY(QFile::link(peers[5]->Path(), gone));
        QVERIFY(QFile::link(peers[6]->Path(), unplugged));
        holder.reset();
        const QString retried = dir_.filePath(QStringLiteral("retried.json"));
        const CliResult again = RunCli(
            {"send", "--inventory", inventory, "--retry-failed", report, "--report", retried});
        QVERIFY2(again.exitCode == 0, Said(again));
        for (int i = 5; i < 8; ++i) {
            QVERIFY(peers[std::size_t(i)]->WaitFor(int(frames_[i].size()), 5s));
            QCOMPARE(peers[std::size_t(i)]->Received(), frames_[i]);
        }
        for (int i = 0; i < 5; ++i)
            QCOMPARE(peers[std::size_t(i)]->Received(), frames_[i]);
        QCOMPARE(SchemaSays(retried), QByteArray());
        const QJsonObject second = ReadJson(retried);
        QCOMPARE(second["retryOf"].toString(), report);
        QStringList sent;
        for (const QJsonValue& t : second["targets"].toArray())
            sent << t["label"].toString() + ' ' + t["result"].toString();
        QCOMPARE(sent, (QStringList{"Kest 6 sent", "Kest 7 sent", "Kest 8 sent"}));

        // Nothing left to retry.
        const CliResult none =
            RunCli({"send", "--inventory", inventory, "--retry-failed", retried});
        QVERIFY2(none.exitCode == 0 && none.err.contains("nothing to send again"), Said(none));
    }

    // A Kest behind a serial server is a target as a local one is: its own
    // site, byte for byte, and the server's address in the report. A URL
    // that is no port refuses the inventory at its line and column.
    void aKestBehindASerialServer()
    {
        PtyPeer local;
        FakeSerialServer server(FakeSerialServer::Behaviour::Agree);
        QVERIFY(server.Listening());
        const QString url = QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.Port());
        const QString bad = Inventory(QStringLiteral("bad-url.csv"),
                                      {local.Path(), url, QStringLiteral("socket://:4001")});
        const CliResult refused = RunCli({"send", "--inventory", bad});
        QVERIFY2(refused.exitCode == cli::BadSiteFile &&
                     refused.err.startsWith(bad.toUtf8() + ", line 4, column 2: "),
                 Said(refused));
        QVERIFY(server.Connections() == 0 && local.Received().isEmpty());

        const QString inventory = Inventory(QStringLiteral("network.csv"), {local.Path(), url});
        const CliResult r = RunCli({"send", "--inventory", inventory, "--json"});
        QVERIFY2(r.exitCode == 0, Said(r));
        QVERIFY(local.WaitFor(int(frames_[0].size()), 5s));
        QCOMPARE(local.Received(), frames_[0]);
        QCOMPARE(server.Data(), frames_[1]);
        const QJsonObject t = QJsonDocument::fromJson(r.out)["targets"].toArray()[1].toObject();
        QCOMPARE(t["result"].toString(), "sent");
        QCOMPARE(t["port"]["kind"].toString(), "network");
        QCOMPARE(t["port"]["resolved"].toString(), url);
        QCOMPARE(t["server"].toString(), QStringLiteral("127.0.0.1:%1").arg(server.Port()));
    }

    // One bad row refuses the whole inventory, with its line and column,
    // before anything is written to any Kest.
    void aBadRowRefusesTheWholeInventory_data()
    {
        QTest::addColumn<int>("badRow"); // which row goes wrong, from 0
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("says"); // after "fleet.csv, line N, column C: "
        QTest::newRow("bad site file") << 1 << "site"
                                       << "sites/bad.kest, line 1: ";
        QTest::newRow("same port twice") << 2 << "port"
                                         << "The port ";
        QTest::newRow("one device by two names") << 2 << "link"
                                                 << "ttyUSB-alias is /dev/pts/";
    }
    void aBadRowRefusesTheWholeInventory()
    {
        QFETCH(int, badRow);
        QFETCH(QString, how);
        QFETCH(QString, says);
        std::vector<std::unique_ptr<PtyPeer>> peers;
        QStringList ports;
        for (int i = 0; i < 3; ++i) {
            peers.push_back(std::make_unique<PtyPeer>());
            ports << peers.back()->Path();
        }
        WriteFile(dir_.filePath(QStringLiteral("sites/bad.kest")), "format = = 1\n");
        const QString link = dir_.filePath(QStringLiteral("ttyUSB-alias"));
        QFile::remove(link);
        QVERIFY(QFile::link(ports[0], link));
        if (how == QLatin1String("port"))
            ports[badRow] = ports[0];
        else if (how == QLatin1String("link"))
            ports[badRow] = link;
        QString inventory = Inventory(QStringLiteral("bad.csv"), ports);
        if (how == QLatin1String("site")) {
            QByteArray csv = FileBytes(inventory);
            csv.replace(SiteFile(badRow).toUtf8(), "sites/bad.kest");
            WriteFile(inventory, csv);
        }
        const int column = how == QLatin1String("site") ? 3 : 2;
        for (const QStringList& extra : {QStringList{}, QStringList{"--dry-run"}}) {
            const CliResult r = RunCli(QStringList{"send", "--inventory", inventory} + extra);
            QVERIFY2(r.exitCode == cli::BadSiteFile && r.out.isEmpty(), Said(r));
            const QByteArray place = QStringLiteral("%1, line %2, column %3: ")
                                         .arg(inventory)
                                         .arg(badRow + 2)
                                         .arg(column)
                                         .toUtf8();
            QVERIFY2(r.err.startsWith(place) && r.err.split('\n')[0].contains(says.toUtf8()) &&
                         r.err.trimmed().endsWith("nothing was done; correct the inventory, then "
                                                  "run again."),
                     Said(r));
        }
        for (const auto& peer : peers)
            QVERIFY(!peer->WaitFor(1, 200ms));
    }

    // A dry run opens and closes each port as a send's first frame would,
    // and says what would go where; a held port answers as in a send.
    void dryRunSaysWhatWouldGoWhere()
    {
        PtyPeer free1, free2, held;
        const FlockHolder holder(held.Path());
        const QString inventory =
            Inventory(QStringLiteral("dry.csv"), {free1.Path(), free2.Path(), held.Path()});
        const CliResult r = RunCli({"send", "--inventory", inventory, "--dry-run", "--json"});
        QVERIFY2(r.exitCode == cli::PortNotUsable, Said(r));
        const QJsonObject json = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(json["dryRun"].toBool(), true);
        const QJsonArray targets = json["targets"].toArray();
        QCOMPARE(targets.size(), 3);
        QCOMPARE(targets[0]["result"].toString(), "checked");
        QCOMPARE(targets[1]["result"].toString(), "checked");
        QCOMPARE(targets[2]["result"].toString(), "port-in-use");
        QVERIFY2(
            targets[1]["message"].toString().startsWith(
                QStringLiteral("Would send the 22 frames of %1 (fingerprint %2) to %3")
                    .arg(SiteFile(1), targets[1]["site"]["fingerprint"].toString(), free2.Path())),
            qPrintable(targets[1]["message"].toString()));
        QCOMPARE(targets[0]["framesWritten"].toInt(), 0);
        QVERIFY(!free1.WaitFor(1, 200ms));
        QVERIFY(free2.Received().isEmpty() && held.Received().isEmpty());
        // The progress says it, and the table goes to stderr when stdout has
        // the report.
        QVERIFY2(r.err.contains(QStringLiteral("[2/3] Kest 2 (%1): checked: Would send the 22 "
                                               "frames of %2")
                                    .arg(free2.Path(), SiteFile(1))
                                    .toUtf8()) &&
                     r.err.contains("2 of 3 targets succeeded."),
                 Said(r));
    }

    // send --json names what was wrong with the port in a word of its own,
    // which the fleet's results are made of.
    void sendReportNamesThePortsFault_data()
    {
        QTest::addColumn<QString>("port"); // "held": a pseudo-terminal another program flocks
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("fault"); // empty: null
        QTest::newRow("free") << "free" << 0 << QString();
        QTest::newRow("no device") << "absent" << int(cli::PortNotUsable) << "no-device";
        QTest::newRow("held") << "held" << int(cli::PortNotUsable) << "port-in-use";
        QTest::newRow("not a serial port")
            << "/dev/null" << int(cli::PortNotUsable) << "not-a-serial-port";
    }
    void sendReportNamesThePortsFault()
    {
        QFETCH(QString, port);
        QFETCH(int, status);
        QFETCH(QString, fault);
        PtyPeer peer;
        std::unique_ptr<FlockHolder> holder;
        if (port == QLatin1String("held"))
            holder = std::make_unique<FlockHolder>(peer.Path());
        if (port == QLatin1String("held") || port == QLatin1String("free"))
            port = peer.Path();
        else if (port == QLatin1String("absent"))
            port = dir_.filePath(QStringLiteral("ttyUSB-absent"));
        // A free port's whole send is no different; its dry run is quicker.
        const QList<QStringList> runs = fault.isEmpty() ? QList<QStringList>{{"--dry-run"}}
                                                        : QList<QStringList>{{}, {"--dry-run"}};
        for (const QStringList& extra : runs) {
            const CliResult r = RunCli(
                QStringList{"send", dir_.filePath(SiteFile(0)), "--port", port, "--json"} + extra);
            QVERIFY2(r.exitCode == status, Said(r));
            const QJsonValue got = QJsonDocument::fromJson(r.out).object()["fault"];
            QVERIFY2(fault.isEmpty() ? got.isNull() : got.toString() == fault, Said(r));
        }
    }

    // On a terminal each Kest keeps a line of its own, redrawn in place.
    void progressOnATerminalIsALinePerKest()
    {
        PtyPeer a, b;
        const QString inventory = Inventory(QStringLiteral("terminal.csv"), {a.Path(), b.Path()});
        const TerminalResult run = RunOnTerminal({"send", "--inventory", inventory});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        const QByteArray& shown = run.shown;
        const QByteArray lineA = "\x1b[2KKest 1 (" + a.Path().toUtf8() + ")  ";
        const QByteArray lineB = "\x1b[2KKest 2 (" + b.Path().toUtf8() + ")  ";
        QVERIFY2(shown.startsWith(lineA), shown);
        // Each redraw goes back up over both lines; the last shows both sent.
        QVERIFY2(
            shown.endsWith("\x1b[2A" + lineA + "sent (22/22)\r\n" + lineB + "sent (22/22)\r\n"),
            shown);
        QVERIFY2(shown.contains(lineA + "[#####-----------------] 5/22\r\n"), shown);
        QVERIFY(run.out.endsWith("2 of 2 targets succeeded.\n"));
        QVERIFY(a.WaitFor(int(frames_[0].size()), 5s) && b.WaitFor(int(frames_[1].size()), 5s));
        QCOMPARE(a.Received(), frames_[0]);
        QCOMPARE(b.Received(), frames_[1]);
    }

    // A USB serial number no adapter has is not sent to; a send that does
    // not end in time is stopped, and the port is free again after it.
    void targetsThatCannotBeReachedOrDoNotEnd()
    {
        PtyPeer peer;
        const QString inventory =
            Inventory(QStringLiteral("stuck.csv"), {"usb:KEST-NO-SUCH-ADAPTER", peer.Path()});
        const CliResult r =
            RunCli({"send", "--inventory", inventory, "--time-limit", "1", "--json"});
        QVERIFY2(r.exitCode == cli::StoppedMidway, Said(r));
        const QJsonArray targets = QJsonDocument::fromJson(r.out).object()["targets"].toArray();
        QCOMPARE(targets.size(), 2);
        QCOMPARE(targets[0]["result"].toString(), "no-device");
        QCOMPARE(targets[0]["port"]["kind"].toString(), "usb");
        QCOMPARE(targets[0]["message"].toString(),
                 "No USB adapter with the serial number KEST-NO-SUCH-ADAPTER is plugged in.");
        QCOMPARE(targets[1]["result"].toString(), "timed-out");
        const int written = targets[1]["framesWritten"].toInt();
        QVERIFY2(targets[1]["message"].toString().startsWith(
                     QStringLiteral("The send did not end within the time limit and was "
                                    "stopped after %1 of the 22 frames.")
                         .arg(written)),
                 qPrintable(targets[1]["message"].toString()));
        QVERIFY(written < 22 && peer.Received().size() < 22 * FrameSize);
        QVERIFY(peer.WaitFor(written * FrameSize, 2s));
        QCOMPARE(peer.Received(), frames_[1].left(written * FrameSize));
        // Asked to stop, the send let the port go: the next one takes it.
        const CliResult after = RunCli({"send", dir_.filePath(SiteFile(1)), "--port", peer.Path()});
        QVERIFY2(after.exitCode == 0, Said(after));
        QVERIFY(peer.WaitFor(written * FrameSize + int(frames_[1].size()), 5s));
        QVERIFY(peer.Received().endsWith(frames_[1]));
    }

    // Ctrl+C stops the run, not each send: those running stop after the
    // frame they write and let their ports go, the rest are not started,
    // and the report says how far each got.
    void aSignalStopsTheRunAndTheReportSaysHowFar()
    {
        std::vector<std::unique_ptr<PtyPeer>> peers;
        QStringList ports;
        for (int i = 0; i < 3; ++i) {
            peers.push_back(std::make_unique<PtyPeer>());
            ports << peers.back()->Path();
        }
        const QString inventory = Inventory(QStringLiteral("signal.csv"), ports);
        const QString report = dir_.filePath(QStringLiteral("signal.json"));
        Running run({"send", "--inventory", inventory, "--jobs", "2", "--report", report});
        QVERIFY(peers[0]->WaitFor(2 * FrameSize, 30s));
        QCOMPARE(::kill(pid_t(run.process.processId()), SIGINT), 0);
        const CliResult r = run.Finish();
        QVERIFY2(r.exitCode == cli::StoppedMidway, Said(r));
        QCOMPARE(SchemaSays(report), QByteArray());
        const QJsonArray targets = ReadJson(report)["targets"].toArray();
        QCOMPARE(targets.size(), 3);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(targets[i]["result"].toString(), "stopped");
            const int written = targets[i]["framesWritten"].toInt();
            QVERIFY(written < 22);
            QVERIFY(peers[std::size_t(i)]->WaitFor(written * FrameSize, 2s));
            QCOMPARE(peers[std::size_t(i)]->Received(), frames_[i].left(written * FrameSize));
            QVERIFY2(!QFileInfo::exists(QStringLiteral("/run/lock/LCK..") +
                                        QFileInfo(ports[i]).fileName()),
                     qPrintable(ports[i]));
        }
        QVERIFY(targets[0]["framesWritten"].toInt() >= 2);
        QCOMPARE(targets[2]["result"].toString(), "stopped");
        QCOMPARE(targets[2]["framesWritten"].toInt(), 0);
        QCOMPARE(targets[2]["message"].toString(),
                 "Not sent: SIGINT stopped the run before this Kest's turn.");
        QVERIFY(peers[2]->Received().isEmpty());
        const CliResult after = RunCli({"send", dir_.filePath(SiteFile(0)), "--port", ports[0]});
        QVERIFY2(after.exitCode == 0, Said(after));
    }

    // --jobs 1 sends one Kest after the other: no bytes of the next before
    // the last of the one before it. With 2, never three at once.
    void jobsBoundTheSendsAtOnce_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("kests");
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("2") << 2 << 3;
    }
    void jobsBoundTheSendsAtOnce()
    {
        QFETCH(int, jobs);
        QFETCH(int, kests);
        std::vector<std::unique_ptr<PtyPeer>> peers;
        QStringList ports;
        for (int i = 0; i < kests; ++i) {
            peers.push_back(std::make_unique<PtyPeer>());
            ports << peers.back()->Path();
        }
        const QString inventory = Inventory(QStringLiteral("jobs.csv"), ports);
        const CliResult r =
            RunCli({"send", "--inventory", inventory, "--jobs", QString::number(jobs)});
        QVERIFY2(r.exitCode == 0, Said(r));
        using Clock = std::chrono::steady_clock;
        std::vector<std::pair<Clock::time_point, int>> events; // +1 first byte, -1 last
        for (int i = 0; i < kests; ++i) {
            QVERIFY(peers[std::size_t(i)]->WaitFor(int(frames_[i].size()), 5s));
            QCOMPARE(peers[std::size_t(i)]->Received(), frames_[i]);
            const auto arrivals = peers[std::size_t(i)]->Arrivals();
            events.emplace_back(arrivals.front().time, +1);
            events.emplace_back(arrivals.back().time, -1);
        }
        std::sort(events.begin(), events.end());
        int atOnce = 0, most = 0;
        for (const auto& [time, step] : events)
            most = std::max(most, atOnce += step);
        QVERIFY2(most <= jobs, qPrintable(QStringLiteral("%1 sends at once").arg(most)));
    }

    // The command line's sheet is the window's: the same text on each page,
    // a page per Kest of an inventory, headed by its label and port.
    void sheetsAreTheWindows()
    {
        const QString file = dir_.filePath(SiteFile(3));
        const QString cliPdf = dir_.filePath(QStringLiteral("cli.pdf"));
        const CliResult r = RunCli({"sheet", file, "-o", cliPdf});
        QVERIFY2(r.exitCode == 0 && r.out.isEmpty() && r.err.isEmpty(), Said(r));
        const QString windowPdf = dir_.filePath(QStringLiteral("window.pdf"));
        const Site site = FleetSite(3);
        ConfigurationModel m = Preset(Kest8, 1);
        ApplySite(site, m);
        const SheetNotes notes{QString::fromStdString(FramesFingerprint(SentFrames(m))),
                               QDate::currentDate(), QFileInfo(file).fileName(),
                               QStringLiteral("Kest Configuration Tool " KEST_VERSION)};
        QCOMPARE(WriteRoutingSheet(windowPdf, site, notes), QString());
        const auto text = [](const QString& pdf) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
            p.waitForFinished(CliGuardMs);
            return p.readAllStandardOutput();
        };
        QVERIFY(text(cliPdf).contains("Kest routing sheet: Kest 4"));
        QCOMPARE(text(cliPdf), text(windowPdf));

        const QString inventory = Inventory(QStringLiteral("sheet.csv"), {"COM1", "COM2", "COM3"});
        const QString all = dir_.filePath(QStringLiteral("all.pdf"));
        const CliResult many = RunCli({"sheet", "--inventory", inventory, "-o", all});
        QVERIFY2(many.exitCode == 0, Said(many));
        const QByteArray pages = text(all);
        QCOMPARE(pages.count('\f'), 3);
        for (int i = 0; i < 3; ++i) {
            const QByteArray page = pages.split('\f')[i];
            QVERIFY2(
                page.contains(QStringLiteral("Kest routing sheet: Kest %1").arg(i + 1).toUtf8()) &&
                    QRegularExpression(QStringLiteral("Kest:\\s+Kest %1 \\(COM%1\\)").arg(i + 1))
                        .match(QString::fromUtf8(page))
                        .hasMatch(),
                page);
        }
    }
};

QTEST_MAIN(CliFleetTest)
#include "tst_cli_fleet.moc"
