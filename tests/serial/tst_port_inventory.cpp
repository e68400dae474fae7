#include "MapPortResolver.h"
#include "PortInventory.h"
#include "PtyPeer.h"

#include <QProcess>
#include <QTest>

using namespace kest;

namespace {

// Facts a test gives, as the system's list would.
class FactsResolver : public MapPortResolver {
public:
    QMap<QString, AdapterFacts> adapters;
    AdapterFacts AdapterOf(const QString& device) const override { return adapters.value(device); }
};

} // namespace

class PortInventoryTest : public QObject {
    Q_OBJECT

private slots:
    // The window's tooltip and `ports` say the same: the number, the device,
    // the adapter, and another program's hold as it is now.
    void factsAndHolds()
    {
        PtyPeer adapter, held;
        FactsResolver ports;
        ports.devices[1] = adapter.Path();
        ports.devices[3] = held.Path();
        AdapterFacts ftdi;
        ftdi.description = "FT232R USB UART";
        ftdi.manufacturer = "FTDI";
        ftdi.serialNumber = "A10K3X";
        ftdi.vendorId = 0x0403;
        ftdi.productId = 0x6001;
        ports.adapters[adapter.Path()] = ftdi;

        QProcess holder;
        holder.start(QCoreApplication::applicationDirPath() + "/port_holder",
                     {"flock", held.Path()}); // an exclusive open shows only to an open
        QVERIFY(holder.waitForReadyRead(60000));
        QCOMPARE(holder.readLine().trimmed(), "holding");

        const QList<PortFacts> inventory = PortInventory(ports);
        QCOMPARE(inventory.size(), 2);
        QCOMPARE(inventory[0].number, 1);
        QVERIFY(!inventory[0].hold);
        QVERIFY(inventory[1].hold.has_value());
        const QString text = PortInventoryText(inventory, 4);
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], "Serial ports on this computer now:");
        QCOMPARE(lines[1], "COM1 is " + adapter.Path() +
                               " (FT232R USB UART, FTDI, serial A10K3X, USB 0403:6001)");
        QCOMPARE(lines[2], "COM2: no device");
        QVERIFY2(lines[3].startsWith("COM3 is " + held.Path() + ", in use by another program"),
                 qPrintable(lines[3]));
        QCOMPARE(lines[4], "COM4: no device");

        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(60000));
    }

    // The holder as far as it is known: a lock file in the way names no
    // process, and the tooltip never says "process 0".
    void holderAsFarAsKnown_data()
    {
        QTest::addColumn<long long>("pid");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        QTest::newRow("process")
            << 4711LL << ""
            << "COM2 is /dev/ttyUSB0, in use by another program (process 4711)";
        QTest::newRow("lock file in the way") << 0LL << "is empty"
                                              << "COM2 is /dev/ttyUSB0, in use by another program";
        QTest::newRow("holder not told") << 0LL << ""
                                         << "COM2 is /dev/ttyUSB0, in use by another program";
    }
    void holderAsFarAsKnown()
    {
        QFETCH(long long, pid);
        QFETCH(QString, reason);
        QFETCH(QString, text);
        PortFacts facts;
        facts.number = 2;
        facts.device = "/dev/ttyUSB0";
        facts.hold = PortHold{pid, pid > 0 ? "picocom" : "",
                              reason.isEmpty() ? QString() : "/run/lock/LCK..ttyUSB0", reason};
        QCOMPARE(PortFactsText(facts), text);
    }

    void adapterTextLeavesOutWhatIsNotKnown()
    {
        AdapterFacts facts;
        QCOMPARE(AdapterText(facts), QString());
        facts.description = "USB Serial";
        facts.manufacturer = "USB Serial"; // some drivers give the one text twice
        facts.vendorId = 0x1a86;
        QCOMPARE(AdapterText(facts), "USB Serial"); // no product id: no pair
        facts.productId = 0x7523;
        QCOMPARE(AdapterText(facts), "USB Serial, USB 1a86:7523");
    }
};

QTEST_GUILESS_MAIN(PortInventoryTest)
#include "tst_port_inventory.moc"
