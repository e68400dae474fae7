// Sends through the main window on the system's own ports, as a user does:
// COM1 must be a device that takes one whole configuration and then no more
// data (under Wine, a pseudo-terminal that the host checks), and COM2 must
// not exist.
#include "AnsweredPaints.h"
#include "CKestConfigurationToolDlg.h"
#include "ControlIds.h"
#include "UiDriver.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace kest;

class WindowsSendTest : public QObject {
    Q_OBJECT

private slots:
    void sendOnTheSystemsPorts()
    {
        CKestConfigurationToolDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* send = dialog.findChild<QPushButton*>(QStringLiteral("control%1").arg(ids::Send));
        auto* ports = dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(ids::ComPort));
        auto* progress = dialog.findChild<QProgressBar*>();

        QStringList messages;
        const auto catchMessage = [&messages] {
            When([] { return ModalInFront<QMessageBox>(); },
                 [&messages] {
                     auto* box = ModalInFront<QMessageBox>();
                     messages << box->text();
                     QTest::keyClick(box->windowHandle(), Qt::Key_Enter);
                 });
        };

        // The port list's tooltip names the ports the system has now.
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), ports->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(ports, &hover);
        const QStringList mapping = ports->toolTip().split('\n');
        QVERIFY2(mapping.contains("COM1") && mapping.contains("COM2: no device"),
                 qPrintable(ports->toolTip()));

        // COM1: the whole configuration, and no message.
        catchMessage();
        ClickAt(send); // returns once the send has ended
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(!progress->isVisible());

        // COM1 again, now taking no data: the write gives up after its time,
        // and the window goes on painting while it waits. The stall comes at
        // the first frame, before any pause between frames.
        AnsweredPaints paints(&dialog);
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            // An event loop of the send's own before its message: the write's.
            if (progress->isVisible() && messages.isEmpty() && !QApplication::activeModalWidget() &&
                QThread::currentThread()->loopLevel() > 0)
                paints.Ask();
        });
        tick.start(20);
        ClickAt(send);
        tick.stop();
        QTRY_COMPARE(messages.size(), 1);
        qInfo("COM1 stalled: %s", qPrintable(messages.last()));
        QVERIFY2(messages.last().startsWith("Could not write to COM1: ") &&
                     messages.last().contains("still waiting after 2000 ms"),
                 qPrintable(messages.last()));
        QVERIFY2(paints.Count() > 0, "the window did not paint while the write waited");

        // COM2: no such port, said at once, with the ports there are.
        catchMessage();
        QVERIFY(PickWithMouse(ports, 1));
        QCOMPARE(ports->currentText(), "COM2");
        ClickAt(send);
        QTRY_COMPARE(messages.size(), 2);
        const QString text = messages.last();
        qInfo("COM2: %s", qPrintable(text));
        QCOMPARE(text, QStringLiteral("Could not open COM2: this computer has no serial port "
                                      "number 2. Its serial ports: COM1."));
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(WindowsSendTest)
#include "windows_send.moc"
