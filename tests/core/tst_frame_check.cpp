/*
 * Checks how a stream of bytes is read back into configurations. SentFrames turns a preset into
 * its 22 frames, Stream joins them, and a FrameMonitor returns one event per frame, good or bad,
 * plus events for whole and incomplete sequences. The tests damage, cut or surround the stream and
 * then compare the events with the monitor's own counters. Finish has to follow the last Feed,
 * because a frame or sequence may still be open when the bytes end.
 */
#include "ConfigurationModel.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "FrameCheck.h"
#include "Presets.h"
#include "SentFrames.h"
#include "Site.h"

#include <QTest>

using namespace kest;

namespace {

using Type = FrameMonitor::Event::Type;

// The frames are joined without separators, so the monitor has to find the borders itself. In an
// undamaged stream frame n starts at byte n * 23.
std::vector<std::uint8_t> Stream(const std::vector<FrameBytes>& frames)
{
    std::vector<std::uint8_t> bytes;
    for (const FrameBytes& f : frames)
        bytes.insert(bytes.end(), f.begin(), f.end());
    return bytes;
}

QList<Type> Types(const std::vector<FrameMonitor::Event>& events)
{
    QList<Type> types;
    for (const auto& e : events)
        types << e.type;
    return types;
}

// The events from Finish go behind those from Feed, which keeps them in the order of the stream.
std::vector<FrameMonitor::Event> FeedAll(FrameMonitor& monitor,
                                         const std::vector<std::uint8_t>& bytes)
{
    auto events = monitor.Feed(bytes);
    auto rest = monitor.Finish();
    events.insert(events.end(), rest.begin(), rest.end());
    return events;
}

} // namespace

class FrameCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever a send writes passes, and the routing comes back row for row.
    void everyPresetSendsAWholeConfiguration_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("layout");
        // The bounds come from the tables themselves, so a new model or layout is covered without
        // a change here.
        for (int m = 0; m < int(DeviceModels.size()); ++m) {
            for (int l = 0; l < int(ControllerLayouts.size()); ++l)
                QTest::addRow("%d/%d", m, l) << m << l;
        }
    }
    void everyPresetSendsAWholeConfiguration()
    {
        QFETCH(int, model);
        QFETCH(int, layout);
        ConfigurationModel m = Preset(model, layout);
        // An edited row too, and an output without controller and zone.
        m.sourceRows[2].input.Select(0);
        m.outputRows[7].controller.Select(0);
        m.outputRows[7].zone.Select(0);
        const std::vector<FrameBytes> frames = SentFrames(m);
        FrameMonitor monitor;
        // Byte by byte, as a slow line delivers them.
        std::vector<FrameMonitor::Event> events;
        // Each Feed gets a single byte, so the monitor must keep an unfinished frame from one call
        // to the next.
        for (const std::uint8_t byte : Stream(frames)) {
            auto more = monitor.Feed(std::span<const std::uint8_t>(&byte, 1));
            events.insert(events.end(), more.begin(), more.end());
        }
        // 22 frame events and one for the completed sequence, which comes after the event of its
        // last frame.
        QCOMPARE(events.size(), std::size_t(23));
        QCOMPARE(events.back().type, Type::Sequence);
        QVERIFY(monitor.AllGood());
        QCOMPARE(monitor.Sequences(), 1);
        // The expected site is taken from the edited model, so the three "None" edits have to
        // survive the way through the frames.
        const Site sent = SiteFromModel(m);
        QVERIFY(events.back().site.has_value());
        QCOMPARE(events.back().site->sourceInputs, sent.sourceInputs);
        for (int n = 0; n < OutputRowCount; ++n) {
            QCOMPARE(events.back().site->outputs[n].controller, sent.outputs[n].controller);
            QCOMPARE(events.back().site->outputs[n].zone, sent.outputs[n].zone);
        }
        QCOMPARE(events.back().frames, frames);
        QCOMPARE(events[0].text, std::string("Mode 1 (begin)"));
        // Event 0 is the mode frame, so event 3 belongs to source 3, and output 8 is event 12 + 8
        // = 20.
        QCOMPARE(events[3].text, std::string("Source 3: Input None"));
        QCOMPARE(events[20].text, std::string("Kest Output 8: Controller None, Zone None"));
        // After a whole sequence nothing may be left waiting, neither bytes nor an open
        // configuration.
        QVERIFY(monitor.Finish().empty());
    }

    // Each kind of damage is caught and named.
    void badFramesAreNamed_data()
    {
        QTest::addColumn<int>("frame"); // of the 22
        // Counted from 0, while the fault texts count from 1: a change at 3 is reported as byte 4.
        QTest::addColumn<int>("at");    // byte to change, -1 to cut the frame short
        QTest::addColumn<int>("value");
        // With true the checksum is worked out again after the change, so that it can't be the
        // fault and the check meant by the row has to find it.
        QTest::addColumn<bool>("fixChecksum");
        QTest::addColumn<QString>("fault");
        QTest::newRow("short") << 3 << -1 << 0 << false << "10 bytes where a frame has 23";
        QTest::newRow("fixed byte")
            << 3 << 3 << 0x78 << true << "byte 4 is 0x78 where every frame has 0x77";
        // The expected text stops at "0x" because the test compares only the beginning and the
        // right checksum is not spelled out here.
        QTest::newRow("checksum") << 5 << 21 << 0x01 << false
                                  << "checksum 0x01 where the bytes give 0x";
        // The checksum has seven bits: the right ones with the eighth set are wrong.
        const std::uint8_t checksum = SentFrames(Preset(Kest8, 1))[5][21];
        QTest::newRow("checksum with its high bit set")
            << 5 << 21 << (checksum | 0x80) << false
            << QString::asprintf("checksum 0x%02X where the bytes give 0x%02X", checksum | 0x80,
                                 checksum);
        QTest::newRow("first byte")
            << 0 << 0 << 0xF1 << true << "byte 1 is 0xF1 where every frame has 0xF0";
        QTest::newRow("second parameter of an input frame")
            << 2 << 17 << 0x01 << true
            << "Source 2: second parameter 0x01 where input frames have 0x00";
        QTest::newRow("command") << 1 << 14 << 0xCE << true << "unknown command 0xCE at byte 15";
        // 12 is 0x0C, the first value past the last row 0x0B. The output row below does the same
        // with 8 after 0x07.
        QTest::newRow("source row")
            << 2 << 18 << 12 << true << "source row 0x0C is out of range (0x00 … 0x0B)";
        QTest::newRow("device input")
            << 2 << 16 << 8 << true << "Source 2: device input 0x08 is out of range";
        QTest::newRow("controller")
            << 13 << 16 << 6 << true << "Kest Output 1: controller 0x06 is out of range";
        QTest::newRow("zone") << 13 << 17 << 8 << true
                              << "Kest Output 1: zone 0x08 is out of range";
        QTest::newRow("output row")
            << 13 << 18 << 8 << true << "output row 0x08 is out of range (0x00 … 0x07)";
        QTest::newRow("mode") << 0 << 18 << 2 << true << "mode 0x02 is neither 0 nor 1";
        QTest::newRow("end byte") << 6 << 22 << 0x41 << false
                                  << "byte 23 is 0x41 where every frame has 0xF7";
        // The frame at index 4 belongs to source 4. Row byte 5 turns it into a valid frame for
        // source 6, so only its place in the sequence gives it away.
        QTest::newRow("out of order")
            << 4 << 18 << 5 << true << "Source 6: Input 4 where the sequence has Source 4";
    }
    void badFramesAreNamed()
    {
        QFETCH(int, frame);
        QFETCH(int, at);
        QFETCH(int, value);
        QFETCH(bool, fixChecksum);
        QFETCH(QString, fault);
        std::vector<FrameBytes> frames = SentFrames(Preset(Kest8, 1));
        FrameBytes& bad = frames[std::size_t(frame)];
        if (at < 0) {
            // Taking 13 of the 23 bytes from the front leaves 10, end byte included but without
            // the frame start.
            bad.erase(bad.begin(), bad.begin() + 13);
        } else {
            bad[std::size_t(at)] = std::uint8_t(value);
            if (fixChecksum) {
                // FrameChecksum works on the fixed-size ConfigurationFrame, so the frame is copied
                // over, its old checksum cleared, and only the new byte 21 taken back. The copy
                // fits because this branch has not changed the length.
                ConfigurationFrame f;
                std::copy(bad.begin(), bad.end(), f.begin());
                f[21] = 0;
                FrameChecksum(f);
                bad[21] = f[21];
            }
        }
        FrameMonitor monitor;
        const auto events = FeedAll(monitor, Stream(frames));
        const auto badEvent = std::find_if(events.begin(), events.end(),
                                           [](const auto& e) { return e.type == Type::BadFrame; });
        QVERIFY(badEvent != events.end());
        QVERIFY2(QString::fromStdString(badEvent->text).startsWith(fault), badEvent->text.c_str());
        // Frame numbers in events count from 1, so the frame at index 3 is reported as number 4.
        QCOMPARE(badEvent->number, frame + 1);
        QCOMPARE(monitor.BadFrames(), 1);
        // One bad frame is enough to spoil the configuration: it counts as incomplete, and none as
        // whole.
        QCOMPARE(monitor.Sequences(), 0);
        QCOMPARE(monitor.IncompleteSequences(), 1);
        QVERIFY(!monitor.AllGood());
    }

    // Without its end byte a frame has no checksum to check either: the
    // fixed bytes alone refuse it.
    // A frame's length in the count's form.
    void shortFramesCountTheirBytes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("fault");
        QTest::newRow("one") << 1 << "1 byte where a frame has 23";
        QTest::newRow("two") << 2 << "2 bytes where a frame has 23";
        QTest::newRow("one too many") << 24 << "24 bytes where a frame has 23";
    }
    void shortFramesCountTheirBytes()
    {
        QFETCH(int, length);
        QFETCH(QString, fault);
        // The bytes are no valid frame in content either. The expected text speaks only of the
        // length, so the length has to be checked before any single byte.
        const std::vector<std::uint8_t> bytes(std::size_t(length), 0xF0);
        const FrameCheckResult check = CheckFrame(bytes);
        QVERIFY(!check.reading);
        QCOMPARE(QString::fromStdString(check.fault), fault);
    }

    void lastFrameWithoutItsEndByte()
    {
        std::vector<FrameBytes> frames = SentFrames(Preset(Kest8, 1));
        // Still 23 bytes long, so the length is right and the fault has to come from the last
        // byte. Nothing follows it in the stream that could close the frame.
        frames.back() = {0xF0, 0x00, 0x00, 0x77, 0x00, 0x00, 0x7B, 0x05, 0x02, 0x01, 0x00, 0x02,
                         0x01, 0x00, 0xCB, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00};
        FrameMonitor monitor;
        const auto events = FeedAll(monitor, Stream(frames));
        QCOMPARE(monitor.Sequences(), 0);
        QCOMPARE(monitor.BadFrames(), 1);
        QCOMPARE(monitor.IncompleteSequences(), 1);
        // The 21 good frames before it give events 0 to 20.
        QCOMPARE(events.at(21).type, Type::BadFrame);
        QCOMPARE(events.at(21).text, std::string("byte 23 is 0x00 where every frame has 0xF7"));
    }

    // The monitor comes in late, a send stops midway, garbage on the line:
    // each is one incomplete sequence, and a whole one after it still counts.
    void sequencesAroundFaults()
    {
        const std::vector<FrameBytes> frames = SentFrames(Preset(Kest4, 2));
        std::vector<std::uint8_t> bytes;
        const std::vector<std::uint8_t> all = Stream(frames);
        // Skips the mode frame and sources 1 to 9, so the first event is source 10, which arrives
        // with no configuration open.
        bytes.insert(bytes.end(), all.begin() + 10 * 23, all.end());  // late
        // Stops after the mode frame and sources 1 to 4. The opening mode frame of the whole send
        // that follows has to end this configuration as incomplete and start a new one.
        bytes.insert(bytes.end(), all.begin(), all.begin() + 5 * 23); // stopped
        bytes.insert(bytes.end(), all.begin(), all.end());            // whole
        bytes.insert(bytes.end(), 5000, std::uint8_t(0x41));          // garbage
        FrameMonitor monitor;
        const auto events = FeedAll(monitor, bytes);
        QCOMPARE(monitor.Sequences(), 1);
        // The late and the stopped send. The garbage comes after a completed sequence, so it opens
        // nothing that could be incomplete.
        QCOMPARE(monitor.IncompleteSequences(), 2);
        QCOMPARE(monitor.BadFrames(), 2); // the garbage, cut at the longest a frame may wait
        const QList<Type> types = Types(events);
        QCOMPARE(types.count(Type::Sequence), 1);
        QCOMPARE(types.count(Type::Incomplete), 2);
        QCOMPARE(events.front().text,
                 std::string("Source 10: Input None (outside a configuration)"));
    }

    // Whatever the line carried before, a whole configuration after it is
    // decoded, its frames byte for byte as sent.
    void noiseNeverSwallowsTheNextConfiguration_data()
    {
        QTest::addColumn<QByteArray>("noise");
        QByteArray random(100 * 1024, Qt::Uninitialized);
        // A fixed start value gives the same noise in each run, so a failure can be repeated. The
        // top byte of the state is used because the low bits of such a generator repeat after
        // short periods.
        std::uint32_t state = 12345;
        for (char& byte : random) {
            state = state * 1103515245u + 12345u;
            byte = char(state >> 24);
        }
        // Makes sure that the noise holds both start and end bytes, without which it would not
        // test false frame borders.
        QVERIFY(random.contains('\xF7') && random.contains('\xF0'));
        // The noise thus ends in neither a start nor an end byte, and the real first frame follows
        // directly on a piece of noise.
        random.back() = 0x41;
        QTest::newRow("100 KiB random") << random;
        // 102407 bytes are 4452 times 23 and 11 more, so a reader that only counted off 23 bytes
        // at a time would miss the start of the real frame.
        QTest::newRow("noise without an end byte") << QByteArray(100 * 1024 + 7, 'A');
        const FrameBytes mode = SentFrames(Preset(Kest8, 1)).front();
        QTest::newRow("a frame cut short")
            << QByteArray(reinterpret_cast<const char*>(mode.data()), 10);
        // Puts two start bytes in a row, where the second one begins the real frame.
        QTest::newRow("a lone frame start") << QByteArray("\xF0", 1);
    }
    void noiseNeverSwallowsTheNextConfiguration()
    {
        QFETCH(QByteArray, noise);
        const std::vector<FrameBytes> frames = SentFrames(Preset(Kest4, 3));
        std::vector<std::uint8_t> bytes(noise.begin(), noise.end());
        const std::vector<std::uint8_t> all = Stream(frames);
        bytes.insert(bytes.end(), all.begin(), all.end());
        FrameMonitor monitor;
        const auto events = FeedAll(monitor, bytes);
        QCOMPARE(monitor.Sequences(), 1);
        QVERIFY(monitor.BadFrames() > 0);
        const auto whole = std::find_if(events.begin(), events.end(),
                                        [](const auto& e) { return e.type == Type::Sequence; });
        QVERIFY(whole != events.end());
        QCOMPARE(whole->frames, frames);
        QCOMPARE(FramesFingerprint(whole->frames), FramesFingerprint(frames));
        // Fed in pieces as a line delivers it, the stream reads the same.
        FrameMonitor pieces;
        std::vector<FrameMonitor::Event> again;
        // 997 is 43 times 23 and 8 more, so the cuts fall at shifting places within the frames.
        // The last piece is shorter, and min keeps subspan from reaching past the end.
        for (std::size_t at = 0; at < bytes.size(); at += 997) {
            const auto more = pieces.Feed(std::span<const std::uint8_t>(bytes).subspan(
                at, std::min<std::size_t>(997, bytes.size() - at)));
            again.insert(again.end(), more.begin(), more.end());
        }
        const auto rest = pieces.Finish();
        again.insert(again.end(), rest.begin(), rest.end());
        // The same kinds of events in the same order, however the bytes were split.
        QCOMPARE(Types(again), Types(events));
        QCOMPARE(pieces.BadFrames(), monitor.BadFrames());
    }
};

QTEST_APPLESS_MAIN(FrameCheckTest)
#include "tst_frame_check.moc"
