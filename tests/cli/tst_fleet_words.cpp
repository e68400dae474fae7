// What send and the fleet agree on, without starting a process: how a
// target's send ends in its result, the run's status from its targets', the
// words of send's JSON as the fleet reads them, and every result and fault
// word as the report's schema and the manual name them.

#include "AdapterJson.h"
#include "ExitCodes.h"
#include "FleetConclusion.h"
#include "FleetResults.h"
#include "Outcomes.h"
#include "SendReport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace kest;
using namespace kest::fleet;

namespace {

// Hand-made send reports are turned into the JSON and progress text that send prints, and these go
// through the fleet's own readers and conclusion, so both sides meet without a process, a port or
// a server. The result, exit status and fault tables are then compared with each other and with
// the words found in the schema and manual. Those documents are read from the source tree by
// SourceFile, which gives empty bytes when a file cannot be opened. Nothing reports that at once:
// it shows as an empty set or a missing match in the test that needed the text.
QByteArray SourceFile(const char* path)
{
    QFile file(QStringLiteral(KEST_SOURCE_DIR "/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The heading is searched with a newline on both sides, so a title that merely begins another
// heading does not match. The result runs from that newline up to the next top heading, or to the
// end of the page when there is none. An unknown title gives empty bytes, and the caller's
// comparison then fails.
QByteArray ManualSection(const QByteArray& title)
{
    const QByteArray page = SourceFile("docs/man/kest-config.1.scd");
    const qsizetype start = page.indexOf("\n# " + title + "\n");
    if (start < 0)
        return {};
    // The search starts one past the newline that was found, since starting on it would find the
    // same heading again and cut the section to nothing.
    const qsizetype end = page.indexOf("\n# ", start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

// A string_view need not end in a null character, so its size is passed along instead of letting
// QString look for the end.
QString Word(std::string_view word)
{
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

// A send's JSON as send prints it.
QByteArray SendPrints(const SendReport& report)
{
    // SendJson leaves the result and the message to its caller, or has them replaced here: insert
    // overwrites a key that exists. The tests parse this text, so it has to keep the keys the
    // fleet reads.
    QJsonObject json = SendJson(report);
    json.insert(QStringLiteral("result"), report.result);
    json.insert(QStringLiteral("message"), SendMessage(report));
    return QJsonDocument(json).toJson();
}

// The byte count follows from the frame count at 23 bytes a frame: 5 frames give 115 bytes, 22
// give 506. Tests that check bytes repeat this factor, so it must change in all of them together.
// Left out, the fault and the error describe a send without a fault.
SendReport Report(const QString& result, int written, PortFault fault = PortFault::None,
                  const QString& error = {})
{
    SendReport r;
    r.result = result;
    r.written = written;
    r.bytes = qint64(written) * 23;
    r.fault = fault;
    r.error = error;
    return r;
}

// Frames are numbered from 1 and each line ends in a newline, so Progress(3) ends with the line
// for frame 3 of 22. Progress(0) is empty, like the standard error of a send that wrote nothing.
QByteArray Progress(int frames)
{
    QByteArray text;
    for (int i = 1; i <= frames; ++i)
        text += ProgressLine(i, 22).toUtf8() + '\n';
    return text;
}

// A target with its result word set and the rest at its defaults, which is enough for the status
// tests because they vary nothing else.
Target WithResult(const QString& result)
{
    Target t;
    t.result = result;
    return t;
}

} // namespace

class FleetWordsTest : public QObject {
    Q_OBJECT

private slots:
    // A row's values must follow the columns in order and type. Qt Test stores a bare literal as a
    // QString, so the JSON and standard error columns need an explicit QByteArray, even when
    // empty. The last column is the frame count, which also gives the expected bytes.
    void aSendsEndIsItsTargetsResult_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("crashed");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("stderrText");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("frames");

        const QString inUse = QStringLiteral("Could not open /dev/ttyUSB0: in use by another "
                                             "program (process 8590, python3).");
        QTest::newRow("sent") << 0 << false << false << false << SendPrints(Report("sent", 22))
                              << Progress(22) << "sent"
                              << "" << 22;
        // The expected sentence is not in the row's input: the test sets it as wouldSend, and the
        // conclusion has to take it from there for a dry run.
        QTest::newRow("a dry run") << 0 << false << false << true
                                   << SendPrints(Report("dry-run", 0)) << QByteArray() << "checked"
                                   << "Would send them." << 0;
        QTest::newRow("bad site file") << 3 << false << false << false << QByteArray()
                                       << QByteArray("site.kest, line 2: bad\n") << "bad-site-file"
                                       << "site.kest, line 2: bad" << 0;
        // This row and the next three share exit status 4 and the report's result,
        // port-not-usable. The fault alone tells them apart: three faults have a target word of
        // their own, and the fourth, Unsupported, keeps the general one.
        QTest::newRow("in use") << 4 << false << false << false
                                << SendPrints(
                                       Report("port-not-usable", 0, PortFault::AlreadyOpen, inUse))
                                << inUse.toUtf8() << "port-in-use" << inUse << 0;
        QTest::newRow("no device")
            << 4 << false << false << false
            << SendPrints(Report("port-not-usable", 0, PortFault::NotFound, "gone")) << QByteArray()
            << "no-device"
            << "gone" << 0;
        QTest::newRow("no permission")
            << 4 << false << false << false
            << SendPrints(Report("port-not-usable", 0, PortFault::Permission, "denied"))
            << QByteArray() << "no-permission"
            << "denied" << 0;
        QTest::newRow("another fault")
            << 4 << false << false << false
            << SendPrints(Report("port-not-usable", 0, PortFault::Unsupported, "refused"))
            << QByteArray() << "port-not-usable"
            << "refused" << 0;
        // The message stands between two progress lines, so taking the last line of standard error
        // would give \"frame 2 of 22\". Progress lines have to be passed over for the message, yet
        // still counted, which gives 2 frames without any JSON.
        QTest::newRow("no report: the last message")
            << 4 << false << false << false << QByteArray()
            << QByteArray("frame 1 of 22\nCould not open x: gone.\nframe 2 of 22\n")
            << "port-not-usable"
            << "Could not open x: gone." << 2;
        QTest::newRow("midway") << 5 << false << false << false
                                << SendPrints(Report("stopped-midway", 5, PortFault::Resource,
                                                     "unplugged"))
                                << Progress(5) << "stopped-midway"
                                << "unplugged" << 5;
        QTest::newRow("stopped by a signal")
            << 5 << false << false << false
            << SendPrints(Report("stopped", 7, PortFault::None, "Stopped by SIGINT."))
            << Progress(7) << "stopped"
            << "Stopped by SIGINT." << 7;
        // The report itself says stopped, but the time limit was the cause, so timedOut outranks
        // the report's word and its sentence. The count of 9 still goes into the new message.
        QTest::newRow("timed out, asked")
            << 5 << false << true << false
            << SendPrints(Report("stopped", 9, PortFault::None, "Stopped by SIGTERM."))
            << Progress(9) << "timed-out"
            << "The send did not end within the time limit and was stopped after 9 of the 22 "
               "frames."
            << 9;
        // Here both crashed and timedOut are set, and the time limit wins again. With no JSON, the
        // 4 in the message can come from the progress lines alone.
        QTest::newRow("timed out, made to")
            << 0 << true << true << false << QByteArray() << Progress(4) << "timed-out"
            << "The send did not end within the time limit and was stopped after 4 of the 22 "
               "frames."
            << 4;
        // Killed, it printed no report: its progress says what the Kest holds.
        QTest::newRow("killed") << 0 << true << false << false << QByteArray() << Progress(13)
                                << "failed"
                                << "The send ended abnormally." << 13;
        // A crash outranks the report: the JSON says sent and 22 frames, but the target counts as
        // failed. The 22 frames are kept, since the Kest may hold them.
        QTest::newRow("crashed after a report of success")
            << 0 << true << false << false << SendPrints(Report("sent", 22)) << Progress(22)
            << "failed"
            << "The send ended abnormally." << 22;
        QTest::newRow("anything else")
            << 1 << false << false << false
            << SendPrints(Report("failed", 0, PortFault::None, "odd")) << QByteArray() << "failed"
            << "odd" << 0;
        // An exit status outside the known ones, with nothing printed, must still give a word. It
        // becomes failed, with an empty message and 0 frames.
        QTest::newRow("a status send never gives")
            << 6 << false << false << false << QByteArray() << QByteArray() << "failed"
            << "" << 0;
    }
    void aSendsEndIsItsTargetsResult()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, crashed);
        QFETCH(bool, timedOut);
        QFETCH(bool, dryRun);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, stderrText);
        QFETCH(QString, result);
        QFETCH(QString, message);
        QFETCH(int, frames);
        SendEnd end;
        end.exitCode = exitCode;
        end.crashed = crashed;
        end.timedOut = timedOut;
        end.dryRun = dryRun;
        end.json = json;
        end.stderrText = stderrText;
        // The count is derived from the row's standard error, so one text feeds both the message
        // and the progress and the two cannot disagree within a row.
        end.progress = FramesInProgress(stderrText);
        end.wouldSend = QStringLiteral("Would send them.");
        const Conclusion c = Conclude(end);
        QCOMPARE(c.result, result);
        QCOMPARE(c.message, message);
        QCOMPARE(c.framesWritten, frames);
        // Bytes are compared where the JSON carries them and the send was not timed out. The
        // crashed row with a report, for example, expects 22 * 23 = 506.
        if (json.contains("bytes") && !timedOut)
            QCOMPARE(c.bytes, qint64(frames) * 23);
    }

    // Every result the conclusion gives is a target's word, with its status.
    void conclusionsAreTargetWords()
    {
        for (const ConclusionRow& row : ConclusionTable) {
            // ResultNamed gives a null pointer for a word it does not know. QVERIFY2 leaves the
            // function on failure, so the comparison below can use the pointer without another
            // check.
            const ResultMeaning* meaning = ResultNamed(row.result);
            QVERIFY2(meaning && (meaning->given & OfTargets), row.result.data());
            QCOMPARE(int(meaning->code), int(row.status));
        }
        // These words are looked up by name as well, so they stay target words whatever rows the
        // conclusion table has.
        for (const char* word : {"checked", "timed-out", "stopped", "not-started", "failed"})
            QVERIFY2(ResultNamed(word) && (ResultNamed(word)->given & OfTargets), word);
    }

    // Worst first: a Kest that may hold part of a configuration (5), then
    // the unknown (1), a bad file (3), a port (4); success only when all are.
    void theRunsStatusIsItsWorstTargets_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("status");
        QTest::newRow("none") << QStringList{} << 0;
        QTest::newRow("all sent") << QStringList{"sent", "sent"} << 0;
        QTest::newRow("a dry run") << QStringList{"checked"} << 0;
        QTest::newRow("4 alone") << QStringList{"sent", "no-device", "port-in-use"} << 4;
        QTest::newRow("3 over 4") << QStringList{"port-in-use", "bad-site-file"} << 3;
        // No plain numeric rule gives these rows: here 1 wins over 3 and 4, so the smallest
        // failing number counts, while in the next row 5 wins over 1 and 3. The order has to come
        // from a list.
        QTest::newRow("1 over 3") << QStringList{"bad-site-file", "failed", "no-permission"} << 1;
        QTest::newRow("5 over 1") << QStringList{"failed", "timed-out", "bad-site-file"} << 5;
        QTest::newRow("5 over 4") << QStringList{"port-not-usable", "stopped-midway"} << 5;
        QTest::newRow("not started") << QStringList{"sent", "not-started"} << 5;
        QTest::newRow("stopped") << QStringList{"stopped", "port-in-use"} << 5;
        // A word the program does not know counts as 1, the unknown, and so outranks the port's 4
        // instead of being passed over as success.
        QTest::newRow("an unknown word") << QStringList{"sent", "exploded", "port-in-use"} << 1;
    }
    void theRunsStatusIsItsWorstTargets()
    {
        QFETCH(QStringList, results);
        QFETCH(int, status);
        std::vector<Target> targets;
        for (const QString& result : results)
            targets.push_back(WithResult(result));
        QCOMPARE(AggregateStatus(targets), status);
        // In either order.
        std::reverse(targets.begin(), targets.end());
        // Reversing the list catches an aggregate that keeps the first or the last failure it
        // meets: {4, 3} and {3, 4} must both give 3.
        QCOMPARE(AggregateStatus(targets), status);
    }

    // --retry-failed sends again to every target that did not succeed.
    void onlySuccessIsLeftAlone()
    {
        for (const ResultMeaning& row : ResultTable) {
            if (row.given & OfTargets)
                QCOMPARE(Succeeded(Word(row.result)), row.code == Done);
        }
        // Unknown and empty words are no success, so a target without a usable result is sent to
        // again.
        QVERIFY(!Succeeded(QStringLiteral("exploded")));
        QVERIFY(!Succeeded(QString()));
    }

    // What send writes, the fleet reads back: frames, bytes, cause, fault.
    void sendsJsonReadsBack()
    {
        // Going through the whole name table means a fault added there is tested for its way back
        // as well. With 11 frames written, the bytes must read back as 253.
        for (const PortFaultName& fault : PortFaultNames) {
            const SendReport written =
                Report(QStringLiteral("stopped-midway"), 11, fault.fault, QStringLiteral("why"));
            const SendAnswer read = ReadSendJson(SendPrints(written));
            QVERIFY(read.framesKnown);
            QCOMPARE(read.framesWritten, 11);
            QCOMPARE(read.bytes, qint64(11 * 23));
            QCOMPARE(read.result, QStringLiteral("stopped-midway"));
            QCOMPARE(read.sentence, QStringLiteral("why"));
            QCOMPARE(int(read.fault), int(fault.fault));
        }
        // framesKnown keeps an unreadable answer apart from a real count of 0.
        QVERIFY(!ReadSendJson("not json").framesKnown);
        QCOMPARE(FramesInProgress(Progress(17)), 17);
        // Three whole lines and the beginning of a fourth give 4: the number is taken even where
        // the line breaks off, as it may when a send is killed while printing. The line that is no
        // progress adds nothing.
        QCOMPARE(FramesInProgress("Could not open x.\n" + Progress(3) + "frame 4 o"), 4);
        // The sentence for people is the message, the cause where there is one.
        const QJsonObject json =
            QJsonDocument::fromJson(SendPrints(Report("port-not-usable", 0, PortFault::NotFound,
                                                      QStringLiteral("Could not open x."))))
                .object();
        QCOMPARE(json["message"].toString(), QStringLiteral("Could not open x."));
        QCOMPARE(json["error"].toString(), QStringLiteral("Could not open x."));
        QCOMPARE(json["fault"].toString(), QStringLiteral("no-device"));
    }

    // One adapter shape everywhere: null where nothing is known, each unknown
    // fact null.
    void oneAdapterShape()
    {
        QVERIFY(AdapterJson({}).isNull());
        AdapterFacts facts;
        facts.serialNumber = QStringLiteral("A10K3X");
        facts.vendorId = 0x0403;
        const QJsonObject adapter = AdapterJson(facts).toObject();
        // QJsonObject gives its keys sorted, so the expected list is alphabetical. All five keys
        // are there although two facts were set; the others are null, not left out.
        QCOMPARE(adapter.keys(), (QStringList{"description", "manufacturer", "productId",
                                              "serialNumber", "vendorId"}));
        QCOMPARE(adapter["serialNumber"].toString(), QStringLiteral("A10K3X"));
        // The id is text of four hexadecimal digits with its leading zero, not the number 1027.
        QCOMPARE(adapter["vendorId"].toString(), QStringLiteral("0403"));
        QVERIFY(adapter["productId"].isNull());
        QVERIFY(adapter["description"].isNull());
        // A missing key would read as undefined, which is not equal to the null of a default
        // QJsonValue. The comparison therefore also proves that the key is there.
        QCOMPARE(QJsonDocument::fromJson(SendPrints(Report("sent", 22))).object()["adapter"],
                 QJsonValue());
    }

    // The fleet's result words are the schema's and the manual's, all of
    // them; the aggregate order is the manual's.
    void fleetWordsAreDocumented()
    {
        QSet<QString> program;
        for (const ResultMeaning& row : ResultTable) {
            if (row.given & OfTargets)
                program.insert(Word(row.result));
        }
        const QJsonObject schema =
            QJsonDocument::fromJson(SourceFile("docs/fleet-report.schema.json")).object();
        QSet<QString> schemaWords;
        // A missing step in this path gives an empty array rather than an error, so a moved or
        // unreadable schema shows as an empty set that differs from the program's.
        for (const QJsonValue& word :
             schema["$defs"]["target"]["properties"]["result"]["enum"].toArray())
            schemaWords.insert(word.toString());
        QCOMPARE(schemaWords, program);

        const QByteArray commands = ManualSection("COMMANDS");
        const qsizetype from = commands.indexOf("Results (see *JSON RESULTS*):");
        const qsizetype to = commands.indexOf("The status is", from);
        // indexOf gives -1 for a phrase it does not find. Without this check, rewording either
        // phrase in the manual would make the window below cover the wrong text.
        QVERIFY(from > 0 && to > from);
        QSet<QString> manualWords;
        // Lower-case letters and hyphens between asterisks are a result word. The reference to
        // *JSON RESULTS* in the same passage does not match, because of its capitals and space.
        const QRegularExpression word(QStringLiteral("\\*([a-z-]+)\\*"));
        for (const auto& m : word.globalMatch(QString::fromUtf8(commands.mid(from, to - from))))
            manualWords.insert(m.captured(1));
        QCOMPARE(manualWords, program);

        const QRegularExpression order(QStringLiteral("worst result in the order ([0-9, ]+)\\."));
        // simplified() turns line breaks into single spaces, so the sentence may wrap anywhere in
        // the manual and still match.
        const QRegularExpressionMatch m = order.match(QString::fromUtf8(commands).simplified());
        QVERIFY(m.hasMatch());
        QStringList expected;
        for (const ExitCode code : FleetStatusOrder) {
            // Success is left out because the manual's sentence is compared with the failing
            // statuses alone, written as numbers joined by a comma and a space.
            if (code != Done)
                expected << QString::number(int(code));
        }
        QCOMPARE(m.captured(1), expected.join(QStringLiteral(", ")));
    }

    // The fault words of send --json, each documented with its meaning.
    void faultWordsAreDocumented()
    {
        const QByteArray faults = ManualSection("PORT FAULTS");
        // An entry is a bold word alone on its line with a tab-indented text below it, so a fault
        // word mentioned inside a paragraph is not counted. Lists, not sets, are compared: the
        // order must agree and a doubled entry fails.
        const QRegularExpression row(QStringLiteral("\n\\*([a-z-]+)\\*\n\t"));
        QStringList documented;
        for (const auto& m : row.globalMatch(QString::fromUtf8(faults)))
            documented << m.captured(1);
        QStringList program;
        for (const PortFaultName& fault : PortFaultNames)
            program << QString::fromLatin1(fault.name);
        QCOMPARE(documented, program);
        // Fixed for good: scripts act on them.
        QCOMPARE(program, (QStringList{"no-device", "no-permission", "port-in-use", "write-failed",
                                       "device-gone", "settings-refused", "not-a-serial-port",
                                       "write-timed-out", "other"}));
        // The way back from word to fault must reach the same row, which fails if two different
        // faults share a word. An unknown word gives None.
        for (const PortFaultName& fault : PortFaultNames)
            QCOMPARE(int(FaultNamed(fault.name)), int(fault.fault));
        QCOMPARE(int(FaultNamed("nonsense")), int(PortFault::None));
    }
};

// The tests need no window system, so the application is a QCoreApplication. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(FleetWordsTest)
#include "tst_fleet_words.moc"
