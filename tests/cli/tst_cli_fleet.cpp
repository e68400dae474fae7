// Many Kests in one run: kest-config send --inventory against pseudo-terminals,
// with its JSON report checked against the schema in docs/ by a validator
// of its own, and the routing sheet of an inventory.

#include "CliRun.h"
#include "DiskFiles.h"
#include "ExitCodes.h"
#include "FakeSerialServer.h"
#include "FlockHolder.h"
#include "Presets.h"
#include "PtyPeer.h"
#include "ReportSchema.h"
#include "RoutingSheet.h"
#include "SentBytes.h"
#include "SentFrames.h"
#include "Site.h"
#include "SiteFile.h"
#include "TerminalRun.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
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

// A port of 127.0.0.1 that nothing listens on: bound, then let go.
int ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        qFatal("no port to close");
    ::close(fd);
    return ntohs(address.sin_port);
}

// The one child process of `parent`, 0 while there is none.
pid_t ChildOf(pid_t parent)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid …": the name may hold spaces, not a ')'.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == parent)
            return pid;
    }
    return 0;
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

// CTest runs these functions in six groups (CMakeLists.txt names them): a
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
        QVERIFY2(r.finished && r.exitCode == fleet::StoppedMidway, Said(r));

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
        QCOMPARE(json["exitStatus"].toInt(), int(fleet::StoppedMidway));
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
            // Each was sent to, so each has a start and, later, an end.
            const QDateTime started =
                QDateTime::fromString(t["started"].toString(), Qt::ISODateWithMs);
            const QDateTime ended = QDateTime::fromString(t["ended"].toString(), Qt::ISODateWithMs);
            QVERIFY2(started.isValid() && ended > started, qPrintable(t["ended"].toString()));
            QVERIFY(ended <= QDateTime::fromString(json["ended"].toString(), Qt::ISODateWithMs));
            QVERIFY(t["adapter"].isNull()); // the system reports none for a pseudo-terminal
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
        QVERIFY2(refused.exitCode == fleet::BadSiteFile &&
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
            QVERIFY2(r.exitCode == fleet::BadSiteFile && r.out.isEmpty(), Said(r));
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
        QVERIFY2(r.exitCode == fleet::PortNotUsable, Said(r));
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
        QTest::newRow("no device") << "absent" << int(fleet::PortNotUsable) << "no-device";
        QTest::newRow("held") << "held" << int(fleet::PortNotUsable) << "port-in-use";
        QTest::newRow("not a serial port")
            << "/dev/null" << int(fleet::PortNotUsable) << "not-a-serial-port";
        // A serial server that refuses or never answers is no device there.
        QTest::newRow("refusing server") << "refused" << int(fleet::PortNotUsable) << "no-device";
        QTest::newRow("silent server") << "silent" << int(fleet::PortNotUsable) << "no-device";
    }
    void sendReportNamesThePortsFault()
    {
        QFETCH(QString, port);
        QFETCH(int, status);
        QFETCH(QString, fault);
        PtyPeer peer;
        std::unique_ptr<FlockHolder> holder;
        std::unique_ptr<FakeSerialServer> silent;
        QStringList timeout;
        if (port == QLatin1String("held"))
            holder = std::make_unique<FlockHolder>(peer.Path());
        if (port == QLatin1String("held") || port == QLatin1String("free")) {
            port = peer.Path();
        } else if (port == QLatin1String("absent")) {
            port = dir_.filePath(QStringLiteral("ttyUSB-absent"));
        } else if (port == QLatin1String("refused")) {
            port = QStringLiteral("socket://127.0.0.1:%1").arg(ClosedPort());
        } else if (port == QLatin1String("silent")) {
            silent = std::make_unique<FakeSerialServer>(FakeSerialServer::Behaviour::Silent);
            port = QStringLiteral("rfc2217://127.0.0.1:%1").arg(silent->Port());
            timeout = QStringList{"--timeout", "0.3"};
        }
        // A free port's whole send is no different; its dry run is quicker.
        const QList<QStringList> runs = fault.isEmpty() ? QList<QStringList>{{"--dry-run"}}
                                                        : QList<QStringList>{{}, {"--dry-run"}};
        for (const QStringList& extra : runs) {
            const CliResult r =
                RunCli(QStringList{"send", dir_.filePath(SiteFile(0)), "--port", port, "--json"} +
                       extra + timeout);
            QVERIFY2(r.exitCode == status, Said(r));
            const QJsonObject answer = QJsonDocument::fromJson(r.out).object();
            QVERIFY2(fault.isEmpty() ? answer["fault"].isNull()
                                     : answer["fault"].toString() == fault,
                     Said(r));
            // The sentence for people is the message, as stderr gave it.
            if (!fault.isEmpty())
                QVERIFY2(answer["message"].toString().toUtf8() == r.err.trimmed() &&
                             answer["error"] == answer["message"],
                         Said(r));
        }
        // The fleet's result is the fault's word.
        if (fault == QLatin1String("no-device") || fault == QLatin1String("port-in-use")) {
            const QString inventory = Inventory(QStringLiteral("fault.csv"), {port});
            const CliResult r = RunCli({"send", "--inventory", inventory, "--json", "--dry-run"});
            QVERIFY2(r.exitCode == fleet::PortNotUsable, Said(r));
            QCOMPARE(QJsonDocument::fromJson(r.out)["targets"][0]["result"].toString(), fault);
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

    // On a terminal the redrawn lines have room for the result word alone:
    // each failed Kest's cause follows them, cut to the terminal's width.
    void aFailedKestsCauseShowsOnTheTerminal()
    {
        PtyPeer good;
        const QString absent = dir_.filePath(QStringLiteral("ttyUSB-never-there"));
        const QString inventory = Inventory(QStringLiteral("causes.csv"), {good.Path(), absent});
        const QString cause = QStringLiteral("Kest 2 (%1): Could not open %1: ").arg(absent);
        for (const unsigned short columns : {60, 400}) {
            const TerminalResult run =
                RunOnTerminal({"send", "--inventory", inventory},
                              QProcessEnvironment::systemEnvironment(), columns);
            QVERIFY(run.finished);
            QCOMPARE(run.exitCode, int(fleet::PortNotUsable));
            const QString shown = QString::fromUtf8(run.shown);
            const QStringList lines = shown.split(QStringLiteral("\r\n"));
            const auto line = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
                return l.startsWith(QLatin1String("Kest 2 ("));
            });
            QVERIFY2(line != lines.end(), run.shown);
            if (columns == 60) {
                QCOMPARE(line->size(), 60);
                QVERIFY2(line->endsWith(QStringLiteral("…")) && cause.startsWith(line->chopped(1)),
                         qPrintable(*line));
            } else {
                QVERIFY2(line->startsWith(cause) && line->endsWith('.') && line->size() < 400,
                         qPrintable(*line));
            }
            // After the live lines, once; none for the Kest that was sent.
            QVERIFY(shown.lastIndexOf(QStringLiteral("\x1b[2K")) < shown.indexOf(*line));
            QVERIFY(!shown.contains(QStringLiteral("\r\nKest 1 (") + good.Path() + "): "));
        }
    }

    // A report that cannot be written is found before anything is sent: a
    // usage error, and the Kests untouched.
    void anUnwritableReportIsRefusedBeforeSending()
    {
        PtyPeer peer;
        const QString inventory = Inventory(QStringLiteral("report.csv"), {peer.Path()});
        const QString folder = dir_.filePath(QStringLiteral("sites"));
        for (const QString& report : {QStringLiteral("/proc/sys/nope/r.json"),
                                      dir_.filePath("no-such-folder/r.json"), folder}) {
            const CliResult r =
                RunCli({"send", "--inventory", inventory, "--report", report, "--json"});
            QVERIFY2(r.exitCode == fleet::Usage &&
                         r.err.startsWith("kest-config send: --report " + report.toUtf8() +
                                          " cannot be written: "),
                     Said(r));
            QCOMPARE(QJsonDocument::fromJson(r.out)["result"].toString(), "usage");
            QVERIFY(!QFile::exists(report) || QFileInfo(report).isDir());
        }
        QVERIFY(!peer.WaitFor(1, 300ms));
        // Nothing is left beside a report that can be written, before or after.
        const QString good = dir_.filePath(QStringLiteral("written.json"));
        const CliResult r = RunCli({"send", "--inventory", inventory, "--report", good});
        QVERIFY2(r.exitCode == 0 && QFile::exists(good), Said(r));
        const QStringList left =
            QDir(dir_.path())
                .entryList({QStringLiteral(".written.json*")}, QDir::Hidden | QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }

    // One run names every fault of the inventory, its site files and its
    // ports, each with its line and column, in the file's order.
    void onePassNamesEveryFault()
    {
        PtyPeer peer;
        WriteFile(dir_.filePath(QStringLiteral("sites/broken.kest")), "format = = 1\n");
        const QString inventory = dir_.filePath(QStringLiteral("faults.csv"));
        WriteFile(inventory, "label,port,site\n"
                             "Good," +
                                 peer.Path().toUtf8() + "," + SiteFile(0).toUtf8() +
                                 "\n"
                                 "Broken site,COM7,sites/broken.kest\n"
                                 "No port,,sites/kest-3.kest\n"
                                 "Bad URL,socket://:4001,sites/kest-4.kest\n"
                                 "Twice," +
                                 peer.Path().toUtf8() +
                                 ",sites/kest-5.kest\n"
                                 "Missing site,COM8,sites/none.kest\n"
                                 "Short,COM9\n");
        const CliResult r = RunCli({"send", "--inventory", inventory});
        QVERIFY2(r.exitCode == fleet::BadSiteFile && r.out.isEmpty(), Said(r));
        QStringList places;
        const QRegularExpression place(
            QStringLiteral("^.*faults\\.csv, line (\\d+), column (\\d+): "));
        for (const QByteArray& line : r.err.trimmed().split('\n')) {
            const QRegularExpressionMatch m = place.match(QString::fromUtf8(line));
            if (m.hasMatch())
                places << m.captured(1) + ':' + m.captured(2);
        }
        QVERIFY2(places == (QStringList{"3:3", "4:2", "5:2", "6:2", "7:3", "8:3"}), Said(r));
        QVERIFY2(r.err.trimmed().endsWith("nothing was done; correct the inventory, then run "
                                          "again."),
                 Said(r));
        QVERIFY(!peer.WaitFor(1, 200ms));
    }

    // --retry-failed sends again to every target that did not succeed,
    // whatever the kind of failure, and to none that did.
    void everyFailureIsRetried()
    {
        const QStringList results{"sent",        "checked",     "failed",        "bad-site-file",
                                  "timed-out",   "not-started", "stopped",       "stopped-midway",
                                  "port-in-use", "no-device",   "no-permission", "port-not-usable"};
        std::vector<std::unique_ptr<PtyPeer>> peers;
        QStringList ports;
        QJsonArray targets;
        for (const QString& result : results) {
            peers.push_back(std::make_unique<PtyPeer>());
            ports << peers.back()->Path();
            targets.append(
                QJsonObject{{"port", QJsonObject{{"given", ports.last()}}}, {"result", result}});
        }
        const QString inventory = Inventory(QStringLiteral("retry.csv"), ports);
        const QString report = dir_.filePath(QStringLiteral("every-failure.json"));
        WriteFile(report, QJsonDocument(QJsonObject{{"format", "kest-fleet-report"},
                                                    {"version", 1},
                                                    {"targets", targets}})
                              .toJson());
        const CliResult r = RunCli(
            {"send", "--inventory", inventory, "--retry-failed", report, "--dry-run", "--json"});
        QVERIFY2(r.exitCode == 0, Said(r));
        QStringList retried;
        for (const QJsonValue& t : QJsonDocument::fromJson(r.out)["targets"].toArray())
            retried << t["port"]["given"].toString();
        QCOMPARE(retried, ports.mid(2));
    }

    // A send killed midway printed no report: its result says how many
    // frames its progress had counted, which the Kest holds, not none.
    void aKilledSendReportsItsProgress()
    {
        PtyPeer peer;
        const QString inventory = Inventory(QStringLiteral("killed.csv"), {peer.Path()});
        Running run({"send", "--inventory", inventory, "--json"});
        QVERIFY(peer.WaitFor(3 * FrameSize, 30s));
        const pid_t send = ChildOf(pid_t(run.process.processId()));
        QVERIFY(send > 0);
        QCOMPARE(::kill(send, SIGKILL), 0);
        // The killed send leaves its lock file, naming a process that is gone;
        // taken away here, so that no later run, another user's perhaps, meets
        // it when the terminal's number comes back.
        const auto removeItsLock = qScopeGuard([&] {
            QFile lock(QStringLiteral("/run/lock/LCK..") + QFileInfo(peer.Path()).fileName());
            if (lock.open(QIODevice::ReadOnly) && lock.readAll().trimmed().toInt() == send)
                lock.remove();
        });
        const CliResult r = run.Finish();
        QVERIFY2(r.exitCode == fleet::Failed, Said(r));
        const QJsonObject t = QJsonDocument::fromJson(r.out)["targets"][0].toObject();
        QCOMPARE(t["result"].toString(), "failed");
        QCOMPARE(t["message"].toString(), "The send ended abnormally.");
        const int received = int(peer.Received().size() / FrameSize);
        const int written = t["framesWritten"].toInt();
        // The kill may fall between a frame and its progress line.
        QVERIFY2(written >= 2 && written >= received - 1 && written <= received && received < 22,
                 qPrintable(QStringLiteral("%1 counted, %2 received").arg(written).arg(received)));
        QCOMPARE(peer.Received().left(written * FrameSize), frames_[0].left(written * FrameSize));
    }

    // More sends at once where every target is a serial server's port; a
    // local port keeps the bound of 64, and nothing is sent when refused.
    void moreJobsForSerialServers()
    {
        std::vector<std::unique_ptr<FakeSerialServer>> servers;
        QStringList urls;
        for (int i = 0; i < 3; ++i) {
            servers.push_back(std::make_unique<FakeSerialServer>(FakeSerialServer::Behaviour::Raw));
            urls << QStringLiteral("socket://127.0.0.1:%1").arg(servers.back()->Port());
        }
        const QString network = Inventory(QStringLiteral("servers.csv"), urls);
        const CliResult r = RunCli({"send", "--inventory", network, "--jobs", "256", "--json"});
        QVERIFY2(r.exitCode == 0, Said(r));
        QCOMPARE(QJsonDocument::fromJson(r.out)["jobs"].toInt(), 256);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(servers[std::size_t(i)]->Data(), frames_[i]);

        PtyPeer local;
        const QString mixed =
            Inventory(QStringLiteral("mixed.csv"), urls + QStringList{local.Path()});
        for (const QString& jobs : {QStringLiteral("65"), QStringLiteral("257")}) {
            const QString inventory = jobs == QLatin1String("65") ? mixed : network;
            const CliResult refused = RunCli({"send", "--inventory", inventory, "--jobs", jobs});
            QVERIFY2(refused.exitCode == fleet::Usage &&
                         refused.err.contains("--jobs is a number from 1 to 64, or to 256 where "
                                              "every port is a serial server's, not '" +
                                              jobs.toUtf8() + "'"),
                     Said(refused));
        }
        QVERIFY(!local.WaitFor(1, 200ms));
        for (const auto& server : servers)
            QCOMPARE(server->Connections(), 1);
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
        QVERIFY2(r.exitCode == fleet::StoppedMidway, Said(r));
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
        QVERIFY2(r.exitCode == fleet::StoppedMidway, Said(r));
        QCOMPARE(SchemaSays(report), QByteArray());
        const QJsonArray targets = ReadJson(report)["targets"].toArray();
        QCOMPARE(targets.size(), 3);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(targets[i]["result"].toString(), "stopped");
            // The user's signal, passed on, is the one each send names.
            QVERIFY2(targets[i]["message"].toString().startsWith("Stopped by SIGINT"),
                     qPrintable(targets[i]["message"].toString()));
            const int written = targets[i]["framesWritten"].toInt();
            QVERIFY(written < 22);
            QVERIFY(peers[std::size_t(i)]->WaitFor(written * FrameSize, 2s));
            QCOMPARE(peers[std::size_t(i)]->Received(), frames_[i].left(written * FrameSize));
            QVERIFY2(!QFileInfo::exists(QStringLiteral("/run/lock/LCK..") +
                                        QFileInfo(ports[i]).fileName()),
                     qPrintable(ports[i]));
        }
        QVERIFY(targets[0]["framesWritten"].toInt() >= 2);
        // The one never started has a word of its own: no visit needed.
        QCOMPARE(targets[2]["result"].toString(), "not-started");
        QVERIFY(targets[2]["started"].isNull());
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
