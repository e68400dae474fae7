/*
 * Checks that a ConfigurationModel, the Site taken from it, the frames sent for it and the texts
 * describing it agree with each other. Most tests begin with StartModel, change something, and
 * compare the result of SentFrames, the yardstick for whether two configurations are the same to
 * the device. A model becomes a Site through SiteFromModel and goes back through ApplySite.
 * Routing tables and difference lines are made from Sites alone. One test installs a text lookup
 * shared by the whole program and has to remove it before its first check.
 */
#include "ConfigurationModel.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "Presets.h"
#include "RoutingTable.h"
#include "SentFrames.h"
#include "Site.h"
#include "SiteDiff.h"
#include "Text.h"
#include "Text.h"
#include "WorkedExample.h"

#include <QRegularExpression>
#include <QTest>

#include <map>

using namespace kest;

namespace {

// Converts the frames to the type StartConfigurationFrames returns, so that QCOMPARE can compare
// the two lists. The size is passed along because frames contain zero bytes, at which a plain C
// string would end.
QList<QByteArray> AsBytes(const std::vector<FrameBytes>& frames)
{
    QList<QByteArray> out;
    for (const FrameBytes& frame : frames)
        out << QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()));
    return out;
}

// Returns a new model on each call, so edits made in one test or to one copy cannot reach another.
ConfigurationModel StartModel()
{
    ConfigurationModel model;
    model.InitConfigurationModel();
    return model;
}

// The state of the rows that frames do not show: a disabled row is sent like an enabled one, so
// equal frames do not prove equal flags.
struct RowFlags {
    std::vector<bool> enabled;
    // How many choices each list offers, in the same row order as enabled.
    std::vector<int> counts;
    friend bool operator==(const RowFlags&, const RowFlags&) = default;
};

// Source rows come first, then controller and zone of each output row. The order is fixed, so two
// results can be compared entry by entry.
RowFlags FlagsOf(const ConfigurationModel& model)
{
    RowFlags flags;
    for (const SourceRow& row : model.sourceRows) {
        flags.enabled.push_back(row.input.Enabled());
        flags.counts.push_back(row.input.Count());
    }
    for (const OutputRow& row : model.outputRows) {
        flags.enabled.push_back(row.controller.Enabled());
        flags.enabled.push_back(row.zone.Enabled());
        flags.counts.push_back(row.controller.Count());
        flags.counts.push_back(row.zone.Count());
    }
    return flags;
}

using SiteEdit = void (*)(Site&);

} // namespace

// Test data columns store their values through Qt's meta type system, which does not know this
// function pointer type by itself. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SiteEdit)

class SiteTest : public QObject {
    Q_OBJECT

private slots:
    void sentFramesAreWhatASendWrites()
    {
        QCOMPARE(AsBytes(SentFrames(StartModel())), StartConfigurationFrames());

        // The window may have no port chosen; the frames do not depend on it.
        ConfigurationModel model = StartModel();
        // A selection of -1 means no port is chosen, the case in which a real send stops with a
        // message.
        model.portList.Select(-1);
        QCOMPARE(AsBytes(SentFrames(model)), StartConfigurationFrames());
        // Collecting the frames must not choose a port on the model behind the user's back.
        QCOMPARE(model.portList.Selection(), -1);
    }

    // Every pair, with and without user edits, comes back through a fresh
    // model with the same frames and the model's own enabled flags.
    void applySiteRestoresEveryPair_data() { AddEveryPresetRow(); }

    void applySiteRestoresEveryPair()
    {
        // These names and types must match the columns that AddEveryPresetRow adds, or the fetch
        // fails at run time.
        QFETCH(int, deviceModel);
        QFETCH(int, layout);
        QFETCH(bool, edited);
        ConfigurationModel model = Preset(deviceModel, layout);
        // Taken before the edits, because the flags expected after ApplySite are those the layout
        // gives, whatever the user picked.
        const RowFlags layoutFlags = FlagsOf(model);
        if (edited) {
            // The picks cover an input switched to None, an input chosen by hand, a pair on
            // another controller and a pair set wholly to None.
            model.sourceRows[0].input.Select(0);
            model.sourceRows[2].input.Select(8);
            model.outputRows[1].controller.Select(6);
            model.outputRows[1].zone.Select(1);
            model.outputRows[3].controller.Select(0);
            model.outputRows[3].zone.Select(0);
        }
        const auto before = SentFrames(model);
        const Site site = SiteFromModel(model);

        ConfigurationModel fresh = StartModel();
        // The fresh model stands at the start configuration, so for other pairs ApplySite has to
        // switch model and layout as well as the picks.
        ApplySite(site, fresh);
        QCOMPARE(AsBytes(SentFrames(fresh)), AsBytes(before));
        QVERIFY(FlagsOf(fresh) == layoutFlags);
        // The way back is checked too: reading the restored model gives an equal Site, so nothing
        // SiteFromModel reads is lost on the way.
        QVERIFY(SiteFromModel(fresh) == site);

        // An empty model is filled first.
        ConfigurationModel empty;
        // InitConfigurationModel was not called on this model, so its lists are filled by
        // ApplySite or not at all.
        ApplySite(site, empty);
        QCOMPARE(AsBytes(SentFrames(empty)), AsBytes(before));
    }

    void applySiteDiscardsEarlierPicks()
    {
        ConfigurationModel model = StartModel();
        // Saved before the model is changed, as the state to return to.
        const Site start = SiteFromModel(model);
        // The two selections alone do not change the rows; ApplyControllerLayout does that from
        // both, so it comes last.
        model.modelList.Select(Kest4);
        model.controllerConfigurationList.Select(2);
        model.ApplyControllerLayout();
        model.outputRows[0].zone.Select(5);
        ApplySite(start, model);
        QCOMPARE(AsBytes(SentFrames(model)), StartConfigurationFrames());
        // Nine choices are None and zones 1 to 8. List lengths and enabled flags left over from
        // the other layout would not show in the frames, so they are checked separately.
        QCOMPARE(model.outputRows[0].zone.Count(), 9);
        QVERIFY(model.outputRows[7].zone.Enabled());
    }

    void fingerprintFollowsEveryByte()
    {
        const auto frames = SentFrames(StartModel());
        const std::string print = FramesFingerprint(frames);
        // Two groups of four upper-case hex digits, 32 bits in all.
        QVERIFY(QRegularExpression("^[0-9A-F]{4}-[0-9A-F]{4}$")
                    .match(QString::fromStdString(print))
                    .hasMatch());
        // FNV-1a of the start configuration: sheets printed by earlier builds
        // must stay comparable.
        QCOMPARE(print, std::string("3547-CFF1"));

        // Samples the first, a middle and the last of the 22 frames, and in each the first byte,
        // byte 16, where the routing starts, and the last byte. Each of the nine cases flips one
        // bit in a new copy, so changes do not add up.
        for (std::size_t f : {std::size_t(0), std::size_t(9), std::size_t(21)}) {
            for (std::size_t b : {std::size_t(0), std::size_t(16), frames[f].size() - 1}) {
                auto changed = frames;
                changed[f][b] ^= 0x01;
                QVERIFY2(FramesFingerprint(changed) != print,
                         qPrintable(QString("frame %1 byte %2").arg(f).arg(b)));
            }
        }
        // Swaps the frames of sources 1 and 2. The bytes stay the same and only their order
        // differs, which a plain sum over them would miss.
        auto swapped = frames;
        std::swap(swapped[1], swapped[2]);
        QVERIFY(FramesFingerprint(swapped) != print);
    }

    void routingTableReadsLikeTheWindow()
    {
        ConfigurationModel model = StartModel();
        model.outputRows[2].controller.Select(0);
        model.outputRows[2].zone.Select(0);
        Site site = SiteFromModel(model);
        site.name = "Halden Lodge";
        // Rows are indexed from 0 but named from 1, so this labels Source 2. The keys of
        // zoneLabels are controller and zone numbers as shown, from 1.
        site.sourceLabels[1] = "TV";
        site.outputLabels[0] = "Bar";
        site.zoneLabels[{1, 1}] = "Lounge"; // row 1 has a label of its own
        // Output 2 has no label of its own and takes this one from its zone, while output 1 keeps
        // "Bar" over the zone's "Lounge".
        site.zoneLabels[{1, 2}] = "Kitchen";

        const RoutingTable table = RoutingTableOf(site);
        QCOMPARE(table.sources.size(), std::size_t(12));
        QCOMPARE(table.outputs.size(), std::size_t(8));

        struct Expected {
            // Refers into table, which must therefore outlive the cases.
            const RoutingLine& line;
            const char *row, *routing, *label;
        };
        const Expected cases[] = {
            {table.sources[0], "Source 1", "Input 1", ""},
            {table.sources[1], "Source 2", "Input 2", "TV"},
            {table.sources[8], "Source 9", "None", ""},
            {table.outputs[0], "Kest Output 1", "Controller 1, Zone 1", "Bar"},
            {table.outputs[1], "Kest Output 2", "Controller 1, Zone 2", "Kitchen"},
            {table.outputs[2], "Kest Output 3", "None", ""},
            {table.outputs[7], "Kest Output 8", "Controller 1, Zone 8", ""},
        };
        for (const Expected& e : cases) {
            QCOMPARE(e.line.row, std::string(e.row));
            QCOMPARE(e.line.routing, std::string(e.routing));
            QCOMPARE(e.line.label, std::string(e.label));
        }

        // A half-set pair (only a file or a later edit makes one) shows both halves.
        site.outputs[4] = {2, 0};
        QCOMPARE(RoutingTableOf(site).outputs[4].routing, std::string("Controller 2, Zone None"));
    }

    // The sheet and the terminal show the rows in the reader's language; the
    // words scripts read stay as they are, whatever the language.
    void routingWordsShownAndStored()
    {
        // Stands in for a translation catalogue. A text without an entry comes back in English, so
        // a missing translation never leaves a gap.
        kest::SetTextLookup([](const char*, const char* english, const char*, int) {
            const std::map<std::string, std::string> german{
                {"Source %1", "Quelle %1"},
                {"Kest Output %1", "Kest-Ausgang %1"},
                {"Input %1", "Eingang %1"},
                {"None", "keine"},
                {"Controller %1, Zone %2", "Controller %1, Zone %2"}};
            const auto found = german.find(english);
            return found == german.end() ? std::string(english) : found->second;
        });
        Site site = SiteFromModel(StartModel());
        site.sourceInputs[8] = 0;
        site.outputs[4] = {2, 0};
        const RoutingTable shown = RoutingTableOf(site, RoutingWords::Shown);
        // Built while the German lookup is still active; otherwise it would not show that stored
        // words ignore the language. Stored is what a call without a second argument gives.
        const RoutingTable stored = RoutingTableOf(site);
        // Removed before the first comparison, because a failed QCOMPARE returns at once and would
        // leave German texts to the tests that follow.
        kest::SetTextLookup(nullptr);
        QCOMPARE(shown.sources[0].row, std::string("Quelle 1"));
        QCOMPARE(shown.sources[0].routing, std::string("Eingang 1"));
        QCOMPARE(shown.sources[8].routing, std::string("keine"));
        QCOMPARE(shown.outputs[4].row, std::string("Kest-Ausgang 5"));
        // The pattern for the pair and the word for None are looked up separately, so the
        // translated word appears inside the pattern.
        QCOMPARE(shown.outputs[4].routing, std::string("Controller 2, Zone keine"));
        QCOMPARE(stored.sources[0].row, std::string("Source 1"));
        QCOMPARE(stored.sources[8].routing, std::string("None"));
        QCOMPARE(stored.outputs[4].row, std::string("Kest Output 5"));
        QCOMPARE(stored.outputs[4].routing, std::string("Controller 2, Zone None"));
        // Without a catalogue the shown words are the stored ones.
        const RoutingTable english = RoutingTableOf(site, RoutingWords::Shown);
        for (std::size_t i = 0; i < english.outputs.size(); ++i) {
            QCOMPARE(english.outputs[i].row, stored.outputs[i].row);
            QCOMPARE(english.outputs[i].routing, stored.outputs[i].routing);
        }
    }

    // What changed, by the rows' names, from the start preset to the edit.
    void differencesAreNamedByTheirRows_data()
    {
        QTest::addColumn<SiteEdit>("edit");
        QTest::addColumn<QStringList>("lines");
        // Whether the edit leaves the bytes sent unchanged, as names and labels do.
        QTest::addColumn<bool>("sameFrames");
        QTest::addColumn<bool>("allLines"); // else only the first ones are checked

        QTest::newRow("nothing") << SiteEdit([](Site&) {}) << QStringList{} << true << true;
        // Index 2 is Source 3 and index 5 is Output 6. A pair is written out in full on both
        // sides, even when one half of it stays the same.
        QTest::newRow("a source's input and an output's pair")
            << SiteEdit([](Site& s) {
                   s.sourceInputs[2] = 8;
                   s.outputs[5] = {2, 0};
               })
            << QStringList{"Source 3: input 3 \u2192 8",
                           "Kest Output 6: controller 1 zone 6 \u2192 controller 2 zone None"}
            << false << true;
        QTest::newRow("a source switched off")
            << SiteEdit([](Site& s) { s.sourceInputs[0] = 0; })
            << QStringList{"Source 1: input 1 \u2192 None"} << false << true;
        // Unassigned reads "None" on either side, as the window names it.
        QTest::newRow("a source switched on and an output's pair set")
            << SiteEdit([](Site& s) {
                   s.sourceInputs[8] = 3;
                   s.outputs[6] = {0, 0};
               })
            << QStringList{"Source 9: input None \u2192 3",
                           "Kest Output 7: controller 1 zone 7 \u2192 controller None zone None"}
            << false << true;
        // The lines follow a fixed order: site name, source labels, output labels, zone labels.
        QTest::newRow("labels and the name only")
            << SiteEdit([](Site& s) {
                   s.name = "Halden Lodge";
                   s.sourceLabels[0] = "TV";
                   s.outputLabels[7] = "Bar";
                   s.zoneLabels[{1, 2}] = "K\u00fcche";
               })
            << QStringList{"Site name: none \u2192 \"Halden Lodge\"",
                           "Source 1 label: none \u2192 \"TV\"",
                           "Kest Output 8 label: none \u2192 \"Bar\"",
                           "Zone label of controller 1 zone 2: none \u2192 \"K\u00fcche\""}
            << true << true;
        // Replaces the whole Site, so lines about single rows may follow the two given here;
        // allLines is false to leave those open.
        QTest::newRow("model and configuration")
            << SiteEdit([](Site& s) { s = SiteFromModel(Preset(Kest4, 2)); })
            << QStringList{"Kest Model: Kest-8 \u2192 Kest-4",
                           "Controller Configuration: 8 Sources, 8 Zones \u2192 7 Sources, 6 Zones "
                           "(Halden)"}
            << false << false;
    }

    void differencesAreNamedByTheirRows()
    {
        QFETCH(SiteEdit, edit);
        QFETCH(QStringList, lines);
        QFETCH(bool, sameFrames);
        QFETCH(bool, allLines);
        const Site before = SiteFromModel(StartModel());
        Site after = before;
        edit(after);
        QStringList got;
        for (const std::string& line : SiteDifferences(before, after))
            got << QString::fromStdString(line);
        // Sites are not compared for sameFrames directly. Each is applied to a model of its own,
        // so the answer rests on the bytes a send would write.
        ConfigurationModel a = StartModel(), b = StartModel();
        ApplySite(before, a);
        ApplySite(after, b);
        QVERIFY2((SentFrames(a) == SentFrames(b)) == sameFrames, qPrintable(got.join("\n")));
        QCOMPARE(allLines ? got : got.mid(0, lines.size()), lines);
        // And back: the same lines with the sides swapped.
        QStringList back;
        for (const std::string& line : SiteDifferences(after, before))
            back << QString::fromStdString(line);
        // Must hold before the loop, which uses one index for both lists.
        QCOMPARE(back.size(), got.size());
        // The first group keeps what stands before both values, including the word "input", which
        // is written once. "Source 3: input 3 → 8" splits into "Source 3: input ", "3" and "8", so
        // the line expected the other way is "Source 3: input 8 → 3".
        const QRegularExpression sides(QStringLiteral("^(.*: (?:input )?)(.*) \u2192 (.*)$"));
        for (int i = 0; i < got.size(); ++i) {
            const QRegularExpressionMatch m = sides.match(got[i]);
            QVERIFY2(m.hasMatch(), qPrintable(got[i]));
            QCOMPARE(back[i], m.captured(1) + m.captured(3) + " \u2192 " + m.captured(2));
        }
    }
};

QTEST_GUILESS_MAIN(SiteTest)
#include "tst_site.moc"
