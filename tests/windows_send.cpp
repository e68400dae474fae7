// Sends through the main window on the system's own ports, as a user does:
// COM1 must be a device that takes the data (under Wine, a pseudo-terminal
// that the host checks) and COM2 must not exist.
#include "CKestConfigurationToolDlg.h"
#include "ControlIds.h"
#include "UiDriver.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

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
            When([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                 [&messages] {
                     auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                     messages << box->text();
                     QTest::keyClick(box->windowHandle(), Qt::Key_Enter);
                 });
        };

        // COM1: the whole configuration, and no message.
        catchMessage();
        ClickAt(send);
        QTest::qWait(200);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(!progress->isVisible());

        // COM2: refused at once, with the system's reason and what to do.
        QVERIFY(PickWithMouse(ports, 1));
        QCOMPARE(ports->currentText(), "COM2");
        ClickAt(send);
        QTRY_COMPARE(messages.size(), 1);
        const QString text = messages.first();
        qInfo("COM2: %s", qPrintable(text));
        QVERIFY2(text.startsWith("Could not open COM2: ") && !text.contains("..") &&
                     text.endsWith("choose its port and send again."),
                 qPrintable(text));
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(WindowsSendTest)
#include "windows_send.moc"
