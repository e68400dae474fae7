#include "ConfigurationModel.h"
#include "RecordingDevice.h"
#include "SendSequence.h"
#include "StopRequest.h"
#include "WorkedExample.h"

#include <QTest>

using namespace kest;

namespace {

struct Rig {
    RecordingLog log;
    ConfigurationModel model;
    RecordingPort port{log};
    RecordingProgress progress{log};
    FakeClockPause pause{log};
    RecordingMessages messages{log};
    SendSequence sequence{model, port, progress, pause, messages};

    Rig() { model.InitConfigurationModel(); }

    void Apply(int deviceModel, int layout)
    {
        model.modelList.Select(deviceModel);
        model.controllerConfigurationList.Select(layout);
        model.ApplyControllerLayout();
    }

    // Offset 16, 17 of the frame for a row; inputs are frames 2 … 13, outputs 14 … 21.
    int Byte(int frameNumber, int offset) const
    {
        return static_cast<unsigned char>(log.writes.at(frameNumber - 1).at(offset));
    }
};

QStringList FrameEvents(int frame)
{
    return {"open", "write", "wait 100", "close", QString("step %1").arg(frame % 22)};
}

} // namespace

class SendSequenceTest : public QObject {
    Q_OBJECT

private slots:
    void startConfigurationWritesTheWorkedExample()
    {
        Rig rig;
        rig.sequence.SendConfiguration();

        QCOMPARE(rig.log.writes, StartConfigurationFrames());
        QStringList expected;
        for (int frame = 1; frame <= 22; ++frame)
            expected << FrameEvents(frame);
        QCOMPARE(rig.log.events, expected);
        QCOMPARE(rig.log.clockMs, 22 * 100);
        QCOMPARE(rig.progress.counter.Position(), 0);
        QVERIFY(!rig.progress.visible);
        QVERIFY(rig.messages.shown.isEmpty());
        QVERIFY(!rig.port.isOpen);

        // The same configuration again gives the same frames.
        rig.sequence.SendConfiguration();
        QCOMPARE(rig.log.writes.mid(22), StartConfigurationFrames());
    }

    void rowsAreSentAsTheyStand_data()
    {
        QTest::addColumn<int>("deviceModel");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("offset16");
        QTest::addColumn<int>("offset17");
        // Kest-4 leaves outputs 5 … 8 disabled with their selections; still sent.
        QTest::newRow("Kest-4, output 5 disabled") << 0 << 1 << 18 << 0x00 << 0x04;
        QTest::newRow("Kest-4, source 5 on None") << 0 << 1 << 6 << 0xFF << 0x00;
        // Stand-Alone disables every row; all 20 are sent anyway.
        QTest::newRow("Stand-Alone, source 8") << 1 << 4 << 9 << 0x07 << 0x00;
        QTest::newRow("Stand-Alone, output 8") << 1 << 4 << 21 << 0x00 << 0x07;
        // A 6-zone configuration puts outputs 7 and 8 on controller 2, zones 1 and 2.
        QTest::newRow("6 zones, output 7") << 1 << 3 << 20 << 0x01 << 0x00;
        QTest::newRow("6 zones, output 8") << 1 << 3 << 21 << 0x01 << 0x01;
    }

    void rowsAreSentAsTheyStand()
    {
        QFETCH(int, deviceModel);
        QFETCH(int, layout);
        QFETCH(int, frame);
        QFETCH(int, offset16);
        QFETCH(int, offset17);
        Rig rig;
        rig.Apply(deviceModel, layout);
        rig.sequence.SendConfiguration();
        QCOMPARE(rig.log.writes.size(), 22);
        QCOMPARE(rig.Byte(frame, 16), offset16);
        QCOMPARE(rig.Byte(frame, 17), offset17);
    }

    void usersPicksAreSent()
    {
        Rig rig;
        rig.Apply(0, 1);
        rig.model.sourceRows[0].input.Select(8); // input 8, though a Kest-4
        rig.model.outputRows[2].controller.Select(0);
        rig.model.outputRows[2].zone.Select(0);
        rig.model.outputRows[5].controller.Select(1); // same pair as row 1
        rig.model.outputRows[5].zone.Select(1);
        rig.sequence.SendConfiguration();
        QCOMPARE(rig.Byte(2, 16), 0x07);
        QCOMPARE(rig.Byte(16, 16), 0xFF);
        QCOMPARE(rig.Byte(16, 17), 0xFF);
        QCOMPARE(rig.Byte(19, 16), 0x00);
        QCOMPARE(rig.Byte(19, 17), 0x00);
        QCOMPARE(rig.log.writes.at(15).at(21), char(0x51)); // 0x51 + 0xFF + 0xFF + 0x02, low 7 bits
    }

    void noPortSelected()
    {
        Rig rig;
        rig.model.portList.Select(-1);
        rig.sequence.SendConfiguration();
        QCOMPARE(rig.messages.shown, QStringList{"Please select a com port"});
        QCOMPARE(rig.log.events, QStringList{"message"});
        QVERIFY(rig.progress.visible);
        QCOMPARE(rig.progress.counter.Position(), 0);
    }

    // A port that opens without error but reads closed: every frame is skipped
    // without a write, wait or close, and the send ends with a report instead
    // of silence.
    void portThatNeverOpens()
    {
        Rig rig;
        rig.port.opens = false;
        rig.sequence.SendConfiguration();
        QCOMPARE(rig.port.openRequests, 22);
        QCOMPARE(rig.port.writeRequests, 0);
        QCOMPARE(rig.pause.waits, 0);
        QVERIFY(!rig.log.events.contains("close"));
        QCOMPARE(rig.progress.steps, 22);
        QVERIFY(!rig.progress.visible);
        QCOMPARE(rig.messages.shown.size(), 1);
        const QString text = rig.messages.shown.first();
        QVERIFY2(text.contains("not sent") && text.contains("COM1") &&
                     text.contains("22 of the 22 frames"),
                 qPrintable(text));
    }

    void portThatOpensOnlySometimesReportsTheSkippedFrames()
    {
        Rig rig;
        struct Flaky : RecordingPort {
            using RecordingPort::RecordingPort;
            void SetPortOpen(bool open) override
            {
                opens = openRequests % 4 != 2; // requests 3, 7, 11, … fail
                RecordingPort::SetPortOpen(open);
            }
        } flaky{rig.log};
        SendSequence sequence(rig.model, flaky, rig.progress, rig.pause, rig.messages);
        sequence.SendConfiguration();
        QCOMPARE(flaky.writeRequests, 17);
        QCOMPARE(sequence.FramesWritten(), 17);
        QCOMPARE(sequence.BytesWritten(), 17 * static_cast<long long>(FrameLength));
        QCOMPARE(rig.messages.shown.size(), 1);
        QVERIFY2(rig.messages.shown.first().contains("5 of the 22 frames"),
                 qPrintable(rig.messages.shown.first()));
    }

    // An error of any of the port's four operations ends the send at that
    // frame, reaches the caller (the window shows it) and leaves the port
    // closed.
    void errorsEndTheSendAtTheFailingFrame_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("frame");
        QTest::newRow("open of frame 1") << "open" << 1;
        QTest::newRow("open of frame 9") << "open" << 9;
        QTest::newRow("is-open of frame 1") << "is-open" << 1;
        QTest::newRow("is-open of frame 14") << "is-open" << 14;
        QTest::newRow("write of frame 5") << "write" << 5;
        QTest::newRow("write of frame 22") << "write" << 22;
        QTest::newRow("close of frame 1") << "close" << 1;
        QTest::newRow("close of frame 22") << "close" << 22;
    }

    void errorsEndTheSendAtTheFailingFrame()
    {
        QFETCH(QString, operation);
        QFETCH(int, frame);
        Rig rig;
        int& failAt = operation == "open"      ? rig.port.failOpenAt
                      : operation == "is-open" ? rig.port.failIsOpenAt
                      : operation == "write"   ? rig.port.failWriteAt
                                               : rig.port.failCloseAt;
        failAt = frame; // each operation is asked once per frame until the failure
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, rig.sequence.SendConfiguration());

        // A frame counts as received once its write went through.
        const int framesWritten = operation == "close" ? frame : frame - 1;
        QCOMPARE(rig.log.writes, StartConfigurationFrames().mid(0, framesWritten));
        QCOMPARE(rig.sequence.FramesWritten(), framesWritten);
        QCOMPARE(rig.sequence.BytesWritten(), framesWritten * static_cast<long long>(FrameLength));
        QCOMPARE(rig.port.openRequests, frame); // no open after the failure
        QCOMPARE(rig.progress.counter.Position(), frame - 1);
        QVERIFY(rig.progress.visible);
        QVERIFY(!rig.port.isOpen);
        QCOMPARE(rig.log.events.last(), operation == "open" ? "open" : "close");
        QVERIFY(rig.messages.shown.isEmpty());
        const QString note = QString::fromStdWString(rig.sequence.StoppedMidwayNote());
        const QString expected =
            framesWritten == 0 || framesWritten == 22
                ? QString()
                : QString("The Kest received %1 of the 22 frames: send the whole "
                          "configuration again to leave it in a known state.")
                      .arg(framesWritten);
        QCOMPARE(note, expected);
    }

    // A write that failed after its bytes were handed over may have reached
    // the device: the note never counts fewer frames than it may hold, and
    // names the one in doubt.
    void anUnconfirmedFrameIsNamed_data()
    {
        QTest::addColumn<int>("frame"); // whose write fails
        QTest::addColumn<bool>("mayHaveArrived");
        QTest::addColumn<bool>("earlierInDoubt");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("unconfirmed");
        QTest::addColumn<QString>("note");
        const QString again = ": send the whole configuration again to leave it in a known state.";
        QTest::newRow("the 1st")
            << 1 << true << false << 0 << 1
            << "The Kest received 0 or 1 of the 22 frames (no frame confirmed; "
               "the 1st may have arrived)" +
                   again;
        QTest::newRow("the 2nd") << 2 << true << false << 1 << 1
                                 << "The Kest received 1 or 2 of the 22 frames (1 frame confirmed; "
                                    "the 2nd may have arrived)" +
                                        again;
        QTest::newRow("the 3rd")
            << 3 << true << false << 2 << 1
            << "The Kest received 2 or 3 of the 22 frames (2 frames confirmed; "
               "the 3rd may have arrived)" +
                   again;
        QTest::newRow("the 12th") << 12 << true << false << 11 << 1
                                  << "The Kest received 11 or 12 of the 22 frames (11 frames "
                                     "confirmed; the 12th may have arrived)" +
                                         again;
        QTest::newRow("the 22nd") << 22 << true << false << 21 << 1
                                  << "The Kest received 21 or 22 of the 22 frames (21 frames "
                                     "confirmed; the 22nd may have arrived)" +
                                         again;
        QTest::newRow("the one before, in doubt")
            << 5 << false << true << 3 << 1
            << "The Kest received 3 or 4 of the 22 frames (3 frames confirmed; the 4th may have "
               "arrived)" +
                   again;
        QTest::newRow("none in doubt")
            << 5 << false << false << 4 << 0 << "The Kest received 4 of the 22 frames" + again;
    }

    void anUnconfirmedFrameIsNamed()
    {
        QFETCH(int, frame);
        QFETCH(bool, mayHaveArrived);
        QFETCH(bool, earlierInDoubt);
        QFETCH(int, written);
        QFETCH(int, unconfirmed);
        QFETCH(QString, note);
        Rig rig;
        rig.port.failWriteAt = frame;
        rig.port.failedWriteMayHaveArrived = mayHaveArrived;
        rig.port.failedWriteEarlierInDoubt = earlierInDoubt;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, rig.sequence.SendConfiguration());
        QCOMPARE(rig.sequence.FramesWritten(), written);
        QCOMPARE(rig.sequence.FramesUnconfirmed(), unconfirmed);
        QCOMPARE(rig.sequence.BytesWritten(), written * static_cast<long long>(FrameLength));
        QCOMPARE(QString::fromStdWString(rig.sequence.StoppedMidwayNote()), note);
    }

    // A stop asked for while a frame is on its way ends the send after that
    // frame's close, before the next open: the port is closed, every frame
    // the device has is whole, and the note says how many it has.
    void aStopEndsTheSendAfterTheFrameItAskedDuring_data()
    {
        QTest::addColumn<int>("askedDuring"); // the frame being sent when the stop came; 0: before
        QTest::newRow("before the first") << 0;
        QTest::newRow("during the first") << 1;
        QTest::newRow("during the ninth") << 9;
        QTest::newRow("during the last") << 22;
    }
    void aStopEndsTheSendAfterTheFrameItAskedDuring()
    {
        QFETCH(int, askedDuring);
        // Asked once per frame, before its open; the stop comes in the pause of
        // the frame askedDuring, so the ask before the next frame sees it.
        struct StopAfter : StopRequest {
            const RecordingLog& log;
            int frames;
            StopAfter(const RecordingLog& l, int n) : log(l), frames(n) {}
            bool Requested() const override { return int(log.writes.size()) >= frames; }
        };
        Rig rig;
        const StopAfter stop(rig.log, askedDuring);
        rig.sequence.StopWhen(&stop);
        if (askedDuring == 22) {
            rig.sequence.SendConfiguration(); // nothing left to stop
            QCOMPARE(rig.log.writes.size(), 22);
            return;
        }
        QVERIFY_THROWS_EXCEPTION(SendStopped, rig.sequence.SendConfiguration());
        QCOMPARE(rig.log.writes, StartConfigurationFrames().mid(0, askedDuring));
        QCOMPARE(rig.port.openRequests, askedDuring);
        QCOMPARE(rig.port.closeRequests, askedDuring);
        QVERIFY(!rig.port.isOpen);
        if (askedDuring > 0)
            QCOMPARE(rig.log.events.mid(rig.log.events.size() - 5), FrameEvents(askedDuring));
        const QString note = QString::fromStdWString(rig.sequence.StoppedMidwayNote());
        QCOMPARE(note, askedDuring == 0 ? QString()
                                        : QString("The Kest received %1 of the 22 frames: send the "
                                                  "whole configuration again to leave it in a "
                                                  "known state.")
                                              .arg(askedDuring));
    }
};

QTEST_APPLESS_MAIN(SendSequenceTest)
#include "tst_send_sequence.moc"
