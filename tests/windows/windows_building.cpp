// A building through the Windows build's window on the system's own ports,
// as a user sends it: the inventory that wine_building_peer wrote in
// KEST_BUILDING_DIR opened by keys, sent to all by keys, the report saved by
// mouse, the failed ones retried by mouse once the host has plugged the
// unplugged Kest in again, that report saved by keys; then a send to all
// cancelled midway. The host checks the bytes each device received and the
// reports against the schema.
#include "BuildingModel.h"
#include "BuildingSites.h"
#include "BuildingWindow.h"
#include "CKestConfigurationToolDlg.h"
#include "QtText.h"
#include "Translations.h"
#include "UiDriver.h"
#include "Watch.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <optional>

using namespace kest;

namespace {

constexpr int RunGuardMs = 180000;

QMessageBox* ModalBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// The next message box, as it was shown, answered by Enter (its default) or
// by a click on `click`.
struct BoxAnswer {
    QString text, details;
    bool seen = false;
    Watch watch;
    explicit BoxAnswer(std::optional<QMessageBox::StandardButton> click = std::nullopt)
        : watch([] { return ModalBox() != nullptr; },
                [this, click] {
                    QMessageBox* box = ModalBox();
                    text = box->text();
                    details = box->informativeText();
                    seen = true;
                    if (click)
                        ClickAt(box->button(*click));
                    else
                        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
                })
    {
    }
};

// The next file dialog, given `path` in its name field by a paste, then Enter.
struct FileDialogAnswer {
    bool seen = false;
    Watch watch;
    explicit FileDialogAnswer(const QString& path)
        : watch([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                [this, path] {
                    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (!name) {
                        dialog->reject();
                        return;
                    }
                    name->setFocus(Qt::MouseFocusReason);
                    QWindow* window = dialog->windowHandle();
                    QGuiApplication::clipboard()->setText(path);
                    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
                    seen = name->text() == path;
                    QTest::keyClick(window, Qt::Key_Return);
                })
    {
    }
};

QJsonObject ReadJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString Fingerprint(int n)
{
    return ToQString(FramesFingerprint(BuildingFrames(n)));
}

} // namespace

class WindowsBuildingTest : public QObject {
    Q_OBJECT

    QString dir_;
    QPointer<BuildingWindow> window_;

    QString Cell(int row, int column) const
    {
        return Table()->model()->index(row, column).data().toString();
    }
    QString Status(int row) const { return Cell(row, BuildingModel::StatusColumn); }
    QTableView* Table() const { return window_->findChild<QTableView*>("buildingTable"); }
    QPushButton* Button(const char* name) const { return window_->findChild<QPushButton*>(name); }
    QString Summary() const
    {
        const QLabel* line = window_->findChild<QLabel*>("buildingSummary");
        return line->isVisible() ? line->accessibleName() : QString();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_))
            qWarning("the building's window is not active");
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }
    // Runs what `start` begins to its end; false if it did not end.
    bool RunToTheEnd(const std::function<void()>& start)
    {
        QSignalSpy ended(window_.data(), &BuildingWindow::RunEnded);
        start();
        return ended.count() > 0 || ended.wait(RunGuardMs);
    }
    bool SaveReport(const QString& path, bool byKeys)
    {
        FileDialogAnswer answer(path);
        if (byKeys)
            Key(Qt::Key_P, Qt::AltModifier);
        else
            ClickAt(Button("saveReport"));
        return QTest::qWaitFor([&] { return answer.seen && QFileInfo::exists(path); }, 30000);
    }

private slots:
    void initTestCase()
    {
        // English's forms of counts come from its catalogue, as in the program.
        LoadTranslations(*qApp);
        const QByteArray dir = qgetenv("KEST_BUILDING_DIR");
        QVERIFY2(!dir.isEmpty(), "KEST_BUILDING_DIR names no folder: wine_building_peer runs this");
        // The host's folder, through the drive Wine gives the host's root.
        dir_ = QStringLiteral("Z:") + QString::fromLocal8Bit(dir);
        QVERIFY2(QFileInfo::exists(dir_ + QStringLiteral("/building.csv")), qPrintable(dir_));
        QVERIFY2(QFileInfo(BuildingWindow::SendProgramBesideThis()).isExecutable(),
                 qPrintable(BuildingWindow::SendProgramBesideThis()));
    }

    // Seven Kests on COM ports: five take their own site byte for byte (the
    // host checks the bytes), the one on a port the system lacks and the one
    // unplugged midway say why in their row; the retry sends to those two
    // alone, and the one plugged in again takes its site.
    void sendsToAllAndRetriesTheFailed()
    {
        const QString inventory = dir_ + QStringLiteral("/building.csv");
        CKestConfigurationToolDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // File > Open Building… by its keys, the file named in its dialog.
        {
            FileDialogAnswer answer(inventory);
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(dialog.windowHandle(), Qt::Key_B, Qt::ControlModifier);
            QVERIFY(QTest::qWaitFor([&] { return dialog.findChild<BuildingWindow*>() != nullptr; },
                                    30000));
            QVERIFY(answer.seen);
        }
        window_ = dialog.findChild<BuildingWindow*>();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QVERIFY2(window_->windowTitle().startsWith(QStringLiteral("building.csv")),
                 qPrintable(window_->windowTitle()));
        QCOMPARE(Table()->model()->rowCount(), BuildingKests);
        QStringList ports;
        for (int i = 0; i < BuildingKests; ++i) {
            ports << QStringLiteral("COM%1").arg(i + 1);
            QCOMPARE(Cell(i, BuildingModel::LabelColumn), QStringLiteral("Kest %1").arg(i + 1));
            QVERIFY2(Cell(i, BuildingModel::PortColumn).startsWith(ports.last()),
                     qPrintable(Cell(i, BuildingModel::PortColumn)));
            QCOMPARE(
                Cell(i, BuildingModel::SiteColumn),
                QStringLiteral("kest-%1.kest (fingerprint %2)").arg(i + 1).arg(Fingerprint(i)));
            QCOMPARE(Status(i), QStringLiteral("Not sent yet"));
        }

        // Send to All by its keys, confirmed by Enter.
        BoxAnswer confirm;
        QVERIFY(RunToTheEnd([&] { Key(Qt::Key_A, Qt::AltModifier); }));
        QCOMPARE(confirm.text, QStringLiteral("Send its site file to each of 7 Kests?"));
        QCOMPARE(confirm.details, QStringLiteral("Ports: ") + ports.join(QStringLiteral(", ")));
        for (int i = 0; i < BuildingKests; ++i)
            qInfo("%s: %s", qPrintable(ports[i]), qPrintable(Status(i)));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Status(i), QStringLiteral("Sent: 22 of 22 frames."));
        QVERIFY2(Status(MissingKest)
                     .startsWith(QStringLiteral(
                         "No device: 0 of 22 frames. Could not open COM6: this computer has no "
                         "serial port number 6. Its serial ports: COM1, COM2, COM3, COM4, COM5, "
                         "COM7.")),
                 qPrintable(Status(MissingKest)));
        QCOMPARE(Summary(), QStringLiteral("5 of 7 Kests sent; the others say why in their row."));

        const QString report = dir_ + '/' + QLatin1String(FirstReportName);
        QVERIFY(SaveReport(report, false));
        const QJsonObject json = ReadJson(report);
        QCOMPARE(json["inventory"].toString(), QFileInfo(inventory).absoluteFilePath());
        QCOMPARE(json["exitStatus"].toInt(), 5);
        const QStringList results{"sent", "sent",      "sent",          "sent",
                                  "sent", "no-device", "stopped-midway"};
        const QJsonArray targets = json["targets"].toArray();
        QCOMPARE(targets.size(), BuildingKests);
        for (int i = 0; i < BuildingKests; ++i) {
            QCOMPARE(targets[i]["result"].toString(), results[i]);
            QCOMPARE(targets[i]["port"]["given"].toString(), ports[i]);
            if (i != UnpluggedKest)
                QCOMPARE(targets[i]["framesWritten"].toInt(), i == MissingKest ? 0 : 22);
            // The row says what the report says.
            if (i >= 5)
                QVERIFY2(Status(i).endsWith(targets[i]["message"].toString()),
                         qPrintable(Status(i)));
        }
        const int received = targets[UnpluggedKest]["framesWritten"].toInt();
        QVERIFY2(received >= UnplugAfterFrames && received < 22, qPrintable(Status(UnpluggedKest)));
        QVERIFY2(
            Status(UnpluggedKest)
                    .startsWith(QStringLiteral("Stopped midway: %1 of 22 frames.").arg(received)) &&
                Status(UnpluggedKest)
                    .endsWith(QStringLiteral("The Kest received %1 of the 22 frames: send "
                                             "the whole configuration again to leave it in "
                                             "a known state.")
                                  .arg(received)),
            qPrintable(Status(UnpluggedKest)));

        // The host plugs the unplugged Kest in again once it sees the report.
        const QString back = dir_ + '/' + QLatin1String(PluggedInAgainName);
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo::exists(back); }, 60000),
                 "the host did not plug the Kest in again");

        // Retry Failed by mouse, confirmed by a click on Send: the two alone.
        BoxAnswer again(QMessageBox::Ok);
        QVERIFY(RunToTheEnd([&] { ClickAt(Button("retryFailed")); }));
        QCOMPARE(again.text, QStringLiteral("Send its site file to each of 2 Kests?"));
        QCOMPARE(again.details, QStringLiteral("Ports: COM6, COM7"));
        for (int i = 0; i < BuildingKests; ++i)
            qInfo("%s: %s", qPrintable(ports[i]), qPrintable(Status(i)));
        for (int i = 0; i < BuildingKests; ++i) {
            if (i != MissingKest)
                QCOMPARE(Status(i), QStringLiteral("Sent: 22 of 22 frames."));
        }
        QVERIFY2(Status(MissingKest).startsWith(QStringLiteral("No device: 0 of 22 frames.")),
                 qPrintable(Status(MissingKest)));
        QCOMPARE(Summary(), QStringLiteral("1 of 2 Kests sent; the others say why in their row."));
        // The port the system lacks is still failed.
        QVERIFY(Button("retryFailed")->isEnabled());

        const QString retried = dir_ + '/' + QLatin1String(RetryReportName);
        QVERIFY(SaveReport(retried, true));
        QStringList sent;
        for (const QJsonValue& t : ReadJson(retried)["targets"].toArray())
            sent << t["label"].toString() + ' ' + t["result"].toString();
        QCOMPARE(sent, (QStringList{"Kest 6 no-device", "Kest 7 sent"}));

        // Cancel Sends by its keys while every send is past its third frame:
        // each stops after the frame it is writing and lets its port go.
        const QRegularExpression sending(QStringLiteral("^Sending: ([0-9]+) of 22 frames$"));
        const auto pastThirdFrame = [&] {
            for (int i = 0; i < BuildingKests; ++i) {
                const QRegularExpressionMatch m = sending.match(Status(i));
                if (i != MissingKest && (!m.hasMatch() || m.captured(1).toInt() < 3))
                    return false;
            }
            return true;
        };
        BoxAnswer third;
        QSignalSpy ended(window_.data(), &BuildingWindow::RunEnded);
        ClickAt(Button("sendToAll"));
        QVERIFY(QTest::qWaitFor(pastThirdFrame, 60000));
        Key(Qt::Key_C, Qt::AltModifier);
        QVERIFY(ended.count() > 0 || ended.wait(RunGuardMs));
        const QString cancelled = dir_ + '/' + QLatin1String(CancelReportName);
        QVERIFY(SaveReport(cancelled, false));
        const QJsonArray stopped = ReadJson(cancelled)["targets"].toArray();
        QCOMPARE(stopped.size(), BuildingKests);
        for (int i = 0; i < BuildingKests; ++i) {
            qInfo("%s: %s", qPrintable(ports[i]), qPrintable(Status(i)));
            if (i == MissingKest)
                continue;
            const int frames = stopped[i]["framesWritten"].toInt();
            QCOMPARE(stopped[i]["result"].toString(), QStringLiteral("stopped"));
            QVERIFY2(frames >= 3 && frames < 22, qPrintable(Status(i)));
            QVERIFY2(Status(i).startsWith(QStringLiteral("Stopped: %1 of 22 frames.").arg(frames)),
                     qPrintable(Status(i)));
        }

        // Escape closes it, and the main window stays.
        Key(Qt::Key_Escape);
        QTRY_VERIFY(window_.isNull());
        QVERIFY(dialog.isVisible());
    }
};

int main(int argc, char** argv)
{
    // Qt's own file dialogs: Wine's native one is no Qt window that keys
    // and a paste could reach. The program itself uses the system's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    WindowsBuildingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "windows_building.moc"
