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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kest;

namespace {

QString Label(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), qsizetype(text.size()));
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
             Label(ControllerLayouts[std::size_t(layout)].label), "-o", path});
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
        for (const cli::ExitCodeMeaning& row : cli::ExitCodeTable)
            QVERIFY2(r.out.contains(
                         QStringLiteral("  %1  %2").arg(int(row.code)).arg(row.meaning).toUtf8()),
                     r.out);
        // Each under the number its manual gives it.
        const std::pair<int, const char*> manual[] = {
            {ExitStatus::Done, "done"},
            {ExitStatus::Failed, "anything else"},
            {ExitStatus::Usage, "usage: "},
            {ExitStatus::BadSiteFile, "the site file is unreadable"},
            {ExitStatus::PortNotUsable, "the port is not usable"},
            {ExitStatus::StoppedMidway, "the send stopped midway"},
            {ExitStatus::BadFrames, "the monitor saw a bad frame"},
        };
        for (const auto& [status, meaning] : manual)
            QVERIFY2(r.out.contains("  " + QByteArray::number(status) + "  " + meaning), r.out);
        for (const char* command : {"ports", "new", "check", "frames", "send", "monitor"}) {
            const CliResult help = RunCli({command, "--help"});
            QVERIFY2(help.exitCode == 0 &&
                         help.out.startsWith("Usage: kest-config " + QByteArray(command)),
                     Said(help));
        }
        const CliResult version = RunCli({"--version"});
        QVERIFY2(version.exitCode == 0 && version.out.startsWith("kest-config 1."), Said(version));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("nothing") << QStringList{} << QByteArray("Usage: kest-config COMMAND");
        QTest::newRow("unknown command")
            << QStringList{"sned"} << QByteArray("unknown command 'sned'");
        QTest::newRow("unknown option") << QStringList{"send", "x.kest", "--prot", "COM1"}
                                        << QByteArray("Unknown option 'prot'");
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
                              qPrintable(Label(ControllerLayouts[std::size_t(l)].label)))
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
                    "--configuration", Label(ControllerLayouts[std::size_t(layout)].label)});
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
