#include "CMscomm1.h"
#include "PortMessages.h"
#include "SerialPortError.h"

#include <QTest>

using namespace kest;

// What users read when a port fails, on every system.
class PortMessagesTest : public QObject {
    Q_OBJECT

private slots:
    // One full stop, whatever the system's text ends with.
    void systemTextsEndInOneFullStop_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("with a full stop") << "Access denied.";
        QTest::newRow("with a full stop and a line break") << "Access denied.\r\n";
        QTest::newRow("without") << "Access denied";
    }

    void systemTextsEndInOneFullStop()
    {
        QFETCH(QString, cause);
        QCOMPARE(PortErrorText("COM3", "COM3", "write to", PortFault::Write, cause),
                 "Could not write to COM3: Access denied.");
    }

#ifdef Q_OS_WIN
    // The system's own open refuses a port it does not have; its text comes
    // through whole, in one sentence, with the advice for a missing device.
    void missingPortGivesTheSystemsReason()
    {
        CMscomm1 port;
        port.SetCommPort(250);
        try {
            port.SetPortOpen(true);
            QFAIL("COM250 opened");
        } catch (const SerialPortError& e) {
            const QString text = e.text();
            const QString start = "Could not open COM250: ";
            const QString advice = ". The device may have been unplugged: check the cable, "
                                   "plug it in again, choose its port and send again.";
            QVERIFY2(text.startsWith(start) && text.endsWith(advice), qPrintable(text));
            const QString reason =
                text.mid(start.size(), text.size() - start.size() - advice.size());
            QVERIFY2(!reason.isEmpty() && !reason.endsWith('.') && !reason.contains('\n') &&
                         !reason.contains('\r'),
                     qPrintable(text));
        }
        QVERIFY(!port.GetPortOpen());
    }
#endif
};

QTEST_GUILESS_MAIN(PortMessagesTest)
#include "tst_port_messages.moc"
