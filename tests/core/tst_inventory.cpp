/*
 * Feeds inventory texts and files to the CSV readers and compares the rows or errors that come out
 * with the expected ones. The parsing tests are table driven: a _data slot supplies text and
 * expectations, and the slot of the same name parses the text in memory. The later tests write
 * real files into a temporary folder, because site paths are resolved against the inventory's
 * folder and the site files are read from there. A reading with errors is expected to hold no
 * rows, except from ReadInventoryWithSites, which keeps them for its caller.
 */
#include "DiskFiles.h"
#include "Inventory.h"
#include "Presets.h"
#include "Site.h"
#include "SiteFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace kest;
namespace fs = std::filesystem;

namespace {

// Every error as the user reads it, one a line.
QString Errors(const InventoryReading& reading)
{
    QStringList lines;
    for (const InventoryNote& note : reading.errors)
        lines << QString::fromStdString(InventoryNoteText("fleet.csv", note));
    // No errors give an empty string and a single error gives its bare text without a line end, so
    // a test can compare the result directly with one message.
    return lines.join('\n');
}

// "line:column" of every error.
QStringList Places(const InventoryReading& reading)
{
    QStringList places;
    for (const InventoryNote& note : reading.errors)
        places << QStringLiteral("%1:%2").arg(note.line).arg(note.column);
    return places;
}

} // namespace

class InventoryTest : public QObject {
    Q_OBJECT

private slots:
    // Rows as spreadsheets save them, and what each field becomes.
    void goodInventoriesAreRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The last part joins the columns beyond port, site and label, so a row without such
        // columns ends in a bare "|".
        QTest::addColumn<QStringList>("rows"); // line|port|site|label|extra=value;…

        QTest::newRow("plain, LF")
            << QByteArray("port,site,label\nCOM3,a.kest,Lounge\n"
                          "/dev/ttyUSB0,b.kest,Bar\n")
            << QStringList{"2|COM3|a.kest|Lounge|", "3|/dev/ttyUSB0|b.kest|Bar|"};
        // The byte order mark must not become part of the first header name, or the port column
        // would not be found. The last row counts although no line end closes it.
        QTest::newRow("CR LF, no line end at the end, byte order mark")
            << QByteArray("\xEF\xBB\xBFport,site,label\r\nCOM3,a.kest,Lounge\r\nCOM4,b.kest,Bar")
            << QStringList{"2|COM3|a.kest|Lounge|", "3|COM4|b.kest|Bar|"};
        // Header names match in any case, but an unknown column keeps its name as written, and the
        // extras stay in the file's order.
        QTest::newRow("columns in another order and case, unknown ones kept")
            << QByteArray("Room,Label,Site,Port,Rack\nEast,Lounge,a.kest,usb:A10K3X,R2\n")
            << QStringList{"2|usb:A10K3X|a.kest|Lounge|Room=East;Rack=R2"};
        QTest::newRow("quotes: commas, doubled quotes and a line break inside")
            << QByteArray("port,site,label,note\n"
                          "socket://192.0.2.7:4001,\"sites/a, east.kest\",\"The \"\"big\"\" "
                          "room\",\"two\nlines\"\nCOM5,b.kest,,\n")
            << QStringList{"2|socket://192.0.2.7:4001|sites/a, east.kest|The \"big\" room|"
                           "note=two\nlines",
                           "4|COM5|b.kest||note="};
        // With semicolons as separators the comma in "1,5 m" is plain text, and the quoted
        // semicolon does not split the field.
        QTest::newRow("semicolons, as spreadsheets with a decimal comma save")
            << QByteArray("port;site;label;note\r\nCOM3;a.kest;Lounge;\"1,5 m; cable\"\r\n")
            << QStringList{"2|COM3|a.kest|Lounge|note=1,5 m; cable"};
        QTest::newRow("spaces around a port and site, UTF-8 labels, blank lines skipped")
            << QByteArray("port,site,label\n\n COM3 , a.kest ,K\xC3\xBC"
                          "che\n,,\n\n")
            << QStringList{"3|COM3|a.kest|K\u00fcche|"};
    }

    void goodInventoriesAreRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, rows);
        // The folder is only the base for the site paths compared below; the test creates nothing
        // in it.
        const InventoryReading reading = ParseInventoryText(text.toStdString(), "/srv/fleet");
        QVERIFY2(reading.errors.empty(), qPrintable(Errors(reading)));
        QStringList got;
        // Each row is checked as flat text and by its path. The path is built from a u8string
        // because the site name holds UTF-8 bytes, which a plain narrow string would not be read
        // as on every platform.
        for (const InventoryRow& row : reading.rows) {
            QStringList extra;
            for (const auto& [name, value] : row.extra)
                extra << QString::fromStdString(name + "=" + value);
            // The four texts go in through one arg call, which fills their markers in a single
            // pass, so a "%1" inside a label would not be taken for a marker.
            got << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(row.line)
                       .arg(QString::fromStdString(row.port), QString::fromStdString(row.site),
                            QString::fromStdString(row.label), extra.join(';'));
            // Relative to the inventory's folder.
            QCOMPARE(row.sitePath, fs::path("/srv/fleet") /
                                       fs::path(std::u8string(row.site.begin(), row.site.end())));
        }
        QCOMPARE(got, rows);
    }

    // Every fault of every row at once, each at its line and column; no row
    // is usable then.
    void badInventoriesAreRefusedWithEveryPlace_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The complete list in order, so an error too many fails the test just as a missing one
        // does.
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("firstError");

        QTest::newRow("empty") << QByteArray(" \r\n") << QStringList{"0:0"}
                               << "fleet.csv: The file is empty; an inventory starts with a "
                                  "header row naming the columns port, site and label.";
        QTest::newRow("header only") << QByteArray("port,site,label\n") << QStringList{"0:0"}
                                     << "fleet.csv: The inventory lists no Kest: it has a "
                                        "header row and nothing else.";
        // There is no field to point at for an absent column, so the error names the header line
        // alone. The data row below adds no error of its own.
        QTest::newRow("a column missing")
            << QByteArray("port,file,label\nCOM1,a.kest,x\n") << QStringList{"1:0"}
            << "fleet.csv, line 1: The header has no column \"site\"; an inventory needs port, "
               "site and label.";
        // Port repeats port although the case differs, and the message quotes it as the file
        // spells it. Both header faults are reported, at columns 4 and 5.
        QTest::newRow("a column twice, one without a name")
            << QByteArray("port,site,label,Port,\nCOM1,a.kest,x,y,z\n") << QStringList{"1:4", "1:5"}
            << "fleet.csv, line 1, column 4: A second column named \"Port\".";
        // The byte FC is not valid UTF-8 on its own. The error gives the line but no column.
        QTest::newRow("not UTF-8") << QByteArray("port,site,label\nCOM1,a.kest,K\xFC"
                                                 "che\n")
                                   << QStringList{"2:0"}
                                   << "fleet.csv, line 2: The file is not UTF-8 text; save it "
                                      "from the spreadsheet as \"CSV UTF-8\".";
        QTest::newRow("every bad row at once")
            << QByteArray("port,site,label\n"
                          "COM1,a.kest\n"         // a field short
                          ",b.kest,x\n"           // no port
                          "COM2,,y\n"             // no site
                          "COM3,c.kest,z,extra\n" // a field too many
                          "com1,d.kest,\"q\"x\n"  // text after a quote; its port not checked
                          "COM4,e\"kest,w\n"      // a stray quote
                          "/dev/ttyUSB0,f.kest,v\n"
                          "/dev/ttyUSB0,g.kest,u\n"             // the same port again
                          "usb:A1,h.kest,t\nUSB:A1,i.kest,s\n") // the same adapter again
            << QStringList{"2:3", "3:1", "4:2", "5:4", "6:3", "7:2", "9:1", "11:1"}
            << "fleet.csv, line 2, column 3: 2 fields where the header has 3; a comma or a "
               "column is missing.";
        QTest::newRow("one field, in the count's form")
            << QByteArray("port,site,label\nCOM1\n") << QStringList{"2:2"}
            << "fleet.csv, line 2, column 2: 1 field where the header has 3; a comma or a "
               "column is missing.";
        // The later row gets the error, and its text names the line that had the port first.
        QTest::newRow("the same COM port in another case")
            << QByteArray("port,site,label\nCOM7,a.kest,x\ncom7,b.kest,y\n") << QStringList{"3:1"}
            << "fleet.csv, line 3, column 1: The port com7 is the port of line 2 too; each "
               "Kest needs a port of its own.";
        QTest::newRow("a quote that never ends")
            << QByteArray("port,site,label\nCOM1,a.kest,x\nCOM2,\"b.kest,y\nCOM3,c.kest,z\n")
            << QStringList{"3:2"}
            << "fleet.csv, line 3, column 2: The quoted field never ends: a closing quote (\") "
               "is missing.";
    }

    void badInventoriesAreRefusedWithEveryPlace()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, places);
        QFETCH(QString, firstError);
        const InventoryReading reading = ParseInventoryText(text.toStdString(), "/srv");
        // This check has to come before front() below: it leaves the test when the places differ,
        // and since each data row expects at least one place, the error list cannot be empty after
        // it.
        QVERIFY2(Places(reading) == places, qPrintable(Errors(reading)));
        QCOMPARE(QString::fromStdString(InventoryNoteText("fleet.csv", reading.errors.front())),
                 firstError);
        QVERIFY(reading.rows.empty());
    }

    // Site files are read beside the inventory, as the window reads them;
    // one bad one refuses the whole inventory, with the site file's own note.
    void siteFilesAreCheckedBesideTheInventory()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("sites"));
        const Site site = SiteFromModel(Preset(0, 1));
        QVERIFY(
            SaveSiteFile(fs::path(dir.filePath("sites/good.kest").toStdString()), site).empty());
        WriteFile(dir.filePath("sites/bad.kest"), "format = 1\nmodel = \"Kest 99\"\n");
        const QString csv = dir.filePath("fleet.csv");
        // Here site is the second column, so site faults are expected at column 2. Rows A and D
        // share one site file, which is allowed; only ports must differ.
        WriteFile(csv, "label,site,port\nA,sites/good.kest,COM1\nB,sites/bad.kest,COM2\n"
                       "C,sites/none.kest,COM3\nD,sites/good.kest,COM4\n");

        // Reading the inventory alone gives four rows without an error, although one site file is
        // bad and one is absent. Those faults appear only after CheckInventorySites, which adds
        // them to the same reading and empties its rows.
        InventoryReading reading = ReadInventoryFile(fs::path(csv.toStdString()));
        QVERIFY2(reading.errors.empty(), qPrintable(Errors(reading)));
        QCOMPARE(reading.rows.size(), std::size_t(4));
        QCOMPARE(reading.rows[0].sitePath, fs::path(dir.filePath("sites/good.kest").toStdString()));
        CheckInventorySites(reading);
        QCOMPARE(Places(reading), (QStringList{"3:2", "4:2"}));
        // Two positions are nested here: the place in the inventory first, then the site file's
        // name and its own line.
        QVERIFY2(
            Errors(reading).startsWith("fleet.csv, line 3, column 2: sites/bad.kest, line 2: "),
            qPrintable(Errors(reading)));
        QCOMPARE(QString::fromStdString(InventoryNoteText("fleet.csv", reading.errors[1])),
                 "fleet.csv, line 4, column 2: sites/none.kest: The file does not exist.");
        QVERIFY(reading.rows.empty());
    }

    // Row faults and site-file faults in one pass, in the file's order; the
    // rows read are kept for the caller's own checks.
    void onePassNamesRowAndSiteFaults()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("sites"));
        WriteFile(dir.filePath("sites/bad.kest"), "format = 1\nmodel = \"Kest 99\"\n");
        const QString csv = dir.filePath("fleet.csv");
        WriteFile(csv, "label,site,port\nA,sites/bad.kest,COM1\nB,sites/none.kest,\n"
                       "C,sites/bad.kest,COM1\n\"D,x\n");
        const InventoryReading reading = ReadInventoryWithSites(fs::path(csv.toStdString()));
        QCOMPARE(Places(reading), (QStringList{"2:2", "3:2", "3:3", "4:2", "4:3", "5:1"}));
        QCOMPARE(reading.rows.size(), std::size_t(3));
        // The two readers it joins still hold no rows beside an error.
        QVERIFY(ReadInventoryFile(fs::path(csv.toStdString())).rows.empty());
    }

    void unreadableFilesAreRefused()
    {
        QTemporaryDir dir;
        // Errors puts "fleet.csv" into the text whatever file was read, which is why none.csv is
        // not named.
        QCOMPARE(Errors(ReadInventoryFile(fs::path(dir.filePath("none.csv").toStdString()))),
                 "fleet.csv: The file does not exist.");
        QCOMPARE(Errors(ReadInventoryFile(fs::path(dir.path().toStdString()))),
                 "fleet.csv: This is a folder, not an inventory.");
        // One byte more than InventoryMaxBytes. The content is no inventory either, so the single
        // message shows that the size is refused before the text is parsed.
        WriteFile(dir.filePath("big.csv"), QByteArray(int(InventoryMaxBytes) + 1, 'x'));
        QCOMPARE(Errors(ReadInventoryFile(fs::path(dir.filePath("big.csv").toStdString()))),
                 "fleet.csv: The file is larger than 4 MB, too large for an inventory.");
    }
};

QTEST_GUILESS_MAIN(InventoryTest)
#include "tst_inventory.moc"
