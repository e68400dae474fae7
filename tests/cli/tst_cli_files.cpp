#include "CliRun.h"
#include "ConfigurationModel.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "DiskFiles.h"
#include "ExitCodes.h"
#include "ExitStatus.h"
#include "FrameCheck.h"
#include "Presets.h"
#include "RoutingTable.h"
#include "SentBytes.h"
#include "SentFrames.h"
#include "Site.h"
#include "SiteFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kest;

namespace {

QString Label(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), qsizetype(text.size()));
}

QJsonObject JsonOf(const CliResult& r)
{
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(r.out, &error).object();
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", Said(r).constData());
    return object;
}

QByteArray ManualPage()
{
    QFile page(QStringLiteral(KEST_SOURCE_DIR "/docs/man/kest-config.1.scd"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

// The part of the manual page under "# title", up to the next heading.
QByteArray ManualSection(const QByteArray& title)
{
    const QByteArray page = ManualPage();
    const qsizetype start = page.indexOf("\n# " + title + "\n");
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf("\n# ", start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

// What the window says of the file, from the reader the window uses.
QByteArray ReaderSays(const QString& path)
{
    const SiteFileReading reading = ReadSiteFile(std::filesystem::path(path.toStdU16String()));
    if (!reading.error)
        return {};
    return QByteArray::fromStdString(SiteFileNoteText(path.toStdString(), *reading.error)) + '\n';
}

} // namespace

class CliFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString PresetFile(int model, int layout)
    {
        const QString path =
            dir_.filePath(QStringLiteral("preset-%1-%2.kest").arg(model).arg(layout));
        const CliResult r = RunCli(
            {"new", "--model", Label(DeviceModels[std::size_t(model)].label), "--configuration",
             QString::fromUtf8(ControllerLayouts[std::size_t(layout)].siteName), "-o", path, "--force"});
        if (r.exitCode != 0 || !r.out.isEmpty())
            qWarning("%s", Said(r).constData());
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void helpNamesEveryExitCode()
    {
        const CliResult r = RunCli({"--help"});
        QVERIFY2(r.finished && r.exitCode == 0, Said(r));
        for (const fleet::ExitCodeMeaning& row : fleet::ExitCodeTable)
            QVERIFY2(r.out.contains(
                         QStringLiteral("  %1  %2").arg(int(row.code)).arg(row.meaning).toUtf8()),
                     r.out);
        // Each under the number its manual gives it.
        const std::pair<int, const char*> manual[] = {
            {ExitStatus::Done, "done"},
            {ExitStatus::Failed, "anything else"},
            {ExitStatus::Usage, "usage: "},
            {ExitStatus::BadSiteFile, "a site file or the inventory is unreadable"},
            {ExitStatus::PortNotUsable, "the port is not usable"},
            {ExitStatus::StoppedMidway, "the send stopped midway"},
            {ExitStatus::BadFrames, "the monitor saw a bad frame"},
        };
        for (const auto& [status, meaning] : manual)
            QVERIFY2(r.out.contains("  " + QByteArray::number(status) + "  " + meaning), r.out);
        for (const char* command :
             {"ports", "new", "check", "diff", "frames", "send", "monitor", "sheet"}) {
            const CliResult help = RunCli({command, "--help"});
            QVERIFY2(help.exitCode == 0 &&
                         help.out.startsWith("Usage: kest-config " + QByteArray(command)),
                     Said(help));
        }
        // help COMMAND is COMMAND --help; Qt's own options are not on offer.
        for (const char* command : {"send", "monitor", "new"}) {
            const CliResult help = RunCli({"help", command});
            QVERIFY2(help.exitCode == 0, Said(help));
            QCOMPARE(help.out, RunCli({command, "--help"}).out);
            QVERIFY2(!help.out.contains("help-all") && !help.out.contains("-qt"), help.out);
            const CliResult all = RunCli({command, "--help-all"});
            QVERIFY2(all.exitCode == 2 && all.err.startsWith("kest-config " + QByteArray(command) +
                                                             ": unknown option '--help-all'\n"),
                     Said(all));
        }
        const CliResult unknown = RunCli({"help", "sned"});
        QVERIFY2(unknown.exitCode == 2 &&
                     unknown.err.contains("unknown command 'sned'; did you mean 'send'?"),
                 Said(unknown));
        const CliResult version = RunCli({"--version"});
        QVERIFY2(version.exitCode == 0 && version.out.startsWith("kest-config 1."), Said(version));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("nothing") << QStringList{} << QByteArray("Usage: kest-config COMMAND");
        QTest::newRow("unknown command")
            << QStringList{"sned"}
            << QByteArray("kest-config: unknown command 'sned'; did you mean 'send'? kest-config "
                          "--help lists the commands.\n");
        QTest::newRow("command far from any")
            << QStringList{"colour"}
            << QByteArray("kest-config: unknown command 'colour'; kest-config --help lists the "
                          "commands.\n");
        QTest::newRow("command in capitals")
            << QStringList{"MONITOR"} << QByteArray("did you mean 'monitor'?");
        QTest::newRow("program's option mistyped")
            << QStringList{"--hlep"}
            << QByteArray("unknown command '--hlep'; did you mean '--help'?");
        // Options as typed, each one named, with the one likely meant.
        QTest::newRow("unknown option")
            << QStringList{"send", "x.kest", "--prot", "COM1"}
            << QByteArray("kest-config send: unknown option '--prot'; did you mean '--port'?\n"
                          "Usage: kest-config send FILE --port PORT");
        QTest::newRow("an option's start")
            << QStringList{"send", "x.kest", "--port", "COM1", "--dry"}
            << QByteArray("unknown option '--dry'; did you mean '--dry-run'?");
        QTest::newRow("single dash, letters swapped")
            << QStringList{"monitor", "--virtual", "-tiemout", "3"}
            << QByteArray("unknown option '-tiemout'; did you mean '--timeout'?");
        QTest::newRow("no option near it")
            << QStringList{"check", "x.kest", "--colour"}
            << QByteArray("kest-config check: unknown option '--colour'\nUsage: ");
        QTest::newRow("every unknown option")
            << QStringList{"check", "x.kest", "--colour", "--jsn", "-x"}
            << QByteArray("kest-config check: unknown option '--colour'\n"
                          "kest-config check: unknown option '--jsn'; did you mean '--json'?\n"
                          "kest-config check: unknown option '-x'\n"
                          "Usage: kest-config check");
        QTest::newRow("option without its value")
            << QStringList{"send", "x.kest", "--port"}
            << QByteArray("kest-config send: --port needs a value: --port PORT\n");
        QTest::newRow("every unexpected argument")
            << QStringList{"ports", "COM1", "--colour", "COM2"}
            << QByteArray("kest-config ports: unknown option '--colour'\n"
                          "kest-config ports: unexpected argument 'COM1'\n"
                          "kest-config ports: unexpected argument 'COM2'\nUsage: ");
        QTest::newRow("frames: every fault")
            << QStringList{"frames", "a.kest", "b.kest", "--format", "octal", "--jsno"}
            << QByteArray("kest-config frames: unknown option '--jsno'\n"
                          "kest-config frames: --format is hex or binary, not 'octal'\n"
                          "kest-config frames: one site file at a time\nUsage: ");
        QTest::newRow("frames: a format without its value")
            << QStringList{"frames", "--format"}
            << QByteArray("kest-config frames: --format needs a value: --format hex|binary\n"
                          "kest-config frames: no site file given\nUsage: ");
        QTest::newRow("diff: the files and the options")
            << QStringList{"diff", "a.kest", "--jsn"}
            << QByteArray("kest-config diff: unknown option '--jsn'; did you mean '--json'?\n"
                          "kest-config diff: two site files are needed, not 1\nUsage: ");
        QTest::newRow("a value for an option that takes none")
            << QStringList{"ports", "--json=yes"}
            << QByteArray("kest-config ports: --json takes no value, not 'yes'\n");
        QTest::newRow("no port") << QStringList{"send", "x.kest"} << QByteArray("no --port given");
        QTest::newRow("port beyond the list") << QStringList{"send", "x.kest", "--port", "COM13"}
                                              << QByteArray("COM13 is not one of the tool's ports");
        QTest::newRow("no file") << QStringList{"check"} << QByteArray("no site file given");
        QTest::newRow("two files")
            << QStringList{"frames", "a.kest", "b.kest"} << QByteArray("one site file at a time");
        QTest::newRow("format") << QStringList{"frames", "a.kest", "--format", "octal"}
                                << QByteArray("--format is hex or binary, not 'octal'");
        QTest::newRow("model") << QStringList{"new", "--model", "Kest-9", "--configuration",
                                              "Stand-Alone"}
                               << QByteArray(
                                      "no model \"Kest-9\"; the models are \"Kest-4\", \"Kest-8\"");
        QTest::newRow("model spelled otherwise than a file spells it")
            << QStringList{"new", "--model", "kest-8", "--configuration", "Stand-Alone"}
            << QByteArray("no model \"kest-8\"; the models are \"Kest-4\", \"Kest-8\"");
        QTest::newRow("configuration spelled otherwise")
            << QStringList{"new", "--model", "Kest-8", "--configuration", "stand-alone"}
            << QByteArray("no controller configuration \"stand-alone\"");
        QTest::newRow("force without a file")
            << QStringList{"new", "--model", "Kest-8", "--configuration", "Stand-Alone", "--force"}
            << QByteArray("--force goes with -o FILE");
        QTest::newRow("configuration") << QStringList{"new", "--model", "Kest-4"}
                                       << QByteArray("both --model and --configuration are needed");
        QTest::newRow("monitor source")
            << QStringList{"monitor"} << QByteArray("either --port or --virtual");
        QTest::newRow("monitor both") << QStringList{"monitor", "--virtual", "--port", "COM1"}
                                      << QByteArray("either --port or --virtual");
        QTest::newRow("sequences") << QStringList{"monitor", "--virtual", "--sequences", "0"}
                                   << QByteArray("--sequences takes a whole number from 1");
        for (const char* bad : {"1.5", "-1", "x"})
            QTest::addRow("sequences %s", bad)
                << QStringList{"monitor", "--virtual", "--sequences", bad}
                << QByteArray("--sequences takes a whole number from 1");
        // Not a number of seconds above 0: no timeout at all would be a
        // monitor that never ends.
        for (const char* bad : {"0", "-1", "abc", "nan", "inf"})
            QTest::addRow("timeout %s", bad)
                << QStringList{"monitor", "--virtual", "--timeout", bad}
                << QByteArray("--timeout takes a number of seconds above 0");
        QTest::newRow("ports argument")
            << QStringList{"ports", "COM1"} << QByteArray("unexpected argument 'COM1'");
        QTest::newRow("diff one file")
            << QStringList{"diff", "a.kest"} << QByteArray("two site files are needed, not 1");
        QTest::newRow("jobs") << QStringList{"send", "--inventory", "fleet.csv", "--jobs", "0"}
                              << QByteArray("--jobs is a number from 1 to 64, or to 256 where "
                                            "every port is a serial server's, not '0'");
        QTest::newRow("inventory and a file")
            << QStringList{"send", "--inventory", "fleet.csv", "a.kest"}
            << QByteArray("unexpected argument 'a.kest'");
        QTest::newRow("sheet without a PDF")
            << QStringList{"sheet", "a.kest"} << QByteArray("no -o PDF given");
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, says);
        const CliResult r = RunCli(arguments);
        QVERIFY2(r.finished && r.exitCode == ExitStatus::Usage && r.err.contains(says) &&
                     r.out.isEmpty(),
                 Said(r));
    }

    // new, check and frames against the core, for every model and
    // configuration.
    void presetsAreWhatTheCoreSends_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("layout");
        for (int m = 0; m < int(DeviceModels.size()); ++m) {
            for (int l = 0; l < int(ControllerLayouts.size()); ++l)
                QTest::addRow("%s, %s", qPrintable(Label(DeviceModels[std::size_t(m)].label)),
                              ControllerLayouts[std::size_t(l)].label)
                    << m << l;
        }
    }
    void presetsAreWhatTheCoreSends()
    {
        QFETCH(int, model);
        QFETCH(int, layout);
        const ConfigurationModel preset = Preset(model, layout);
        const std::vector<FrameBytes> frames = SentFrames(preset);

        const CliResult text =
            RunCli({"new", "--model", Label(DeviceModels[std::size_t(model)].label),
                    "--configuration", QString::fromUtf8(ControllerLayouts[std::size_t(layout)].siteName)});
        QVERIFY2(text.exitCode == 0, Said(text));
        QCOMPARE(text.out, QByteArray::fromStdString(SiteText(SiteFromModel(preset))));

        const QString path = PresetFile(model, layout);
        const CliResult binary = RunCli({"frames", path, "--format", "binary"});
        QVERIFY2(binary.exitCode == 0 && binary.err.isEmpty(), Said(binary));
        QCOMPARE(binary.out, Concatenated(frames));

        const CliResult hex = RunCli({"frames", path});
        QVERIFY2(hex.exitCode == 0, Said(hex));
        const QList<QByteArray> lines = hex.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 22);
        for (int i = 0; i < 22; ++i)
            QCOMPARE(lines[i], QByteArray::fromStdString(HexText(frames[std::size_t(i)])));

        const CliResult check = RunCli({"check", path});
        QVERIFY2(check.exitCode == 0 && check.err.isEmpty(), Said(check));
        const RoutingTable table = RoutingTableOf(SiteFromModel(preset));
        QStringList rows;
        for (const auto* part : {&table.sources, &table.outputs}) {
            for (const RoutingLine& line : *part)
                rows << QString::fromStdString(line.row) + QStringLiteral("\\s+") +
                            QRegularExpression::escape(QString::fromStdString(line.routing)) + '\n';
        }
        QVERIFY2(QRegularExpression(rows.join(QStringLiteral("\\s*")))
                     .match(QString::fromUtf8(check.out))
                     .hasMatch(),
                 check.out);
        QVERIFY2(check.out.contains("fingerprint " +
                                    QByteArray::fromStdString(FramesFingerprint(frames))),
                 check.out);
    }

    // A file the window would refuse ends every command that reads it with
    // 3 and the window's own message; nothing else is printed.
    void badSiteFiles_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<bool>("directory");
        const QByteArray start =
            "format = 1\nmodel = \"Kest-8\"\nconfiguration = \"6 Sources, 6 Zones\"\n";
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("directory") << QByteArray() << true;
        QTest::newRow("syntax") << QByteArray("format = = 1\n") << false;
        QTest::newRow("newer format") << QByteArray("format = 99\n") << false;
        QTest::newRow("zone beyond the configuration") << QByteArray("zone 7") << false;
        QTest::newRow("missing rows") << start << false;
        // Deep enough to overflow an 8 MiB stack in a recursive parser.
        QTest::newRow("keys nested too deeply")
            << "format = 1\n" + QByteArray("a.").repeated(140000) + "b = 1\n"
            << false;
    }
    void badSiteFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, directory);
        QString path =
            dir_.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".kest");
        if (directory) {
            QVERIFY(QDir().mkpath(path));
        } else if (content == "zone 7") {
            // A whole file of the tool's own, with one value it cannot hold.
            const CliResult made =
                RunCli({"new", "--model", "Kest-8", "--configuration", "6 Sources, 6 Zones"});
            QVERIFY(made.exitCode == 0);
            QByteArray text = made.out;
            const int at = text.indexOf("zone = 2 }");
            QVERIFY(at > 0);
            text.replace(at, 10, "zone = 7 }");
            WriteFile(path, text);
        } else if (!content.isEmpty()) {
            WriteFile(path, content);
        }
        const QByteArray says = ReaderSays(path);
        QVERIFY2(!says.isEmpty(), "the reader took the file");
        for (const QStringList& command : {QStringList{"check", path}, QStringList{"frames", path},
                                           QStringList{"send", path, "--port", "COM1"}}) {
            const CliResult r = RunCli(command);
            QVERIFY2(r.exitCode == ExitStatus::BadSiteFile, Said(r));
            QCOMPARE(r.err, says);
            QVERIFY(r.out.isEmpty());
        }
    }

    // An unknown key is a warning: the rest opens, and the command is done.
    void unknownKeysWarnAndGoOn()
    {
        const QString path = PresetFile(Kest8, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text =
            file.readAll().replace("format = 1\n", "format = 1\ncolour = \"red\"\n");
        file.close();
        WriteFile(path, text);
        const CliResult r = RunCli({"frames", path, "--format", "binary"});
        QVERIFY2(r.exitCode == 0 && r.err.contains("colour"), Said(r));
        QCOMPARE(r.out, Concatenated(SentFrames(Preset(Kest8, 0))));
    }

    // The names an installer gives rows show beside them, as on the sheet.
    void checkShowsTheInstallersNames()
    {
        ConfigurationModel m = Preset(Kest8, 2);
        m.sourceRows[0].input.Select(5);
        Site site = SiteFromModel(m);
        site.name = "Halden Road";
        site.sourceLabels[0] = "TV";
        site.zoneLabels[{2, 1}] = "Kitchen";
        const QString path = dir_.filePath(QStringLiteral("named.kest"));
        QVERIFY(SaveSiteFile(std::filesystem::path(path.toStdU16String()), site).empty());
        const CliResult r = RunCli({"check", path});
        QVERIFY2(r.exitCode == 0, Said(r));
        QVERIFY2(r.out.startsWith(path.toUtf8() +
                                  ": Kest-8, 7 Sources, 6 Zones (Halden)\nSite: Halden Road\n"),
                 r.out);
        QVERIFY2(QRegularExpression(QStringLiteral("\n  Source 1 +Input 5  \\(TV\\)\n"))
                     .match(QString::fromUtf8(r.out))
                     .hasMatch(),
                 r.out);
        // Outputs 7 and 8 serve controller 2's first zones by default.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("\n  Kest Output 7 +Controller 2, Zone 1  \\(Kitchen\\)\n"))
                     .match(QString::fromUtf8(r.out))
                     .hasMatch(),
                 r.out);
    }

    // Exit status as diff(1) gives it: 0 the same frames, 1 others, 3 a file
    // it cannot read; labels alone are told but send the same.
    void diffComparesByNamesAndFrames_data()
    {
        QTest::addColumn<QString>("edit"); // of the start file's text: "from=>to"
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("same") << QString() << 0 << QByteArray("Frames: the same, fingerprint ");
        QTest::newRow("a source")
            << "3 = { input = 3 }=>3 = { input = \"None\" }" << 1
            << QByteArray("Source 3: input 3 \xE2\x86\x92 None\nFrames: differ, fingerprint ");
        QTest::newRow("a label") << "3 = { input = 3 }=>3 = { input = 3, label = \"TV\" }" << 0
                                 << QByteArray("Source 3 label: none \xE2\x86\x92 \"TV\"\n"
                                               "Frames: the same");
        QTest::newRow("unreadable")
            << "format = 1=>format = = 1" << int(fleet::BadSiteFile) << QByteArray();
    }
    void diffComparesByNamesAndFrames()
    {
        QFETCH(QString, edit);
        QFETCH(int, status);
        QFETCH(QByteArray, says);
        const QString a = PresetFile(Kest8, 1);
        QByteArray text = FileBytes(a);
        if (!edit.isEmpty()) {
            const QStringList parts = edit.split(QStringLiteral("=>"));
            QVERIFY(text.contains(parts[0].toUtf8()));
            text.replace(parts[0].toUtf8(), parts[1].toUtf8());
        }
        const QString b = dir_.filePath(QStringLiteral("other.kest"));
        WriteFile(b, text);
        const CliResult r = RunCli({"diff", a, b});
        QVERIFY2(r.finished && r.exitCode == status && r.out.startsWith(says), Said(r));
        if (status == fleet::BadSiteFile)
            QCOMPARE(r.err, ReaderSays(b));

        // --json: the same status, the lines for people as its differences.
        const CliResult json = RunCli({"diff", a, b, "--json"});
        QVERIFY2(json.finished && json.exitCode == status && json.err == r.err, Said(json));
        const QJsonObject answer = JsonOf(json);
        const QString result = status == 0 ? "same" : status == 1 ? "different" : "bad-site-file";
        QCOMPARE(answer["result"].toString(), result);
        QCOMPARE(answer["a"]["file"].toString(), a);
        QCOMPARE(answer["b"]["file"].toString(), b);
        const QString fingerprint =
            QString::fromStdString(FramesFingerprint(SentFrames(Preset(Kest8, 1))));
        QCOMPARE(answer["a"]["fingerprint"].toString(), fingerprint);
        if (status == fleet::BadSiteFile) {
            QVERIFY(answer["b"]["fingerprint"].isNull() && answer["differences"].isNull());
            QCOMPARE(answer["message"].toString().toUtf8() + '\n', ReaderSays(b));
            return;
        }
        QStringList differences;
        for (const QJsonValue& line : answer["differences"].toArray())
            differences << line.toString();
        QStringList printed = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
        printed.removeLast(); // the frames' line
        QCOMPARE(differences, printed);
        QVERIFY2(r.out.contains(answer["b"]["fingerprint"].toString().toUtf8() + "\n"), Said(r));
        QVERIFY2(answer["message"].toString().contains(status == 0 ? "send the same frames"
                                                                   : "send different frames"),
                 Said(json));
    }

    // check reads every file it is given; a bad one does not stop the others.
    void checkTakesManyFiles()
    {
        const QString a = PresetFile(Kest8, 1), b = PresetFile(Kest4, 3);
        const QString bad = dir_.filePath(QStringLiteral("absent.kest"));
        const CliResult r = RunCli({"check", bad, a, bad, b});
        QVERIFY2(r.exitCode == fleet::BadSiteFile, Said(r));
        QCOMPARE(r.err, ReaderSays(bad) + ReaderSays(bad));
        QVERIFY2(r.out.startsWith(a.toUtf8() + ": Kest-8, 8 Sources, 8 Zones\n") &&
                     r.out.contains("\n\n" + b.toUtf8() + ": Kest-4, 6 Sources, 6 Zones\n") &&
                     r.out.count("Frames: 22, fingerprint ") == 2,
                 r.out);
        const CliResult good = RunCli({"check", a, b});
        QVERIFY2(good.exitCode == 0 && good.err.isEmpty(), Said(good));
        // Under --json, an answer a line, in the files' order.
        const CliResult json = RunCli({"check", a, bad, "--json"});
        QVERIFY2(json.exitCode == fleet::BadSiteFile, Said(json));
        const QList<QByteArray> lines = json.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(lines[0])["result"].toString(), "valid");
        QCOMPARE(QJsonDocument::fromJson(lines[1])["result"].toString(), "bad-site-file");
        QCOMPARE(QJsonDocument::fromJson(lines[1])["file"].toString(), bad);
    }

    // The same names, spelled the same way, in a file as on the command line.
    void namesMatchAsInFiles()
    {
        const CliResult made =
            RunCli({"new", "--model", "Kest-8", "--configuration", "Stand-Alone"});
        QVERIFY2(made.exitCode == 0, Said(made));
        const QString path = dir_.filePath(QStringLiteral("lower-case-model.kest"));
        WriteFile(path, QByteArray(made.out).replace("model = \"Kest-8\"", "model = \"kest-8\""));
        const CliResult r = RunCli({"check", path});
        QVERIFY2(r.exitCode == 3 && r.err.contains("not \"kest-8\""), Said(r));
    }

    // -o keeps a file that is there, unless --force says otherwise; --name
    // names the site.
    void newKeepsAFileAndNamesTheSite()
    {
        const QString path = dir_.filePath(QStringLiteral("kept.kest"));
        WriteFile(path, "the user's own file\n");
        const QStringList args{"new", "--model", "Kest-4", "--configuration", "Stand-Alone",
                               "--name", "Halden Road", "-o", path};
        const CliResult refused = RunCli(args);
        QVERIFY2(refused.exitCode == ExitStatus::Usage && refused.out.isEmpty() &&
                     refused.err.startsWith("kest-config new: " + path.toUtf8() +
                                            " exists; --force replaces it\nUsage: "),
                 Said(refused));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the user's own file\n"));
        kept.close();

        const CliResult forced = RunCli(args + QStringList{"--force"});
        QVERIFY2(forced.exitCode == 0, Said(forced));
        const CliResult check = RunCli({"check", path});
        QVERIFY2(check.exitCode == 0 &&
                     check.out.startsWith(path.toUtf8() + ": Kest-4, Stand-Alone\nSite: Halden "
                                                          "Road\n"),
                 Said(check));
    }

    // One run names every bad argument, parser's and command's alike, and
    // writes nothing.
    void newNamesEveryBadArgument()
    {
        const QString kept = dir_.filePath(QStringLiteral("named-once.kest"));
        WriteFile(kept, "the user's own file\n");
        const CliResult r = RunCli({"new", "--modle", "Kest-8", "--model", "Kest-9",
                                    "--configuration", "8 Zones", "extra", "-o", kept});
        QVERIFY2(r.finished && r.exitCode == ExitStatus::Usage && r.out.isEmpty(), Said(r));
        const QList<QByteArray> lines = r.err.trimmed().split('\n');
        const QList<QByteArray> expected{
            "kest-config new: unknown option '--modle'; did you mean '--model'?",
            "kest-config new: unexpected argument 'Kest-8'",
            "kest-config new: unexpected argument 'extra'",
            "kest-config new: no model \"Kest-9\"; the models are \"Kest-4\", \"Kest-8\"",
            "kest-config new: no controller configuration \"8 Zones\"; the configurations are "
            "\"12 Sources, 8 Zones\", \"8 Sources, 8 Zones\", \"7 Sources, 6 Zones (Halden)\", "
            "\"6 Sources, 6 Zones\", \"Stand-Alone\"",
            "kest-config new: " + kept.toUtf8() + " exists; --force replaces it",
        };
        QCOMPARE(lines.mid(0, lines.size() - 1), expected);
        QVERIFY2(lines.last().startsWith("Usage: kest-config new "), r.err);
        QCOMPARE(FileBytes(kept), QByteArray("the user's own file\n"));

        const CliResult noValue = RunCli({"new", "--force", "--model"});
        QVERIFY2(noValue.exitCode == ExitStatus::Usage, Said(noValue));
        QCOMPARE(noValue.err.trimmed().split('\n').mid(0, 3),
                 (QList<QByteArray>{"kest-config new: --model needs a value: --model M",
                                    "kest-config new: both --model and --configuration are needed",
                                    "kest-config new: --force goes with -o FILE"}));
    }

    // --json: one JSON answer on stdout whatever happened, its result one of
    // the manual's words with the exit status the manual gives it.
    void jsonAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments"); // FILE: a valid site file, BAD: a bad one
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("check") << QStringList{"check", "FILE", "--json"} << 0 << "valid"
                               << "is a valid site file.";
        QTest::newRow("check a bad file")
            << QStringList{"check", "BAD", "--json"} << 3 << "bad-site-file" << ", line 1: ";
        QTest::newRow("send a bad file") << QStringList{"send", "BAD", "--port", "COM1", "--json"}
                                         << 3 << "bad-site-file" << ", line 1: ";
        QTest::newRow("send without a port")
            << QStringList{"send", "FILE", "--json"} << 2 << "usage" << "no --port given";
        QTest::newRow("unknown option")
            << QStringList{"check", "FILE", "--colour", "--json"} << 2 << "usage"
            << "unknown option '--colour'";
        QTest::newRow("no file") << QStringList{"check", "--json"} << 2 << "usage"
                                 << "no site file given";
    }
    void jsonAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, result);
        QFETCH(QString, message);
        const QString file = PresetFile(Kest8, 2);
        const QString bad = dir_.filePath(QStringLiteral("bad-for-json.kest"));
        WriteFile(bad, "format = = 1\n");
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), file);
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^BAD$")), bad);
        const CliResult r = RunCli(arguments);
        QVERIFY2(r.finished && r.exitCode == status, Said(r));
        const QJsonObject answer = JsonOf(r);
        QCOMPARE(answer["result"].toString(), result);
        QVERIFY2(answer["message"].toString().contains(message), Said(r));
        if (result == "valid") {
            QCOMPARE(answer["model"].toString(), "Kest-8");
            QCOMPARE(answer["configuration"].toString(), "7 Sources, 6 Zones (Halden)");
            QCOMPARE(answer["frames"].toInt(), 22);
            QCOMPARE(answer["rows"].toArray().size(), 20);
            QCOMPARE(answer["rows"].toArray().first()["row"].toString(), "Source 1");
            QCOMPARE(answer["fingerprint"].toString().toStdString(),
                     FramesFingerprint(SentFrames(Preset(Kest8, 2))));
        }
    }

    // The exit statuses and the results of --json are the manual's, number
    // for number and word for word.
    void manualNamesEveryStatusAndResult()
    {
        const QByteArray statuses = ManualSection("EXIT STATUS");
        const QRegularExpression statusRow(QStringLiteral("\n\\*(\\d+)\\*\n\t"));
        QList<int> documented;
        for (const auto& m : statusRow.globalMatch(QString::fromUtf8(statuses)))
            documented << m.captured(1).toInt();
        QCOMPARE(documented, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));

        const QByteArray results = ManualSection("JSON RESULTS");
        const QRegularExpression resultRow(QStringLiteral("\n\\*([a-z-]+)\\* \\((\\d+)\\)\n\t"));
        QMap<QString, int> words;
        for (const auto& m : resultRow.globalMatch(QString::fromUtf8(results)))
            words.insert(m.captured(1), m.captured(2).toInt());
        const QMap<QString, int> expected{
            {"sent", 0},           {"dry-run", 0},        {"checked", 0},
            {"valid", 0},          {"good", 0},           {"same", 0},
            {"different", 1},      {"usage", 2},          {"bad-site-file", 3},
            {"port-not-usable", 4}, {"port-in-use", 4},   {"no-device", 4},
            {"no-permission", 4},  {"stopped-midway", 5}, {"timed-out", 5},
            {"stopped", 5},        {"not-started", 5},    {"bad-frames", 6},
            {"too-few-sequences", 7}, {"failed", 1},
        };
        QCOMPARE(words, expected);
        // The program's own list says the same, word for word.
        QCOMPARE(qsizetype(fleet::ResultTable.size()), words.size());
        for (const fleet::ResultMeaning& row : fleet::ResultTable)
            QCOMPARE(words.value(QString::fromLatin1(row.result.data(), qsizetype(row.result.size())),
                                 -1),
                     int(row.code));
    }

    // What a message quotes of the user's text is bounded, and so is the
    // number of warnings a file of unknown keys gives.
    void boundedEchoes()
    {
        // Long, yet within Windows' 32767-character command line.
        const QString model(20000, 'K');
        const CliResult r = RunCli({"new", "--model", model, "--configuration", "Stand-Alone"});
        QVERIFY2(r.exitCode == 2 && r.err.contains("no model \"KKKK") &&
                     r.err.contains("(20000 characters)"),
                 Said(r).left(2000));
        QVERIFY2(r.err.size() < 1000, QByteArray::number(r.err.size()));

        const CliResult made =
            RunCli({"new", "--model", "Kest-8", "--configuration", "Stand-Alone"});
        QVERIFY2(made.exitCode == 0, Said(made));
        QByteArray unknown;
        for (int i = 0; i < 5000; ++i)
            unknown += "colour" + QByteArray::number(i) + " = 1\n";
        unknown += QByteArray(300000, 'x') + " = 1\n";
        const QString path = dir_.filePath(QStringLiteral("many-unknown-keys.kest"));
        WriteFile(path, QByteArray(made.out).replace("format = 1\n", "format = 1\n" + unknown));
        const CliResult check = RunCli({"check", path});
        QVERIFY2(check.exitCode == 0, Said(check).left(2000));
        const QList<QByteArray> warnings = check.err.trimmed().split('\n');
        QCOMPARE(warnings.size(), 21);
        QVERIFY2(warnings.last() == path.toUtf8() + ": 4981 more keys that are not part of a site "
                                                    "file are kept as they are, not used.",
                 warnings.last());
        QVERIFY2(check.err.size() < 5000, QByteArray::number(check.err.size()));

        WriteFile(path, QByteArray(made.out).replace("format = 1\n",
                                                      "format = 1\n" + QByteArray(300000, 'y') +
                                                          " = 1\n"));
        const CliResult one = RunCli({"check", path});
        QVERIFY2(one.exitCode == 0 && one.err.contains("(cut short, 300000 bytes)") &&
                     one.err.size() < 1000,
                 Said(one).left(2000));
    }

    void aSaveThatFailsSaysWhy()
    {
        const QString path = dir_.filePath(QStringLiteral("no-such-folder/site.kest"));
        const CliResult r =
            RunCli({"new", "--model", "Kest-4", "--configuration", "Stand-Alone", "-o", path});
        QVERIFY2(r.exitCode == ExitStatus::Failed &&
                     r.err.startsWith("Could not save " + path.toUtf8() + ": "),
                 Said(r));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(CliFilesTest)
#include "tst_cli_files.moc"
