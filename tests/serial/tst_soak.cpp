// Many sends through the real serial port: every byte arrives, and neither
// descriptors nor memory grow from the first send to the last.

#include "CMscomm1.h"
#include "ConfigurationModel.h"
#include "MapPortResolver.h"
#include "PtyPeer.h"
#include "RecordingDevice.h"
#include "SendSequence.h"
#include "ShortPause.h"
#include "WorkedExample.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <malloc.h>

using namespace kest;

namespace {

constexpr int Sends = 200;

// Keeps no record: the soak measures the program, not its fakes.
struct QuietProgress : ProgressIndicator {
    ProgressCounter counter;
    void SetPosition(int p) override { counter.SetPosition(p); }
    void Step() override { counter.Step(); }
    void Show() override {}
    void Hide() override {}
};

int OpenDescriptors()
{
    return int(QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot).size());
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

long ResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true; // its allocator keeps freed memory on purpose
#else
constexpr bool Sanitized = false;
#endif

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void manySends()
    {
        PtyPeer peer;
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = peer.Path();
        CMscomm1 port(resolver);
        peer.Reserve(Sends * SendSequence::FrameCount * int(FrameLength),
                     4 * Sends * SendSequence::FrameCount);
        RecordingLog log;
        ConfigurationModel model;
        model.InitConfigurationModel();
        QuietProgress progress;
        ShortPause pause(std::chrono::milliseconds(1)); // the pacing is proven elsewhere
        RecordingMessages messages(log);
        SendSequence sequence(model, port, progress, pause, messages);

        sequence.SendConfiguration(); // first send: lazily created state settles
        const int fds = OpenDescriptors();
        const std::size_t heap = HeapInUse();
        const long rss = ResidentKiB();
        for (int i = 1; i < Sends; ++i)
            sequence.SendConfiguration();
        const int fdsAfter = OpenDescriptors();
        const long heapGrowth = long(HeapInUse()) - long(heap);
        const long rssGrowth = ResidentKiB() - rss;

        QByteArray expected;
        for (const QByteArray& frame : StartConfigurationFrames())
            expected += frame;
        expected = expected.repeated(Sends);
        QVERIFY(peer.WaitFor(int(expected.size()), std::chrono::seconds(5)));
        QCOMPARE(peer.Received(), expected);
        QVERIFY(messages.shown.isEmpty());

        QCOMPARE(fdsAfter, fds);
        qInfo("after %d sends: heap %+ld bytes, resident %+ld KiB", Sends, heapGrowth, rssGrowth);
        // The heap is the exact measure; resident memory also counts the
        // peer's pages filling up, so it is only reported.
        if (!Sanitized)
            QVERIFY2(heapGrowth < 16 * 1024, qPrintable(QString::number(heapGrowth)));
    }
};

QTEST_GUILESS_MAIN(SoakTest)
#include "tst_soak.moc"
