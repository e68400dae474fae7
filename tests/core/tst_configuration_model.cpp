/*
 * Runs the configuration model without a window and compares its lists with the state expected
 * after each kind of change. The tests of the whole model first fill it with
 * InitConfigurationModel, because Select can only hit entries that exist, then change model and
 * layout through Pick. Coupling is a separate step: Select on a row does not pull its partner list
 * along, so the tests call CouplePairsFromZone or CouplePairsFromController themselves. The lists
 * in the rows hold "None" at index 0, so index n means number n there, while the model, layout and
 * port lists simply count from 0.
 */
#include "ConfigurationModel.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "Names.h"
#include "NumberEntries.h"
#include "SelectionEncoding.h"
#include "SendSequence.h"
#include "SentFrames.h"

#include <QTest>

using namespace kest;

namespace {

// Converted to QString so that QCOMPARE can set the entries against a QStringList and print where
// they differ.
QStringList Entries(const SelectionList& list)
{
    QStringList out;
    for (const std::wstring& e : list.Entries())
        out << QString::fromStdWString(e);
    return out;
}

ConfigurationModel StartedModel()
{
    ConfigurationModel model;
    model.InitConfigurationModel();
    return model;
}

// Counts what a view of the list would be told.
struct CountingObserver : SelectionListObserver {
    // One counter per callback, so a test can tell which kind of notice came and how often.
    int entries = 0, selections = 0, enabled = 0;
    void EntriesChanged() override { ++entries; }
    void SelectionChanged() override { ++selections; }
    void EnabledChanged() override { ++enabled; }
};

// Both selections are made before the single apply, so the rows are worked out for the final pair.
// The arguments are list positions: Pick(m, 1, 3) takes the second model and the fourth layout, "6
// Sources, 6 Zones".
void Pick(ConfigurationModel& model, int modelIndex, int layoutIndex)
{
    model.modelList.Select(modelIndex);
    model.controllerConfigurationList.Select(layoutIndex);
    model.ApplyControllerLayout();
}

} // namespace

class ConfigurationModelTest : public QObject {
    Q_OBJECT

private slots:
    void selectionListKeepsOrderAndSelection()
    {
        SelectionList list;
        QCOMPARE(list.Selection(), -1);
        QVERIFY(list.Enabled());
        // Appended out of alphabetical order: a list that sorted its entries would give a, b, c.
        for (const wchar_t* e : {L"b", L"a", L"c"})
            list.Append(e);
        QCOMPARE(Entries(list), QStringList({"b", "a", "c"}));

        list.Select(2);
        QCOMPARE(list.Selection(), 2);
        list.SetEnabled(false);
        QCOMPARE(list.Selection(), 2); // disabled keeps and reports it
        // With three entries the valid indices are 0 to 2, so 3 is the first one past the end.
        // Select(1) before each try makes sure that the -1 comes from this index and not from the
        // round before.
        for (int outOfRange : {3, -1, -7, 100}) {
            list.Select(1);
            list.Select(outOfRange);
            QCOMPARE(list.Selection(), -1);
        }
        // The loop left no selection, so a valid one is needed here for Clear to have something to
        // reset.
        list.Select(0);
        list.Clear();
        QCOMPARE(list.Count(), 0);
        QCOMPARE(list.Selection(), -1);
    }

    void selectionListTellsItsObserverEveryChange()
    {
        SelectionList list;
        CountingObserver seen;
        list.SetObserver(&seen);
        list.Append(L"x");
        list.Append(L"y");
        list.Select(1);
        list.Select(5);
        list.SetEnabled(false);
        list.Clear();
        // The two appends and the Clear.
        QCOMPARE(seen.entries, 3);
        // Select(1), and Select(5), which drops the selection to -1. Clear adds no third notice
        // here, as nothing is selected any more by then.
        QCOMPARE(seen.selections, 2);
        QCOMPARE(seen.enabled, 1);
    }

    void startState()
    {
        const ConfigurationModel model = StartedModel();
        QCOMPARE(Entries(model.modelList), QStringList({"Kest-4", "Kest-8"}));
        QCOMPARE(model.modelList.Selection(), 1);
        QStringList ports;
        for (int i = 1; i <= 12; ++i)
            ports << QString("COM%1").arg(i);
        QCOMPARE(Entries(model.portList), ports);
        QCOMPARE(model.portList.Selection(), 0);
        QCOMPARE(Entries(model.controllerConfigurationList),
                 QStringList({"12 Sources, 8 Zones", "8 Sources, 8 Zones",
                              "7 Sources, 6 Zones (Halden)", "6 Sources, 6 Zones", "Stand-Alone"}));
        QCOMPARE(model.controllerConfigurationList.Selection(), 1);
        // Row n starts on input n as far as the eight inputs reach: row 8 has index 8, row 9 has
        // index 0 and is disabled. The disabled rows still offer the full set of entries.
        for (int n = 1; n <= 12; ++n) {
            const SelectionList& input = model.sourceRows[n - 1].input;
            QCOMPARE(Entries(input), NumberEntries(8));
            QCOMPARE(input.Selection(), n <= 8 ? n : 0);
            QCOMPARE(input.Enabled(), n <= 8);
        }
        // The outputs all start on controller 1 with the zone counting up, so row 5 reads 1/5.
        for (int n = 1; n <= 8; ++n) {
            const OutputRow& row = model.outputRows[n - 1];
            QCOMPARE(Entries(row.controller), NumberEntries(6));
            QCOMPARE(Entries(row.zone), NumberEntries(8));
            QCOMPARE(row.controller.Selection(), 1);
            QCOMPARE(row.zone.Selection(), n);
            QVERIFY(row.controller.Enabled());
            QVERIFY(row.zone.Enabled());
        }
        for (const SelectionList* list :
             {&model.portList, &model.modelList, &model.controllerConfigurationList})
            QVERIFY(list->Enabled());
    }

    // The final state of every pair of device model and controller configuration.
    void finalState_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("lastSourceOnInput"); // rows 1 … this on input n, rest "None"
        QTest::addColumn<int>("sourcesEnabled");    // rows 1 … this enabled
        QTest::addColumn<int>("zones");             // 8: row n on 1/n; 6: rows 7, 8 on 2/1, 2/2
        QTest::addColumn<int>("outputsEnabled");    // rows 1 … this enabled

        QTest::newRow("Kest-4, 12 Sources") << 0 << 0 << 4 << 12 << 8 << 4;
        QTest::newRow("Kest-4, 8 Sources") << 0 << 1 << 4 << 8 << 8 << 4;
        // Which sources have an input follows the device model, which ones are enabled follows the
        // layout. Here rows 1 to 4 are on inputs 1 to 4, rows 5 to 7 are enabled but on "None",
        // and rows 8 to 12 are disabled. Outputs 7 and 8 move to controller 2, because controller
        // 1 ends at zone 6, yet only outputs 1 to 4 are enabled.
        QTest::newRow("Kest-4, Halden") << 0 << 2 << 4 << 7 << 6 << 4;
        QTest::newRow("Kest-4, 6 Sources") << 0 << 3 << 4 << 6 << 6 << 4;
        // Stand-alone disables all rows and puts eight sources on inputs even for the model with
        // four, hence 8 and not 4 in the third column.
        QTest::newRow("Kest-4, Stand-Alone") << 0 << 4 << 8 << 0 << 8 << 0;
        QTest::newRow("Kest-8, 12 Sources") << 1 << 0 << 8 << 12 << 8 << 8;
        QTest::newRow("Kest-8, 8 Sources") << 1 << 1 << 8 << 8 << 8 << 8;
        QTest::newRow("Kest-8, Halden") << 1 << 2 << 8 << 7 << 6 << 8;
        QTest::newRow("Kest-8, 6 Sources") << 1 << 3 << 8 << 6 << 6 << 8;
        QTest::newRow("Kest-8, Stand-Alone") << 1 << 4 << 8 << 0 << 8 << 0;
    }

    void finalState()
    {
        QFETCH(int, model);
        QFETCH(int, layout);
        QFETCH(int, lastSourceOnInput);
        QFETCH(int, sourcesEnabled);
        QFETCH(int, zones);
        QFETCH(int, outputsEnabled);

        // Start from a different pair with edits everywhere, so nothing can
        // be left over by accident.
        ConfigurationModel m = StartedModel();
        // 1 - model swaps 0 and 1, and adding 2 modulo 5 can't return the same layout: layout 0
        // starts from 2, layout 4 from 1.
        Pick(m, 1 - model, (layout + 2) % 5);
        for (SourceRow& row : m.sourceRows)
            row.input.Select(3);
        // Controller 6 and zone "None" occur in no expected final state, so an output row that the
        // second Pick skipped would show up.
        for (OutputRow& row : m.outputRows) {
            row.controller.Select(6);
            row.zone.Select(0);
        }
        Pick(m, model, layout);

        for (int n = 1; n <= 12; ++n) {
            const SelectionList& input = m.sourceRows[n - 1].input;
            QCOMPARE(input.Selection(), n <= lastSourceOnInput ? n : 0);
            QCOMPARE(input.Enabled(), n <= sourcesEnabled);
            QCOMPARE(Entries(input), NumberEntries(8));
        }
        for (int n = 1; n <= 8; ++n) {
            const OutputRow& row = m.outputRows[n - 1];
            // With 6 zones, row 7 becomes 2/1 and row 8 becomes 2/2. With 8 zones no row lies
            // beyond, and n goes straight through.
            const bool beyond = n > zones;
            QCOMPARE(row.controller.Selection(), beyond ? 2 : 1);
            QCOMPARE(row.zone.Selection(), beyond ? n - zones : n);
            QCOMPARE(row.controller.Enabled(), n <= outputsEnabled);
            QCOMPARE(row.zone.Enabled(), n <= outputsEnabled);
            QCOMPARE(Entries(row.controller), NumberEntries(6));
            QCOMPARE(Entries(row.zone), NumberEntries(zones));
        }
        QCOMPARE(m.modelList.Selection(), model);
        QCOMPARE(m.controllerConfigurationList.Selection(), layout);
        QCOMPARE(m.portList.Selection(), 0);
    }

    // Any edit goes when the model or configuration changes, also when the
    // counts stay the same or the pair returns to where it was.
    void anyEditIsUndoneByApplyingALayout_data()
    {
        QTest::addColumn<int>("fromLayout");
        QTest::addColumn<int>("toLayout");
        QTest::addColumn<int>("toModel");
        QTest::newRow("same pair again") << 1 << 1 << 1;
        QTest::newRow("8 Sources to Stand-Alone") << 1 << 4 << 1;
        // Both layouts have 6 zones, so the zone entries come out equal. An apply that skipped its
        // work on equal counts would keep the edits.
        QTest::newRow("6 Sources to Halden") << 3 << 2 << 1;
        // The test starts on model 1 for each row, so toModel 0 makes this the one case that
        // changes the model.
        QTest::newRow("model only") << 0 << 0 << 0;
    }

    void anyEditIsUndoneByApplyingALayout()
    {
        QFETCH(int, fromLayout);
        QFETCH(int, toLayout);
        QFETCH(int, toModel);
        // The expected state comes from a second model that is taken to the same pair without
        // edits, so this test needs no table of numbers.
        ConfigurationModel fresh = StartedModel();
        Pick(fresh, toModel, toLayout);

        ConfigurationModel m = StartedModel();
        Pick(m, 1, fromLayout);
        // The edits cover the first and the last source row, and a controller and a zone on two
        // different output rows.
        m.sourceRows[0].input.Select(7);
        m.sourceRows[11].input.Select(2);
        m.outputRows[2].controller.Select(5);
        m.outputRows[7].zone.Select(0);
        Pick(m, toModel, toLayout);

        for (int n = 0; n < 12; ++n)
            QCOMPARE(m.sourceRows[n].input.Selection(), fresh.sourceRows[n].input.Selection());
        for (int n = 0; n < 8; ++n) {
            QCOMPARE(m.outputRows[n].controller.Selection(),
                     fresh.outputRows[n].controller.Selection());
            QCOMPARE(m.outputRows[n].zone.Selection(), fresh.outputRows[n].zone.Selection());
        }
    }

    void zoneListsAreRebuiltOnEveryApply()
    {
        ConfigurationModel m = StartedModel();
        CountingObserver seen;
        m.outputRows[4].zone.SetObserver(&seen);
        m.ApplyControllerLayout(); // same pair: still rebuilt
        // The entries are the same before and after this apply, so only the notices can prove that
        // the list was filled again.
        QVERIFY(seen.entries > 0);
        // seen is declared after m and so destroyed before it. Detaching keeps the list from
        // holding a pointer to a dead observer.
        m.outputRows[4].zone.SetObserver(nullptr);

        // Down to 6 zones and back up to 8, so that a list which only grew or only shrank would
        // fail.
        Pick(m, 1, 3);
        for (const OutputRow& row : m.outputRows)
            QCOMPARE(Entries(row.zone), NumberEntries(6));
        Pick(m, 1, 0);
        for (const OutputRow& row : m.outputRows)
            QCOMPARE(Entries(row.zone), NumberEntries(8));
    }

    // "None" in a zone pairs the row's controller to "None", and the other
    // way round; both passes sweep all rows and never set anything else.
    void coupling_data()
    {
        QTest::addColumn<bool>("fromZone");
        QTest::addColumn<int>("row");
        for (int row = 0; row < 8; ++row) {
            QTest::addRow("zone None, row %d", row + 1) << true << row;
            QTest::addRow("controller None, row %d", row + 1) << false << row;
        }
    }

    void coupling()
    {
        QFETCH(bool, fromZone);
        QFETCH(int, row);
        ConfigurationModel m = StartedModel();
        // One row in the opposite half-state too: the pass must not touch it,
        // as it would if the coupling set off the opposite coupling.
        const int other = (row + 3) % 8;
        // Adding 3 modulo 8 can't give the same row again: row index 6 is paired with bystander 1.
        OutputRow& target = m.outputRows[row];
        OutputRow& bystander = m.outputRows[other];
        // The pass from the zones looks for zones on "None". The bystander has its controller on
        // "None" but a zone number, so it must stay that way. The other branch is the mirror
        // image.
        if (fromZone) {
            bystander.controller.Select(0); // zone stays 1 + other
            target.zone.Select(0);
            m.CouplePairsFromZone();
        } else {
            bystander.zone.Select(0);
            target.controller.Select(0);
            m.CouplePairsFromController();
        }
        QCOMPARE(target.controller.Selection(), 0);
        QCOMPARE(target.zone.Selection(), 0);
        QCOMPARE(bystander.controller.Selection(), fromZone ? 0 : 1);
        QCOMPARE(bystander.zone.Selection(), fromZone ? other + 1 : 0);
        for (int n = 0; n < 8; ++n) {
            if (n == row || n == other)
                continue;
            QCOMPARE(m.outputRows[n].controller.Selection(), 1);
            QCOMPARE(m.outputRows[n].zone.Selection(), n + 1);
        }
    }

    void couplingNeverSetsAnythingButNone()
    {
        ConfigurationModel m = StartedModel();
        m.outputRows[1].zone.Select(0); // zone "None", controller still 1
        m.outputRows[1].controller.Select(4);
        m.CouplePairsFromController(); // controller not "None": row left alone
        QCOMPARE(m.outputRows[1].zone.Selection(), 0);
        QCOMPARE(m.outputRows[1].controller.Selection(), 4);
        // Next change of any zone list sets it back to "None".
        m.outputRows[6].zone.Select(3);
        // The pass looks at the zones of all rows, not just the changed one. Row 2 still has its
        // zone on "None" from before, so its controller 4 goes now, while row 7 stays at 1/3.
        m.CouplePairsFromZone();
        QCOMPARE(m.outputRows[1].controller.Selection(), 0);
        QCOMPARE(m.outputRows[6].controller.Selection(), 1);
        QCOMPARE(m.outputRows[6].zone.Selection(), 3);

        // A list without a selection is left alone.
        m.outputRows[3].zone.Select(-1);
        m.outputRows[3].controller.Select(2);
        // -1 means that no entry is selected, which is not the same as "None" at index 0. A pass
        // that tested for anything below 1 would clear controller 2 here.
        m.CouplePairsFromZone();
        QCOMPARE(m.outputRows[3].controller.Selection(), 2);
    }

    // A further model is one row of the models' table: the list offers it,
    // its rows are the ones in use, and the send carries them.
    void aFurtherModelIsOneRowOfTheTable_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("usedSources");
        QTest::addColumn<int>("usedOutputs");
        QTest::newRow("12 sources, 8 zones") << 0 << 6 << 6;
        QTest::newRow("7 sources, 6 zones") << 2 << 6 << 6;
        // The third model has 6 inputs, yet 8 sources are expected, since stand-alone goes by the
        // largest model in the table.
        QTest::newRow("stand-alone: the widest model's sources") << 4 << 8 << 0;
    }

    void aFurtherModelIsOneRowOfTheTable()
    {
        QFETCH(int, layout);
        QFETCH(int, usedSources);
        QFETCH(int, usedOutputs);
        static constexpr std::array<DeviceModel, 3> Models = {{
            {L"Kest-4", "Kest-4", 4, 4},
            {L"Kest-8", "Kest-8", 8, 8},
            {L"Kest-6", "Kest-6", 6, 6},
        }};
        ConfigurationModel m;
        // The table must be in place before InitConfigurationModel, which fills the model list
        // from it.
        m.models = Models;
        m.InitConfigurationModel();
        QCOMPARE(Entries(m.modelList), QStringList({"Kest-4", "Kest-8", "Kest-6"}));
        QCOMPARE(m.modelList.Selection(), DefaultModel);
        Pick(m, 2, layout);

        const ControllerLayout& pair = ControllerLayouts[std::size_t(layout)];
        for (int n = 1; n <= SourceRowCount; ++n) {
            const SelectionList& input = m.sourceRows[std::size_t(n - 1)].input;
            QCOMPARE(input.Selection(), n <= usedSources ? n : 0);
            // Enabling goes by the layout alone: with 7 sources on the third model, row 7 is
            // enabled although its input is "None", because the model ends at 6.
            QCOMPARE(input.Enabled(), !pair.standAlone && n <= pair.sourceCount);
        }
        for (int n = 1; n <= OutputRowCount; ++n) {
            const OutputRow& row = m.outputRows[std::size_t(n - 1)];
            QCOMPARE(row.controller.Enabled(), n <= usedOutputs);
            QCOMPARE(row.zone.Enabled(), n <= usedOutputs);
        }

        // A mode frame, one frame per row in table order, a mode frame.
        const std::vector<FrameBytes> frames = SentFrames(m);
        // One mode frame, 12 source frames, 8 output frames and one mode frame make 22. The first
        // mode frame carries 1 and the last one 0.
        QCOMPARE(int(frames.size()), SendSequence::FrameCount);
        QCOMPARE(int(frames.front()[RowOffset]), 1);
        QCOMPARE(int(frames.back()[RowOffset]), 0);
        for (int n = 1; n <= SourceRowCount; ++n) {
            // Frame 0 is the opening mode frame, so source row n sits at index n, while the row
            // byte inside it counts from 0: row 1 is frame 1 with row byte 0. Disabled rows are
            // sent as well.
            const FrameBytes& frame = frames[std::size_t(n)];
            QCOMPARE(frame[CommandOffset], InputCommand);
            QCOMPARE(int(frame[RowOffset]), n - 1);
            QCOMPARE(frame[FirstParameterOffset], EncodeSelection(n <= usedSources ? n : 0));
        }
        for (int n = 1; n <= OutputRowCount; ++n) {
            // Output row 1 follows the 12 source frames, at index 13.
            const FrameBytes& frame = frames[std::size_t(SourceRowCount + n)];
            QCOMPARE(frame[CommandOffset], OutputCommand);
            QCOMPARE(int(frame[RowOffset]), n - 1);
        }
    }

    void invariantsHoldAfterEveryOperation()
    {
        ConfigurationModel m = StartedModel();
        // QVERIFY and QCOMPARE return from the lambda only, so after a failed check the test is
        // marked as failed but goes on with the next step.
        const auto check = [&m] {
            for (const SelectionList* l :
                 {&m.portList, &m.modelList, &m.controllerConfigurationList})
                QVERIFY(l->Selection() >= 0);
            for (const SourceRow& r : m.sourceRows)
                QVERIFY(r.input.Selection() >= 0);
            for (const OutputRow& r : m.outputRows) {
                QVERIFY(r.controller.Selection() >= 0);
                QVERIFY(r.zone.Selection() >= 0);
                QCOMPARE(Entries(r.controller), NumberEntries(6));
                // The zone entries depend on the layout and not on the row, so row 1 can serve as
                // the yardstick for the others.
                QCOMPARE(r.zone.Entries(), m.outputRows[0].zone.Entries());
            }
        };
        check();
        for (int model = 0; model < 2; ++model) {
            for (int layout = 0; layout < 5; ++layout) {
                // Going from layout 1 to 2 shrinks the zone lists from 8 numbers to 6. An old
                // selection of 8 would be out of range there and read -1, so the apply has to
                // select anew after filling the list.
                Pick(m, model, layout);
                check();
                // layout serves as a row index here, just to vary the rows: 0 to 4 for the zone
                // edit and 7 down to 3 for the controller edit, two different rows in each round.
                m.outputRows[layout].zone.Select(0);
                m.CouplePairsFromZone();
                check();
                m.outputRows[7 - layout].controller.Select(0);
                m.CouplePairsFromController();
                check();
            }
        }
    }
};

// No application object is created, so nothing in these tests may depend on one.
QTEST_APPLESS_MAIN(ConfigurationModelTest)
#include "tst_configuration_model.moc"
