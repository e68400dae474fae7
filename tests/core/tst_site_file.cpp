/*
 * Tests how a site (model, configuration, source and output rows, names) is written to a text
 * file, read back, edited in place and saved. Most texts start from the default model's own
 * output, with chosen lines or snippets replaced, so that an expected line number or byte sequence
 * can be worked out by hand. The path under test runs from a Site to text, through the parser to a
 * reading that holds a site or an error besides warnings and places, and back through the edit and
 * save calls. Qt Test calls each test once for every row of its data function, and tests that
 * touch the disk work in their own temporary folder.
 */
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "DiskFiles.h"
#include "Presets.h"
#include "SentFrames.h"
#include "SiteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <filesystem>
#include <functional>

using namespace kest;
namespace fs = std::filesystem;

// Registers Site with Qt's meta-type system, which lets a test table column hold it and QFETCH
// take it out again. The macro has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(kest::Site)

namespace {

// Returns the raw bytes rather than decoded text, since the tests compare saves with them byte for
// byte. If the resource cannot be opened the whole run ends here; an empty array would otherwise
// flow on into comparisons and fail them in a misleading way.
QByteArray Golden()
{
    QFile file(":/halden-site.kest");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the golden site file is not in the test's resources");
    return file.readAll();
}

// What the golden file says, written out by hand rather than read.
Site GoldenSite()
{
    // Arrays count from 0 and the file's rows from 1, so sourceLabels[2] belongs to Source 3. The
    // keys of zoneLabels are a controller and a zone as the file writes them, both counted from 1.
    Site site;
    site.model = Kest8;
    // An index from 0 into the configurations in the order in which the reader's error message
    // lists them: 0 is "12 Sources, 8 Zones", 1 is "8 Sources, 8 Zones", 2 is this one, 4 is
    // "Stand-Alone".
    site.configuration = 2; // "7 Sources, 6 Zones (Halden)"
    site.sourceInputs = {1, 2, 8, 4, 0, 6, 7, 8, 0, 0, 0, 0};
    // Each pair is a controller and a zone, with 0 for "None". The sixth pair {2, 0} therefore has
    // a controller but no zone, and the last one has neither, so half-set and unset rows are both
    // covered.
    site.outputs = {{{1, 1}, {1, 2}, {3, 4}, {1, 4}, {1, 5}, {2, 0}, {2, 1}, {0, 0}}};
    site.name = "Halden Lodge \u2014 east wing";
    site.sourceLabels[0] = "Satellite";
    site.sourceLabels[1] = "Blu-ray \"lounge\"";
    site.sourceLabels[2] = "Turntable";
    site.outputLabels[2] = "Bar";
    site.zoneLabels[{1, 1}] = "Lounge";
    site.zoneLabels[{1, 2}] = "K\u00fcche";
    site.zoneLabels[{2, 1}] = "Terrace";
    return site;
}

// Goes through UTF-16, whose encoding std::filesystem knows, so a name such as "Küche" becomes the
// right native path. A narrow string would be read in the system's code page on Windows.
fs::path PathOf(const QString& path)
{
    return fs::path(path.toStdU16String());
}

// Fails in the same way as Golden(). The edit tests call it twice, once to build the rows and once
// to run them, and rely on getting the same bytes both times.
QByteArray HandWritten()
{
    QFile file(":/hand-written-site.kest");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the hand-written site file is not in the test's resources");
    return file.readAll();
}

// Turns a reading into one string, so that a single QCOMPARE checks for success and, when it
// fails, prints the reader's own message. The name "site.kest" is fixed here, which is why the
// expected messages carry it whatever the real file was called.
QString Message(const SiteFileReading& reading)
{
    if (!reading.error)
        return "(no error)";
    return QString::fromStdString(SiteFileNoteText("site.kest", *reading.error));
}

// The start configuration as a file, with line `line` (from 1) replaced.
QByteArray StartTextWith(int line, const QByteArray& replacement)
{
    ConfigurationModel model;
    model.InitConfigurationModel();
    // Splitting at the line feeds leaves an empty last element behind the final one. The start
    // file has 30 lines, so element 31 exists and can be replaced to append text, and join()
    // restores the final line feed.
    QList<QByteArray> lines = QByteArray::fromStdString(SiteText(SiteFromModel(model))).split('\n');
    // An empty replacement leaves a blank line, so the lines after it keep their numbers. A
    // replacement with line feeds in it moves them down. A `line` outside the list would be an
    // invalid index.
    lines[line - 1] = replacement;
    return lines.join('\n');
}

// Changes every row that the model lets the user change, differently for
// every row, and leaves some output pairs half "None".
void EditEnabledRows(ConfigurationModel& model)
{
    // The row number drives the choice and the remainder keeps it a valid index: row 1 asks for 8,
    // row 2 for 13, each modulo the length of its list. An enabled list must not be empty, or the
    // remainder would divide by zero.
    for (int n = 1; n <= SourceRowCount; ++n) {
        SelectionList& input = model.sourceRows[n - 1].input;
        if (input.Enabled())
            input.Select((n * 5 + 3) % input.Count());
    }
    for (int n = 1; n <= OutputRowCount; ++n) {
        OutputRow& row = model.outputRows[n - 1];
        // The controller's state decides for the whole row: where it is locked, the zone is left
        // alone too. Setting a locked row would give a site that the reader refuses, as the
        // fixed-row cases further down show.
        if (!row.controller.Enabled())
            continue;
        // Output 2 gets entry 0 as its controller while its zone is still chosen by the formula.
        // Output 5 is the reverse, with a computed controller and entry 0 as its zone.
        row.controller.Select(n == 2 ? 0 : (n * 3) % row.controller.Count());
        row.zone.Select(n == 5 ? 0 : (n * 7 + 1) % row.zone.Count());
    }
}

using SiteEdit = std::function<void(Site&)>;

// The start configuration's file with each `from` (there once) made `to`.
QByteArray StartText(const QList<QPair<QByteArray, QByteArray>>& replacements)
{
    // Replacements are applied in order and each is counted in the text that the earlier ones
    // left, so a later pair may refer to text that an earlier one put in.
    ConfigurationModel model;
    model.InitConfigurationModel();
    QByteArray text = QByteArray::fromStdString(SiteText(SiteFromModel(model)));
    for (const auto& [from, to] : replacements) {
        // QByteArray::replace() changes every occurrence and does nothing when there is none.
        // Either would quietly build another text than the row's name promises, so a count other
        // than one ends the run.
        if (text.count(from) != 1)
            qFatal("the start file has not \"%s\" once", from.constData());
        text.replace(from, to);
    }
    return text;
}

// The start file's [sources] rows as `form` writes them ("%1" the row,
// "%2" its input).
QList<QPair<QByteArray, QByteArray>> SourceRows(const QString& form)
{
    // For row 3 and the form "  %1.input = %2\n" the pair is "3 = { input = 3 }\n" and "  3.input
    // = 3\n".
    QList<QPair<QByteArray, QByteArray>> rows;
    for (int n = 1; n <= SourceRowCount; ++n) {
        // Rows 9 to 12 have no input in the start configuration. This also keeps the search texts
        // unique: "1 = { input = 1 }" is not found inside row 11, which reads "11 = { input =
        // "None" }".
        const QString input = n <= 8 ? QString::number(n) : QStringLiteral("\"None\"");
        rows.append({QStringLiteral("%1 = { input = %2 }\n").arg(n).arg(input).toUtf8(),
                     form.arg(n).arg(input).toUtf8()});
    }
    return rows;
}

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";
// This and Configuration below must match the start file to the byte, because StartText() ends the
// run when it does not find them exactly once.
const QByteArray FirstLine =
    "# Kest site file: the routing of one Kest, for the Kest Configuration Tool.\n";
const QByteArray Configuration = "configuration = \"8 Sources, 8 Zones\"\n";

} // namespace

// SiteEdit columns need the same registration as Site. It comes after the unnamed namespace
// closes, since the macro must be used at global scope and the alias has to be known by then.
Q_DECLARE_METATYPE(SiteEdit)

class SiteFileTest : public QObject {
    Q_OBJECT

private slots:
    void goldenFileReadsAndSavesByteIdentical()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("halden-site.kest");
        WriteFile(path, Golden());

        // Reads from the disk, while most tests parse a string, so this one covers the file access
        // as well.
        const SiteFileReading reading = ReadSiteFile(PathOf(path));
        QCOMPARE(Message(reading), QString("(no error)"));
        QVERIFY(reading.warnings.empty());
        // `site` is optional, and an empty one compares unequal to a value, so this check fails
        // cleanly when nothing was read.
        QVERIFY(reading.site == GoldenSite());

        // First the text in memory, then the bytes on disk: when only the second comparison fails,
        // the fault lies in the saving and not in the writing of the text. The list of entries
        // then shows that the save left no helper file in the folder.
        QCOMPARE(QByteArray::fromStdString(SiteText(*reading.site)), Golden());
        QCOMPARE(SaveSiteFile(PathOf(path), *reading.site), std::string());
        QCOMPARE(FileBytes(path), Golden());
        QCOMPARE(Entries(dir.path()), QStringList{"halden-site.kest"});
    }

    // A save of a file people wrote rewrites the values that changed, adds
    // the keys it lacked, and keeps every other byte.
    void editsRewriteOnlyTheirValues_data()
    {
        QTest::addColumn<Site>("site");
        QTest::addColumn<QByteArray>("from"); // empty: `to` is appended
        QTest::addColumn<QByteArray>("to");
        // The edits start from what the hand-written file really says, so each row changes one
        // thing and the rest of the site stays equal to the file.
        const SiteFileReading reading = ParseSiteText(HandWritten().toStdString());
        QVERIFY(reading.site);
        const Site read = *reading.site;
        // Copies the site, applies the edit to the copy and stores the result as the row's target.
        // `from` and `to` say which bytes of the file that edit may change.
        const auto row = [&](const char* name, const QByteArray& from, const QByteArray& to,
                             auto edit) {
            Site site = read;
            edit(site);
            QTest::newRow(name) << site << from << to;
        };
        // An unchanged site has to give back the file byte for byte; with both texts empty, the
        // expected result is the original itself.
        row("nothing", "", "", [](Site&) {});
        row("a source's input", "4 = { input = 4 }", "4 = { input = 5 }",
            [](Site& s) { s.sourceInputs[3] = 5; });
        // The space before the comma is part of the expected text, so an edit that tidied the
        // spacing or dropped the unknown key beside the zone would fail.
        row("an output's zone, beside an unknown key", "che\" , controller = 1, zone = 2, colour",
            "che\" , controller = 1, zone = 3, colour", [](Site& s) { s.outputs[1].zone = 3; });
        row("an output to None", "7 = { controller = 2, zone = 1 }",
            "7 = { controller = \"None\", zone = \"None\" }", [](Site& s) {
                s.outputs[6] = {0, 0};
            });
        row("a row before a comment", "4 = { controller = 1, zone = 4 }   # behind",
            "4 = { controller = 1, zone = 3 }   # behind", [](Site& s) { s.outputs[3].zone = 3; });
        // A changed label is written in double quotes even where the file had single ones, because
        // the value is replaced together with its quotes.
        row("a label in single quotes", "label = 'Turntable'", "label = \"Record player\"",
            [](Site& s) { s.sourceLabels[2] = "Record player"; });
        row("a label the row lacked", "2 = { input = 2 }", "2 = { input = 2, label = \"Blu-ray\" }",
            [](Site& s) { s.sourceLabels[1] = "Blu-ray"; });
        // The label holds real quotes and a real line feed. In the file they must appear escaped,
        // as \" and \n, since an ordinary TOML string may not span lines.
        row("a label with quotes and a line break", "1 = { controller = 1, zone = 1 }",
            "1 = { controller = 1, zone = 1, label = \"Hall \\\"A\\\"\\nnorth\" }",
            [](Site& s) { s.outputLabels[0] = "Hall \"A\"\nnorth"; });
        // The key stays with an empty text instead of being removed. Reading it back gives an
        // empty label, which is what the edited site holds.
        row("a label taken away", "label = \"Bar\"", "label = \"\"",
            [](Site& s) { s.outputLabels[2].clear(); });
        // A key of the top level has to stand before the first table header, or it would belong to
        // that table. The expected place is right behind the format line.
        row("a site name the file lacked", "format = 1\n", "format = 1\nname = \"Halden\"\n",
            [](Site& s) { s.name = "Halden"; });
        row("a zone renamed", "label = \"Lounge\"", "label = \"Great Hall\"", [](Site& s) {
            s.zoneLabels[{1, 1}] = "Great Hall";
        });
        // `from` is empty, so the entry is expected at the very end of the file, with a blank line
        // before its header.
        row("a zone named anew", "", "\n[[zone]]\ncontroller = 2\nzone = 1\nlabel = \"Terrace\"\n",
            [](Site& s) {
                s.zoneLabels[{2, 1}] = "Terrace";
            });
        // The entry is gone from the site's map but remains in the file with an empty label. The
        // read-back comparison therefore also shows that an empty label counts as no entry.
        row("a zone's name taken away", "label = \"Lounge\"", "label = \"\"", [](Site& s) {
            s.zoneLabels.erase({1, 1});
        });
    }

    void editsRewriteOnlyTheirValues()
    {
        QFETCH(Site, site);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        const QByteArray original = HandWritten();
        const SiteFileReading reading = ParseSiteText(original.toStdString());
        QVERIFY(reading.site);
        QByteArray expected = original;
        if (from.isEmpty()) {
            expected += to;
        } else {
            // replace() would change every occurrence, so the snippet must be unique for
            // `expected` to describe one edit.
            QCOMPARE(original.count(from), 1);
            expected.replace(from, to);
        }
        // The text, the places found in it and the site it stood for all come from the same
        // reading, so they describe the same bytes. The second argument is the site to be reached.
        const std::string edited =
            EditedSiteText({reading.text, reading.places, *reading.site}, site);
        QCOMPARE(QByteArray::fromStdString(edited), expected);

        const SiteFileReading again = ParseSiteText(edited);
        QCOMPARE(Message(again), QString("(no error)"));
        QVERIFY(again.site == site);
        QCOMPARE(again.warnings.size(), reading.warnings.size()); // the unknown keys stay
    }

    // TOML's other ways of writing the same file are edited in their own
    // form: a byte order mark, rows in dotted keys (under their table, at the
    // top, within braces), a row as a [table] of its own, multi-line strings
    // with quotes in them, zones in a list in brackets, lines ending in CR LF.
    void editsKeepTheFormsOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<SiteEdit>("edit");
        QTest::addColumn<QByteArray>("from"); // once in `text`
        QTest::addColumn<QByteArray>("to");
        // The name directly follows the mark's three bytes. A position that was off by them would
        // cut into the wrong part of the line.
        QTest::newRow("a name on the line of a byte order mark")
            << ByteOrderMark + StartText({{FirstLine, "name = \"Halden\"\n"}})
            << SiteEdit([](Site& s) { s.name = "Halden Lodge"; }) << QByteArray("\"Halden\"")
            << QByteArray("\"Halden Lodge\"");
        // Besides the position, this changes the model while the rows stay. That is still a valid
        // site: outputs 5 to 8 hold controller 1 and their own zone number, the values that are
        // fixed for them on a Kest4.
        QTest::newRow("a model on the line of a byte order mark")
            << ByteOrderMark + StartText({{FirstLine + "format = 1\nmodel = \"Kest-8\"\n",
                                           "model = \"Kest-8\"  # first\nformat = 1\n"}})
            << SiteEdit([](Site& s) { s.model = Kest4; }) << QByteArray("\"Kest-8\"  # first")
            << QByteArray("\"Kest-4\"  # first");
        QTest::newRow("a label of a row in dotted keys")
            << StartText(SourceRows("  %1.input = %2\n"))
            << SiteEdit([](Site& s) { s.sourceLabels[2] = "TV"; }) << QByteArray("  3.input = 3\n")
            << QByteArray("  3.input = 3\n  3.label = \"TV\"\n");
        // The "[sources]" header is taken out along with the rewriting of its rows. Left in, it
        // would turn "sources.1.input" into a key within the table "sources".
        QTest::newRow("a label of a row in dotted keys at the top")
            << StartText(SourceRows("sources.%1.input = %2\n") +
                         QList<QPair<QByteArray, QByteArray>>{{"[sources]\n", ""}})
            << SiteEdit([](Site& s) { s.sourceLabels[11] = "Spare"; })
            << QByteArray("sources.12.input = \"None\"\n")
            << QByteArray("sources.12.input = \"None\"\nsources.12.label = \"Spare\"\n");
        // Row 3 is taken out of its table and defined at the end of the file. The new label has to
        // go there, behind a line that ends in a comment, and not to the other rows.
        QTest::newRow("a label of a row in a table of its own")
            << StartText({{"3 = { input = 3 }\n", ""}}) + "\n[sources.3]\ninput = 3 # turntable\n"
            << SiteEdit([](Site& s) { s.sourceLabels[2] = "Turntable"; })
            << QByteArray("input = 3 # turntable\n")
            << QByteArray("input = 3 # turntable\nlabel = \"Turntable\"\n");
        QList<QPair<QByteArray, QByteArray>> outputs{
            {"\n# Kest Output n: the controller and zone that output n serves.\n[outputs]\n", ""}};
        QByteArray braces = "outputs = { ";
        for (int n = 1; n <= OutputRowCount; ++n) {
            outputs.append(
                {QStringLiteral("%1 = { controller = 1, zone = %1 }\n").arg(n).toUtf8(), ""});
            // The separator fills %1 and the row number fills every %2, so n = 2 adds ",
            // 2.controller = 1, 2.zone = 2". The comma comes before each row except the first, as
            // TOML 1.0 allows none before the closing brace.
            braces += QStringLiteral("%1%2.controller = 1, %2.zone = %2")
                          .arg(n > 1 ? ", " : "")
                          .arg(n)
                          .toUtf8();
        }
        // The outputs go right behind the configuration line, still ahead of "[sources]". Further
        // down, the key would belong to that table.
        outputs.append({Configuration, Configuration + braces + " }\n"});
        QTest::newRow("a label of a row in dotted keys within braces")
            << StartText(outputs) << SiteEdit([](Site& s) { s.outputLabels[1] = "Bar"; })
            << QByteArray("2.zone = 2, ") << QByteArray("2.zone = 2, 2.label = \"Bar\", ");
        // The first label reads TV """ room: an escaped quote followed by two plain ones. A search
        // for the next three quotes would end the string too early. In the second, four single
        // quotes close the string, the first of them being part of its text.
        const QByteArray multiLine = StartText(
            {{"1 = { input = 1 }", "1 = { input = 1, label = \"\"\"TV \\\"\"\" room\"\"\" }"},
             {"2 = { input = 2 }", "2 = { input = 2, label = '''Blu-ray'''' }"}});
        QTest::newRow("a multi-line label with three quotes in it")
            << multiLine << SiteEdit([](Site& s) { s.sourceLabels[0] = "Lounge TV"; })
            << QByteArray("\"\"\"TV \\\"\"\" room\"\"\"") << QByteArray("\"Lounge TV\"");
        QTest::newRow("a multi-line literal label ending in a quote")
            << multiLine << SiteEdit([](Site& s) { s.sourceLabels[1] = "DVD"; })
            << QByteArray("'''Blu-ray''''") << QByteArray("\"DVD\"");
        // As with the braces above, the list must come before the first table header. The line
        // break, the comma after the last entry and the comment behind it all have to survive the
        // edits.
        const QByteArray zones = StartText(
            {{Configuration,
              Configuration +
                  "zone = [\n  { controller = 1, zone = 1, label = \"Lounge\" },  # big\n]\n"}});
        // The new entry goes behind the closing brace of the last one, separated by ", ". The
        // comma that was there then follows the new entry, and the comment stays at the end of the
        // line.
        QTest::newRow("a zone named anew in a list")
            << zones << SiteEdit([](Site& s) {
                   s.zoneLabels[{2, 3}] = "Terrace";
               })
            << QByteArray("\"Lounge\" },")
            << QByteArray("\"Lounge\" }, { controller = 2, zone = 3, label = \"Terrace\" },");
        QTest::newRow("a zone renamed in a list") << zones << SiteEdit([](Site& s) {
            s.zoneLabels[{1, 1}] = "Hall";
        }) << QByteArray("\"Lounge\"") << QByteArray("\"Hall\"");
        QTest::newRow("a zone's name taken away in a list")
            << zones << SiteEdit([](Site& s) { s.zoneLabels.clear(); }) << QByteArray("\"Lounge\"")
            << QByteArray("\"\"");
        QByteArray crlf = StartText(SourceRows("%1.input = %2\n"));
        // Done after the text is built, because the search texts of StartText() and SourceRows()
        // end in a plain line feed.
        crlf.replace("\n", "\r\n");
        QTest::newRow("a label of a row in dotted keys, lines ending in CR LF")
            << crlf << SiteEdit([](Site& s) { s.sourceLabels[2] = "TV"; })
            << QByteArray("3.input = 3\r\n") << QByteArray("3.input = 3\r\n3.label = \"TV\"\r\n");
        // Every line that the edit adds must end in CR LF too, the blank one before the header
        // included, or the file would end up with mixed line ends.
        QTest::newRow("a zone named anew, lines ending in CR LF")
            << crlf << SiteEdit([](Site& s) {
                   s.zoneLabels[{1, 2}] = "Kitchen";
               })
            << QByteArray("8 = { controller = 1, zone = 8 }\r\n")
            << QByteArray("8 = { controller = 1, zone = 8 }\r\n\r\n[[zone]]\r\ncontroller = "
                          "1\r\nzone = 2\r\nlabel = \"Kitchen\"\r\n");
        // Two entries into an empty list check the separator: there is none before the first and
        // ", " before the second. They follow the order of the map's keys, so zone 2 comes before
        // zone 4.
        QTest::newRow("zones named anew in an empty list")
            << StartText({{Configuration, Configuration + "zone = [] # none yet\n"}})
            << SiteEdit([](Site& s) {
                   s.zoneLabels[{1, 2}] = "Kitchen";
                   s.zoneLabels[{1, 4}] = "Bar";
               })
            << QByteArray("[]")
            << QByteArray("[{ controller = 1, zone = 2, label = \"Kitchen\" }, { controller = 1, "
                          "zone = 4, label = \"Bar\" }]");
    }

    void editsKeepTheFormsOfTheFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(SiteEdit, edit);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        const SiteFileReading reading = ParseSiteText(text.toStdString());
        QCOMPARE(Message(reading), QString("(no error)"));
        Site site = *reading.site;
        edit(site);
        QCOMPARE(text.count(from), 1);
        QByteArray expected = text;
        expected.replace(from, to);
        const std::string edited =
            EditedSiteText({reading.text, reading.places, *reading.site}, site);
        QCOMPARE(QByteArray::fromStdString(edited), expected);
        const SiteFileReading again = ParseSiteText(edited);
        QCOMPARE(Message(again), QString("(no error)"));
        QVERIFY(*again.site == site);
        QVERIFY(again.warnings.empty());
        // What a save writes is this text, not the file written anew.
        const SiteSave save = CheckedSiteSave(site, edited);
        QCOMPARE(save.cause, std::string());
        QCOMPARE(save.text, edited);
    }

    // A name of a zone that the configuration no longer has cannot be kept
    // in a file: the save is refused with the names, and the old file stays;
    // once the names are taken away it saves, their entries kept empty.
    void namesOfZonesTheConfigurationLacksAreNotSaved()
    {
        // The start configuration has 8 zones, so the names of zones 7 and 8 are valid here and
        // the file opens without an error. They become a problem only when the configuration
        // changes below.
        const QByteArray text =
            StartText({}) + "\n# upstairs\n[[zone]]\ncontroller = 1\nzone = 7\nlabel = \"Loft\"\n"
                            "\n[[zone]]\ncontroller = 2\nzone = 8\nlabel = \"Attic\"\n"
                            "\n[[zone]]\ncontroller = 1\nzone = 2\nlabel = \"Kitchen\"\n";
        QTemporaryDir dir;
        const QString path = dir.filePath("upstairs.kest");
        WriteFile(path, text);
        const SiteFileReading reading = ReadSiteFile(PathOf(path));
        QCOMPARE(Message(reading), QString("(no error)"));
        const SiteFileText original{reading.text, reading.places, *reading.site};

        ConfigurationModel model;
        model.InitConfigurationModel();
        ApplySite(*reading.site, model);
        model.SelectPreset(Kest8, 3); // "6 Sources, 6 Zones"
        Site site = SiteFromModel(model);
        // The names are put back from the reading, so the site surely holds those of zones 7 and
        // 8, whatever the change of preset did with them. The name of zone 2 stays valid and must
        // not turn up in the refusal.
        site.zoneLabels = reading.site->zoneLabels;
        const std::string refused =
            "The names of controller 1, zone 7 (\"Loft\") and controller 2, zone 8 (\"Attic\") "
            "cannot be saved: \"6 Sources, 6 Zones\" has zones 1 to 6 only. Take them away in "
            "Site Details, or choose a configuration with 8 zones.";
        const SiteSave save = CheckedSiteSave(site, EditedSiteText(original, site));
        QCOMPARE(save.cause, refused);
        QVERIFY(save.text.empty());
        // A save straight from the site must refuse with the same words and leave the folder as it
        // was. The old bytes and the single entry show that nothing was written first.
        QCOMPARE(SaveSiteFile(PathOf(path), site), refused);
        QCOMPARE(FileBytes(path), text);
        QCOMPARE(Entries(dir.path()), QStringList{"upstairs.kest"});
        // With one name left, the message changes to the singular: "The name of" and "Take it
        // away" instead of "The names of" and "Take them away".
        site.zoneLabels.erase({2, 8});
        QCOMPARE(CheckedSiteSave(site).cause,
                 std::string("The name of controller 1, zone 7 (\"Loft\") cannot be saved: \"6 "
                             "Sources, 6 Zones\" has zones 1 to 6 only. Take it away in Site "
                             "Details, or choose a configuration with 8 zones."));

        site.zoneLabels.erase({1, 7});
        const std::string edited = EditedSiteText(original, site);
        // Both offending names are gone from the site, but their entries are still in the edited
        // text. It has to pass all the same.
        const SiteSave saved = CheckedSiteSave(site, edited);
        QCOMPARE(saved.cause, std::string());
        QCOMPARE(saved.text, edited);
        QCOMPARE(SaveSiteText(PathOf(path), saved.text), std::string());
        const SiteFileReading back = ReadSiteFile(PathOf(path));
        QCOMPARE(Message(back), QString("(no error)"));
        QVERIFY(*back.site == site);
        // The entry for zone 7 stays, although the configuration ends at zone 6, and the file
        // still opened without an error above. An entry beyond the zones is thus accepted when its
        // label is empty, while one with a name is refused.
        QVERIFY(FileBytes(path).contains(
            "# upstairs\n[[zone]]\ncontroller = 1\nzone = 7\nlabel = \"\"\n"));
    }

    // Every pair, as the layout leaves it and as a user edits it: what the
    // file brings back sends exactly the frames the saved window would have.
    void roundTripGivesTheSameFrames_data() { AddEveryPresetRow(); }

    void roundTripGivesTheSameFrames()
    {
        QFETCH(int, deviceModel);
        QFETCH(int, layout);
        QFETCH(bool, edited);
        ConfigurationModel model = Preset(deviceModel, layout);
        if (edited)
            EditEnabledRows(model);
        // The frames are recorded before anything is written, as the measure for the model that is
        // rebuilt from the text.
        const auto frames = SentFrames(model);

        const std::string text = SiteText(SiteFromModel(model));
        const SiteFileReading reading = ParseSiteText(text);
        QCOMPARE(Message(reading), QString("(no error)"));
        QVERIFY(reading.warnings.empty());

        // A new start model, not the one that was saved: the model, the configuration and the rows
        // it ends up with can come only from the text.
        ConfigurationModel fresh;
        fresh.InitConfigurationModel();
        ApplySite(*reading.site, fresh);
        QVERIFY(SentFrames(fresh) == frames);
        // Writing the rebuilt model again must give the same text, which also catches differences
        // that do not show in the frames.
        QCOMPARE(SiteText(SiteFromModel(fresh)), text);
    }

    void badTextsAreRefusedWithTheirCause_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");

        // Start configuration: line 2 format, 3 model, 4 configuration, 7 [sources],
        // 8 … 19 source rows, 22 [outputs], 23 … 30 output rows.
        QTest::newRow("syntax error") << StartTextWith(10, "3 = { input = 3")
                                      << "site.kest, line 10: The text at column 16 is not valid "
                                         "TOML: expected key or closing '}', saw '\\n'.";
        QTest::newRow("newer format")
            << StartTextWith(2, "format = 2")
            << "site.kest, line 2: The file is of format version 2, but this tool reads format "
               "version 1 only: open it with a newer Kest Configuration Tool.";
        QTest::newRow("format 0") << StartTextWith(2, "format = 0")
                                  << "site.kest, line 2: There is no format version 0; this tool "
                                     "reads format version 1.";
        QTest::newRow("format as text")
            << StartTextWith(2, "format = \"1\"")
            << "site.kest, line 2: The format version must be a whole number, not \"1\".";
        // Where a whole key is absent there is no line to point to, so the message names the file
        // alone. A missing row or value is reported at the line of the table or row that should
        // hold it.
        QTest::newRow("no format") << StartTextWith(2, "")
                                   << "site.kest: The file has no format version (format = 1), "
                                      "so it is not a site file.";
        QTest::newRow("unknown model")
            << StartTextWith(3, "model = \"Kest-16\"")
            << "site.kest, line 3: The model must be \"Kest-4\" or \"Kest-8\", not \"Kest-16\".";
        QTest::newRow("model as number")
            << StartTextWith(3, "model = 8")
            << "site.kest, line 3: The model must be \"Kest-4\" or \"Kest-8\", not 8.";
        QTest::newRow("no model") << StartTextWith(3, "")
                                  << "site.kest: The file does not say which model the site has "
                                     "(for example model = \"Kest-8\").";
        QTest::newRow("unknown configuration")
            << StartTextWith(4, "configuration = \"8 sources, 8 zones\"")
            << "site.kest, line 4: The controller configuration must be \"12 Sources, 8 Zones\", "
               "\"8 Sources, 8 Zones\", \"7 Sources, 6 Zones (Halden)\", \"6 Sources, 6 Zones\" "
               "or \"Stand-Alone\", not \"8 sources, 8 zones\".";
        QTest::newRow("input 9") << StartTextWith(10, "3 = { input = 9 }")
                                 << "site.kest, line 10: Source 3: there is no input 9; the inputs "
                                    "are 1 to 8, or \"None\".";
        // In a Site, 0 stands for "None", but the file has to spell the word out: a written 0 is
        // refused like any other number outside 1 to 8.
        QTest::newRow("input 0") << StartTextWith(10, "3 = { input = 0 }")
                                 << "site.kest, line 10: Source 3: there is no input 0; the inputs "
                                    "are 1 to 8, or \"None\".";
        QTest::newRow("input in lower case")
            << StartTextWith(10, "3 = { input = \"none\" }")
            << "site.kest, line 10: Source 3: the input must be a number or \"None\", not "
               "\"none\".";
        QTest::newRow("input as a fraction")
            << StartTextWith(10, "3 = { input = 3.0 }")
            << "site.kest, line 10: Source 3: the input must be a number or \"None\", not 3.0.";
        QTest::newRow("controller 7")
            << StartTextWith(25, "3 = { controller = 7, zone = 3 }")
            << "site.kest, line 25: Kest Output 3: there is no controller 7; the controllers are "
               "1 to 6, or \"None\".";
        QByteArray halden = StartTextWith(4, "configuration = \"7 Sources, 6 Zones (Halden)\"");
        halden.replace("7 = { controller = 1, zone = 7 }", "7 = { controller = 2, zone = 1 }");
        halden.replace("8 = { controller = 1, zone = 8 }", "8 = { controller = 2, zone = 7 }");
        QTest::newRow("zone 7 of 6")
            << halden
            << "site.kest, line 30: Kest Output 8: there is no zone 7 in \"7 Sources, 6 Zones "
               "(Halden)\"; the zones are 1 to 6, or \"None\".";
        QTest::newRow("zone name beyond the zones")
            << halden.replace("zone = 7 }", "zone = 2 }") +
                   "\n[[zone]]\ncontroller = 1\nzone = 7\nlabel = \"Loft\"\n"
            << "site.kest, line 34: A [[zone]] entry's zone must be a number from 1 to 6, the "
               "zones of \"7 Sources, 6 Zones (Halden)\", not 7.";
        QTest::newRow("label as a number")
            << StartTextWith(9, "2 = { input = 2, label = 5 }")
            << "site.kest, line 9: The label of Source 2 must be text in quotes, not 5.";
        QTest::newRow("site name as a number")
            << StartTextWith(1, "name = 12")
            << "site.kest, line 1: The site name must be text in quotes, not 12.";
        QTest::newRow("source row missing")
            << StartTextWith(12, "") << "site.kest, line 7: Source 5 is missing from [sources].";
        QTest::newRow("output row missing zone")
            << StartTextWith(28, "6 = { controller = 1 }")
            << "site.kest, line 28: Kest Output 6 has no zone.";
        // The text is cut off before the first output row. With only the header gone, the rows 1
        // to 8 would fall into [sources] and be reported as keys given twice.
        QTest::newRow("no outputs")
            << StartTextWith(22, "").left(StartTextWith(22, "").indexOf("\n1 = { controller"))
            << "site.kest: The file has no [outputs] table.";
        QTest::newRow("source row 13") << StartTextWith(19, "13 = { input = \"None\" }")
                                       << "site.kest, line 7: Source 12 is missing from [sources].";
        QTest::newRow("source row 13 besides all twelve")
            << StartTextWith(20, "13 = { input = \"None\" }")
            << "site.kest, line 20: There is no Source \"13\"; they are numbered 1 to 12.";
        // TOML keys are text, so "01" is another key than "1" and row 1 counts as missing.
        QTest::newRow("row written 01") << StartTextWith(8, "01 = { input = 1 }")
                                        << "site.kest, line 7: Source 1 is missing from [sources].";
        QTest::newRow("row given as a number")
            << StartTextWith(10, "3 = 3")
            << "site.kest, line 10: Source 3 must be a table in braces, not 3.";
        QTest::newRow("row twice") << StartTextWith(10, "2 = { input = 3 }")
                                   << "site.kest, line 10: The key \"2\" is given twice.";
        QTest::newRow("table twice") << StartTextWith(22, "[sources]")
                                     << "site.kest, line 22: The table [sources] is given twice.";
        QTest::newRow("zone named twice")
            << StartTextWith(31, "\n[[zone]]\ncontroller = 1\nzone = 2\nlabel = \"A\"\n\n[[zone]]"
                                 "\ncontroller = 1\nzone = 2\nlabel = \"B\"")
            << "site.kest, line 37: Controller 1, zone 2 is named twice: here and at line 32.";
        QTest::newRow("zone entry without a label")
            << StartTextWith(31, "\n[[zone]]\ncontroller = 1\nzone = 2")
            << "site.kest, line 32: A [[zone]] entry has no label.";
        QTest::newRow("empty") << QByteArray() << "site.kest: The file is empty.";
        QTest::newRow("only blank lines")
            << QByteArray("\n  \r\n\t\n") << "site.kest: The file is empty.";
        // Columns count from 1: the opening quote is at 26, "Caf" takes 27 to 29 and the bad byte
        // is at 30.
        QTest::newRow("invalid UTF-8")
            << StartTextWith(9, "2 = { input = 2, label = \"Caf\xE9\" }")
            << "site.kest, line 9: The file is not UTF-8 text (byte 0xE9 at column 30).";
        // These three bytes would encode U+D800, a surrogate, which UTF-8 does not allow. The
        // first of them is reported, right behind the quote at column 26.
        QTest::newRow("UTF-8 surrogate")
            << StartTextWith(9, "2 = { input = 2, label = \"\xED\xA0\x80\" }")
            << "site.kest, line 9: The file is not UTF-8 text (byte 0xED at column 27).";

        // Rows the window does not let the user change hold the layout's values.
        QByteArray kest4 = StartTextWith(3, "model = \"Kest-4\"");
        // The new controller would be fine in an editable row. It is refused because this row is
        // locked for the chosen model and configuration, and the message gives the fixed value.
        kest4.replace("5 = { controller = 1, zone = 5 }", "5 = { controller = 2, zone = 5 }");
        QTest::newRow("Kest-4, output 5")
            << kest4
            << "site.kest, line 27: Kest Output 5: controller 2 cannot be set, since with Kest-4 "
               "and \"8 Sources, 8 Zones\" this row's controller is fixed at 1.";
        QByteArray standAlone = StartTextWith(4, "configuration = \"Stand-Alone\"");
        standAlone.replace("1 = { input = 1 }", "1 = { input = 2 }");
        QTest::newRow("Stand-Alone source 1")
            << standAlone
            << "site.kest, line 8: Source 1: input 2 cannot be set, since with Kest-8 and "
               "\"Stand-Alone\" this row's input is fixed at 1.";
        standAlone.replace("1 = { input = 2 }", "1 = { input = \"None\" }");
        QTest::newRow("Stand-Alone source 1 as None")
            << standAlone
            << "site.kest, line 8: Source 1: input \"None\" cannot be set, since with Kest-8 and "
               "\"Stand-Alone\" this row's input is fixed at 1.";
        QTest::newRow("Kest-8, source 10 beyond 8 sources")
            << StartTextWith(17, "10 = { input = 3 }")
            << "site.kest, line 17: Source 10: input 3 cannot be set, since with Kest-8 and \"8 "
               "Sources, 8 Zones\" this row's input is fixed at \"None\".";
    }

    void badTextsAreRefusedWithTheirCause()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const SiteFileReading reading = ParseSiteText(text.toStdString());
        QCOMPARE(Message(reading), message);
        QVERIFY(!reading.site);
    }

    // Texts that crashed the parser, tripped its assertions or reached
    // undefined behaviour, read on the smallest stack a reader gets: the
    // main thread's on Windows, 1 MiB.
    void hostileTextsAreRefusedOnASmallStack_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray start = "format = 1\n";
        // Each of the four cases is refused at its 17th level. With dotted keys, "a." takes two
        // columns, so the 17th dot is at 2 × 17 = 34, and the header's bracket moves it to 35.
        // With "{b=" the 17th brace is at 4 + 16 × 3 + 1 = 53, and with lists the 17th bracket is
        // at 4 + 17 = 21.
        const QString tooDeep = "site.kest, line 2: The keys or values at column %1 nest too "
                                "deeply for a site file (at most 16 levels).";
        QTest::newRow("dotted keys 20000 deep")
            << start + QByteArray("a.").repeated(20000) + "b = 1\n"
            << tooDeep.arg(34);
        QTest::newRow("table header 20000 deep")
            << start + "[" + QByteArray("a.").repeated(20000) + "b]\n"
            << tooDeep.arg(35);
        QTest::newRow("inline tables 300 deep")
            << start + "a = " + QByteArray("{b=").repeated(300) + "1" +
                   QByteArray("}").repeated(300)
            << tooDeep.arg(53);
        QTest::newRow("lists 300 deep")
            << start + "a = " + QByteArray("[").repeated(300) + QByteArray("]").repeated(300)
            << tooDeep.arg(21);
        const QString invalid = "site.kest, line %1: The text at column %2 is not valid TOML: %3.";
        QTest::newRow("key not ASCII")
            << start + "\xC3\xA9 = 1\n"
            << invalid.arg(2).arg(1).arg("expected keys, tables, whitespace or comments, saw 'é'");
        QTest::newRow("table header of a star")
            << QByteArray("[*]\n")
            << invalid.arg(1).arg(2).arg(
                   "expected bare key starting character or string delimiter, saw '*'");
        QTest::newRow("list closed by a brace")
            << QByteArray("a = [[}\n")
            << invalid.arg(1).arg(7).arg("expected value or closing ']', saw '}'");
        QTest::newRow("date, space, one digit")
            << QByteArray("r=0989-05-of 4 ")
            << invalid.arg(1).arg(11).arg("expected 2-digit day, saw 'o'");
        QTest::newRow("time with a sign")
            << QByteArray("a = 1979-05-27T-7:32:00Z\n")
            << invalid.arg(1).arg(16).arg("expected 2-digit hour, saw '-'");
    }
    void hostileTextsAreRefusedOnASmallStack()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        SiteFileReading reading;
        // The lambda writes to locals of this function by reference, so the function must not go
        // on to use or leave them before the thread has ended.
        QThread* thread = QThread::create([&] { reading = ParseSiteText(text.toStdString()); });
        // The stack size has to be set before start(); it has no effect on a thread that is
        // already running.
        thread->setStackSize(1024 * 1024);
        thread->start();
        // Waiting comes first for two reasons: it makes the thread's result visible here, and Qt
        // aborts the program when a QThread is destroyed while it still runs.
        QVERIFY(thread->wait());
        delete thread;
        QCOMPARE(Message(reading), message);
        QVERIFY(!reading.site);
    }

    void disabledRowsWithTheirLayoutValuesOpen()
    {
        // Kest-4 puts sources 5 … 8 on "None" but leaves them editable.
        QByteArray kest4 = StartTextWith(3, "model = \"Kest-4\"");
        for (int n = 5; n <= 8; ++n)
            kest4.replace(QByteArray::number(n) + " = { input = " + QByteArray::number(n) + " }",
                          QByteArray::number(n) + " = { input = \"None\" }");
        // Source 6 gets a real input again, to show that it is accepted as an edit. The outputs
        // keep the start file's values, among them the locked rows 5 to 8, which open because they
        // match what the layout fixes.
        kest4.replace("6 = { input = \"None\" }", "6 = { input = 2 }");
        const SiteFileReading reading = ParseSiteText(kest4.toStdString());
        QCOMPARE(Message(reading), QString("(no error)"));
        QCOMPARE(reading.site->sourceInputs[5], 2);
        QCOMPARE(reading.site->outputs[6].zone, 7); // disabled on a Kest-4, as the layout sets it
    }

    void unknownKeysAreWarningsAndTheRestOpens()
    {
        QByteArray text = StartTextWith(1, "port = \"COM3\"");
        text.replace("2 = { input = 2 }", "2 = { input = 2, colour = \"red\" }");
        text += "\n[[zone]]\ncontroller = 2\nzone = 3\nlabel = \"Patio\"\nnote = \"east\"\n";
        text += "\n[extras]\nx = 1\n";
        const SiteFileReading reading = ParseSiteText(text.toStdString());
        QCOMPARE(Message(reading), QString("(no error)"));
        QStringList warnings;
        for (const SiteFileNote& note : reading.warnings)
            warnings << QString::fromStdString(SiteFileNoteText("site.kest", note));
        QCOMPARE(warnings,
                 QStringList({
                     "site.kest, line 1: The key \"port\" is not part of a site file; it is "
                     "kept as it is, not used.",
                     "site.kest, line 9: The key \"colour\" in Source 2 is not part of a site "
                     "file; it is kept as it is, not used.",
                     "site.kest, line 36: The key \"note\" in a [[zone]] entry is not part of a "
                     "site file; it is kept as it is, not used.",
                     "site.kest, line 38: The key \"extras\" is not part of a site file; it is "
                     "kept as it is, not used.",
                 }));
        QCOMPARE(reading.site->zoneLabels.at({2, 3}), std::string("Patio"));
    }

    // Warnings beyond the limit are counted in one more, in the count's form.
    void warningsBeyondTheLimitAreCounted_data()
    {
        QTest::addColumn<int>("unknown");
        QTest::addColumn<QString>("last");
        // The last key is "extra19" because the numbering starts at 0: the limit is 20 warnings,
        // and the twentieth is still an ordinary one.
        QTest::newRow("at the limit") << int(SiteFileMaxWarnings)
                                      << "The key \"extra19\" is not part of a site file; it is "
                                         "kept as it is, not used.";
        QTest::newRow("one more") << int(SiteFileMaxWarnings) + 1
                                  << "1 more key that is not part of a site file is kept as it "
                                     "is, not used.";
        QTest::newRow("two more") << int(SiteFileMaxWarnings) + 2
                                  << "2 more keys that are not part of a site file are kept as "
                                     "they are, not used.";
    }

    void warningsBeyondTheLimitAreCounted()
    {
        QFETCH(int, unknown);
        QFETCH(QString, last);
        QByteArray keys;
        for (int i = 0; i < unknown; ++i)
            keys += QByteArray("extra") + QByteArray::number(i).rightJustified(2, '0') + " = 1\n";
        // The keys go in front of the start text, since behind its last table header they would
        // belong to that table. Its first line is blanked, and the format line and the rest
        // follow.
        const SiteFileReading reading = ParseSiteText((keys + StartTextWith(1, "")).toStdString());
        QCOMPARE(Message(reading), QString("(no error)"));
        // With the limit at 20, the numbers 20, 21 and 22 give 20, 21 and 21 warnings: all of the
        // surplus shares one note.
        QCOMPARE(reading.warnings.size(), std::min<std::size_t>(unknown, SiteFileMaxWarnings + 1));
        QCOMPARE(QString::fromStdString(reading.warnings.back().text), last);
    }

    // What is not a readable text file is answered before any parsing.
    void unreadableFilesAreRefusedWithTheirCause()
    {
        QTemporaryDir dir;
        const auto read = [&](const QString& name) {
            return Message(ReadSiteFile(PathOf(dir.filePath(name))));
        };

        QVERIFY(QDir(dir.path()).mkdir("folder.kest"));
        QCOMPARE(read("folder.kest"), QString("site.kest: This is a folder, not a site file."));
        QCOMPARE(read("absent.kest"), QString("site.kest: The file does not exist."));

        // 10 × 1024 × 1024 bytes are the 10240 KB of the message. The content is no valid site
        // file either, so the answer about the size shows that this check comes first.
        QByteArray garbage(10 * 1024 * 1024, '\0');
        for (qsizetype i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 2654435761u) >> 13);
        WriteFile(dir.filePath("garbage.kest"), garbage);
        QCOMPARE(read("garbage.kest"),
                 QString("site.kest: The file is 10240 KB, too large for a site file (at most "
                         "1024 KB)."));

        WriteFile(dir.filePath("latin1.kest"),
                  StartTextWith(9, "2 = { input = 2, label = \"Caf\xE9\" }"));
        QCOMPARE(
            read("latin1.kest"),
            QString("site.kest, line 9: The file is not UTF-8 text (byte 0xE9 at column 30)."));

        // Just at the limit the file is read and judged on its content.
        WriteFile(dir.filePath("large.kest"),
                  Golden() + "#" +
                      QByteArray(qsizetype(SiteFileMaxBytes) - Golden().size() - 1, 'x'));
        QCOMPARE(read("large.kest"), QString("(no error)"));
    }

    // Whatever a user or another tool puts in a name comes back as it was;
    // bytes that are not UTF-8 could not, and become U+FFFD.
    void labelsOfAnyTextSurviveTheFile()
    {
        Site site = GoldenSite();
        // Quotes, backslashes and control characters must all be escaped in the file, and a bare
        // line feed would even end the string. The next label is made of characters that mean
        // something in TOML outside quotes.
        site.name = "Tab\there, \"quoted\", back\\slash, new\nline, CR\r, bell\x07, del\x7F";
        site.sourceLabels[11] = "# not a comment ] [sources] = { }";
        site.outputLabels[7] = "\xF0\x9F\x8E\xB5 \u00e9\u4e2d";
        // A lone 0xE9 byte, as Latin-1 writes "é". Controller 6 and zone 6 are the highest pair in
        // this configuration, as the labels above use the last source and the last output.
        site.zoneLabels[{6, 6}] = "Caf\xE9";
        const SiteFileReading reading = ParseSiteText(SiteText(site));
        QCOMPARE(Message(reading), QString("(no error)"));
        // The expected site is changed only after the text was written from the original bytes, so
        // the comparison shows the replacement and that nothing else was altered.
        site.zoneLabels[{6, 6}] = "Caf\uFFFD";
        QVERIFY(reading.site == site);
    }

    // Editors on Windows may add a byte-order mark and CR LF line ends.
    void windowsLineEndsAndByteOrderMarkOpen()
    {
        // The copy keeps the golden bytes as they are while every line feed becomes CR LF. The
        // result must be the same site as from the plain file, with no stray CR in a name.
        const QByteArray text = "\xEF\xBB\xBF" + QByteArray(Golden()).replace("\n", "\r\n");
        const SiteFileReading reading = ParseSiteText(text.toStdString());
        QCOMPARE(Message(reading), QString("(no error)"));
        QVERIFY(reading.site == GoldenSite());
    }

    void noteTextNamesTheFile()
    {
        QCOMPARE(SiteFileNoteText("Halden.kest", {12, "Source 3 has no input."}),
                 std::string("Halden.kest, line 12: Source 3 has no input."));
        QCOMPARE(SiteFileNoteText("Halden.kest", {0, "The file is empty."}),
                 std::string("Halden.kest: The file is empty."));
    }

    void saveReplacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("site.kest");
        // If the old file were overwritten without being cut short, the rest of the 5000 bytes
        // would remain behind the new text and the comparison would fail.
        WriteFile(path, QByteArray(5000, 'x')); // longer than the new text
        QCOMPARE(SaveSiteFile(PathOf(path), GoldenSite()), std::string());
        QCOMPARE(FileBytes(path), Golden());
        QCOMPARE(Entries(dir.path()), QStringList{"site.kest"});

        // A new file, with a name a user might give.
        const QString named = dir.filePath("Küche & Bar.kest");
        QCOMPARE(SaveSiteFile(PathOf(named), GoldenSite()), std::string());
        QCOMPARE(FileBytes(named), Golden());
    }

    void saveOverAFolderLeavesItAndSaysWhy()
    {
        QTemporaryDir dir;
        // The inner folder shows afterwards that the save neither removed nor emptied the folder
        // that has the file's name.
        QVERIFY(QDir(dir.path()).mkpath("site.kest/inside"));
        const std::string cause = SaveSiteFile(PathOf(dir.filePath("site.kest")), GoldenSite());
        // rfind() with position 0 tests whether the message starts with this text, which leaves
        // open how it goes on. QVERIFY2 prints the whole cause if it does not.
        QVERIFY2(cause.rfind("The new file could not take the place of ", 0) == 0, cause.c_str());
        QVERIFY(QFileInfo(dir.filePath("site.kest/inside")).isDir());
        // The new text must not be left beside the folder under some other name after the failed
        // replacement.
        QCOMPARE(Entries(dir.path()), QStringList{"site.kest"});
    }

    void saveIntoAMissingFolderSaysWhy()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("gone");
        const std::string cause = SaveSiteFile(PathOf(missing + "/site.kest"), GoldenSite());
        QCOMPARE(cause, "No file could be created in the folder " + missing.toStdString() +
                            ": No such file or directory.");
        // The save must not create the missing folder either: the temporary folder is as empty as
        // before.
        QVERIFY(Entries(dir.path()).isEmpty());
    }
};

// Runs the tests under a QCoreApplication, so they need no display. The .moc file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(SiteFileTest)
#include "tst_site_file.moc"
