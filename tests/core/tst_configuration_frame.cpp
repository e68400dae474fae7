/*
 * Pins down the bytes that the mode, input and output frame builders produce. Expected frames are
 * written as hex text, parsed into the same 23-byte type and compared as text again, so a mismatch
 * shows readable bytes. Further tests cover the selection encoding, the checksum walk and the
 * reuse of each builder's buffer. A last sweep builds each combination of its row and selection
 * ranges and checks where the frame ends.
 */
#include "ConfigurationFrame.h"
#include "SelectionEncoding.h"

#include <QTest>

#include <algorithm>

using namespace kest;

// Lets QTest carry frames as a column type; addColumn and QFETCH need the metatype.
Q_DECLARE_METATYPE(kest::ConfigurationFrame)

namespace {

ConfigurationFrame Hex(const char* text)
{
    const QByteArray bytes = QByteArray::fromHex(QByteArray(text).replace(' ', ""));
    ConfigurationFrame frame{};
    // The text must spell exactly one whole frame, because the copy below writes as many bytes as
    // were parsed.
    Q_ASSERT(bytes.size() == int(frame.size()));
    std::copy(bytes.begin(), bytes.end(), frame.begin());
    return frame;
}

QByteArray ToHex(const ConfigurationFrame& frame)
{
    return QByteArray(reinterpret_cast<const char*>(frame.data()), int(frame.size()))
        .toHex(' ')
        .toUpper();
}

} // namespace

class ConfigurationFrameTest : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data()
    {
        QTest::addColumn<ConfigurationFrame>("built");
        QTest::addColumn<ConfigurationFrame>("expected");
        // The checksum at index 21 adds each byte plus one through its own zeroed slot, subtracts
        // one and keeps 7 bits. Here the bytes sum to 699, so 699 + 22 - 1 = 720, and 720 & 0x7F =
        // 0x50.
        QTest::newRow("mode, flag 1")
            << BuildModeFrame(1)
            << Hex("F0 00 00 77 00 00 7B 05 02 01 00 02 01 00 CB 01 00 00 01 00 01 50 F7");
        QTest::newRow("mode, flag 0")
            << BuildModeFrame(0)
            << Hex("F0 00 00 77 00 00 7B 05 02 01 00 02 01 00 CB 01 00 00 00 00 01 4F F7");
        QTest::newRow("input, row 3 on input 3")
            << BuildInputFrame(0x02, 0x02)
            << Hex("F0 00 00 77 00 00 7B 05 02 01 00 02 01 00 CC 01 02 00 02 00 01 54 F7");
        // Unlike the row above, the two arguments differ, so this one shows that the selection
        // lands at index 16 and the row at index 18. Each table entry holds its own copy, so
        // reusing the builder's buffer does not alter earlier entries.
        QTest::newRow("input, row 10 on None")
            << BuildInputFrame(0x09, Unassigned)
            << Hex("F0 00 00 77 00 00 7B 05 02 01 00 02 01 00 CC 01 FF 00 09 00 01 58 F7");
        // Row names count from 1 and the bytes from 0. The row argument comes first but is stored
        // last, at index 18, after controller (16) and zone (17).
        QTest::newRow("output, row 6 on 1/6")
            << BuildOutputFrame(0x05, 0x00, 0x05)
            << Hex("F0 00 00 77 00 00 7B 05 02 01 00 02 01 00 CD 01 00 05 05 00 01 5B F7");
        QTest::newRow("output, row 4 on None/None")
            << BuildOutputFrame(0x03, Unassigned, Unassigned)
            << Hex("F0 00 00 77 00 00 7B 05 02 01 00 02 01 00 CD 01 FF FF 03 00 01 52 F7");
    }

    void workedExamples()
    {
        QFETCH(ConfigurationFrame, built);
        QFETCH(ConfigurationFrame, expected);
        QCOMPARE(ToHex(built), ToHex(expected));
    }

    void selectionEncoding()
    {
        QCOMPARE(EncodeSelection(0), Unassigned);
        QCOMPARE(Unassigned, std::uint8_t(0xFF));
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(EncodeSelection(k), std::uint8_t(k - 1));
    }

    void checksumWalksToTheFirstEndOfFrame()
    {
        // Shorter than a frame: the checksum lands before the first 0xF7.
        ConfigurationFrame frame{};
        // The non-zero filler exposes a walk that runs past the terminator, either in the sum or
        // in the byte checked at the end.
        frame.fill(0xAA);
        frame[0] = 0x01;
        frame[1] = 0x02;
        frame[2] = 0x00;
        frame[3] = EndOfFrame;
        FrameChecksum(frame);
        // (1+1) + (2+1) + (0+1) - 1 = 5
        QCOMPARE(int(frame[2]), 5);
        QCOMPARE(int(frame[4]), 0xAA);
    }

    void eachBuildOverwritesOnlyItsOwnBuffer()
    {
        const ConfigurationFrame& input = BuildInputFrame(0x04, 0x07);
        const ConfigurationFrame& output = BuildOutputFrame(0x07, 0x05, 0x07);
        const ConfigurationFrame& mode = BuildModeFrame(1);
        // These are copies, while the three names above are references that follow later builds.
        const ConfigurationFrame inputBefore = input, outputBefore = output, modeBefore = mode;

        // The builders hand out their buffer, not a copy.
        QCOMPARE(&BuildInputFrame(0x00, Unassigned), &input);
        QCOMPARE(int(input[16]), 0xFF);
        QCOMPARE(int(input[18]), 0x00);
        QCOMPARE(ToHex(output), ToHex(outputBefore));
        QCOMPARE(ToHex(mode), ToHex(modeBefore));

        // Nothing of an earlier build of the kind survives a rebuild.
        BuildInputFrame(0x04, 0x07);
        QCOMPARE(ToHex(input), ToHex(inputBefore));
        BuildOutputFrame(0x00, 0x00, 0x00);
        QCOMPARE(int(output[17]), 0x00);
        BuildModeFrame(0);
        QCOMPARE(int(mode[18]), 0x00);
        QCOMPARE(ToHex(input), ToHex(inputBefore));
    }

    // Every value a reachable configuration can encode keeps the checksum in
    // 7 bits and the first 0xF7 at the end of the frame.
    void everyReachableFrameIsDelimitedAtItsEnd()
    {
        const auto check = [](const ConfigurationFrame& f) {
            QVERIFY(f[21] <= 0x7F);
            QCOMPARE(std::find(f.begin(), f.end(), EndOfFrame) - f.begin(), 22);
        };
        // Counted so that a shortened loop cannot pass unnoticed: 2 + 108 + 504 = 614.
        int frames = 0;
        for (std::uint8_t flag : {0, 1}) {
            check(BuildModeFrame(flag));
            ++frames;
        }
        for (int row = 0; row < 12; ++row) {
            for (int input = 0; input <= 8; ++input) {
                check(BuildInputFrame(std::uint8_t(row), EncodeSelection(input)));
                ++frames;
            }
        }
        for (int row = 0; row < 8; ++row) {
            for (int controller = 0; controller <= 6; ++controller) {
                for (int zone = 0; zone <= 8; ++zone) {
                    check(BuildOutputFrame(std::uint8_t(row), EncodeSelection(controller),
                                           EncodeSelection(zone)));
                    ++frames;
                }
            }
        }
        QCOMPARE(frames, 2 + 12 * 9 + 8 * 7 * 9);
    }
};

QTEST_APPLESS_MAIN(ConfigurationFrameTest)
#include "tst_configuration_frame.moc"
