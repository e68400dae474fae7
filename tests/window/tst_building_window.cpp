// A building through the real window: an inventory of pseudo-terminals opened
// from the main window, sent to all by keys and by mouse, the failed ones
// retried, the report checked against its schema, a cancel, a refused
// inventory and a site edited from its row.

#include "BuildingModel.h"
#include "BuildingWindow.h"
#include "CKestConfigurationToolDlg.h"
#include "ControlIds.h"
#include "DiskFiles.h"
#include "FlockHolder.h"
#include "Presets.h"
#include "PtyPeer.h"
#include "QtText.h"
#include "ReportSchema.h"
#include "SentBytes.h"
#include "SentFrames.h"
#include "Site.h"
#include "SiteFile.h"
#include "Translations.h"
#include "UiDriver.h"
#include "Watch.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace kest;
using namespace std::chrono_literals;

namespace {

constexpr int FrameSize = 23;
constexpr int RunGuardMs = 120000;

// The n-th site of a building: source 1 on another input for each, so that
// a site sent to the wrong Kest shows.
Site BuildingSite(int n)
{
    ConfigurationModel m = Preset(Kest8, 1);
    m.sourceRows[0].input.Select(1 + n % 8);
    m.outputRows[1].zone.Select(1 + (n / 8) % 8);
    Site site = SiteFromModel(m);
    site.name = "Kest " + std::to_string(n + 1);
    return site;
}

QByteArray FramesOf(const Site& site)
{
    ConfigurationModel m = Preset(Kest8, 1);
    ApplySite(site, m);
    return Concatenated(SentFrames(m));
}

QString Fingerprint(int n)
{
    ConfigurationModel m = Preset(Kest8, 1);
    ApplySite(BuildingSite(n), m);
    return ToQString(FramesFingerprint(SentFrames(m)));
}

QMessageBox* ModalBox()
{
    return ModalInFront<QMessageBox>();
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

// The next file dialog, given `path` in its name field by keys, then Enter.
struct FileDialogAnswer {
    bool seen = false;
    Watch watch;
    explicit FileDialogAnswer(const QString& path)
        : watch([] { return ModalInFront<QFileDialog>(); },
                [this, path] {
                    auto* dialog = ModalInFront<QFileDialog>();
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    seen = name != nullptr;
                    name->setFocus(Qt::MouseFocusReason);
                    QWindow* window = dialog->windowHandle();
                    // Pasted, as a user brings it from elsewhere: typed key by key,
                    // each folder on the way is selected in the dialog's list as its
                    // entries are read, and one left selected would open in place of
                    // the file.
                    QGuiApplication::clipboard()->setText(path);
                    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
                    seen = seen && name->text() == path;
                    QTest::keyClick(window, Qt::Key_Return);
                })
    {
    }
};

QJsonObject ReadJson(const QString& path)
{
    return QJsonDocument::fromJson(FileBytes(path)).object();
}

// The main window with a building open in it.
struct Building {
    CKestConfigurationToolDlg dialog;
    QPointer<BuildingWindow> window;

    Building()
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the main window did not show");
    }
    // Opened by File > Open Building… (Ctrl+B) and its file dialog.
    bool OpenByKeys(const QString& inventory)
    {
        FileDialogAnswer answer(inventory);
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog))
            return false;
        QTest::keyClick(dialog.windowHandle(), Qt::Key_B, Qt::ControlModifier);
        return Found() && answer.seen;
    }
    // Dropped on the main window, as from a file manager.
    bool OpenByDrop(const QString& inventory)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(inventory)});
        const QPoint at(dialog.width() / 2, dialog.height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.windowHandle(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.windowHandle(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.windowHandle(), &drop);
        return enter.isAccepted() && Found();
    }
    bool Found()
    {
        if (!QTest::qWaitFor([this] { return dialog.findChild<BuildingWindow*>() != nullptr; },
                             10000))
            return false;
        window = dialog.findChild<BuildingWindow*>();
        return QTest::qWaitForWindowExposed(window);
    }

    // A key in the building's window, where the user works.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the building's window is not active");
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    QTableView* Table() const { return window->findChild<QTableView*>("buildingTable"); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(name); }
    QString Cell(int row, int column) const
    {
        return Table()->model()->index(row, column).data().toString();
    }
    QString Status(int row) const { return Cell(row, BuildingModel::StatusColumn); }
    QString Summary() const
    {
        const QLabel* line = window->findChild<QLabel*>("buildingSummary");
        return line->isVisible() ? line->accessibleName() : QString();
    }
    // Waits for the run that `start` begins to end; hands back every status
    // the rows showed while it ran, to show that the window kept painting.
    QStringList RunToTheEnd(const std::function<void()>& start,
                            const std::function<void()>& meanwhile = {})
    {
        QSignalSpy ended(window.data(), &BuildingWindow::RunEnded);
        QStringList seen;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            for (int r = 0; r < Table()->model()->rowCount(); ++r) {
                if (!seen.contains(Status(r)))
                    seen << Status(r);
            }
        });
        look.start(20);
        start();
        if (meanwhile)
            meanwhile();
        if (!ended.wait(RunGuardMs))
            qWarning("the run did not end");
        return seen;
    }
};

} // namespace

class BuildingWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QList<QByteArray> frames_;

    QString SiteFile(int n) const { return QStringLiteral("sites/kest-%1.kest").arg(n + 1); }

    QString Inventory(const QString& name, const QStringList& ports)
    {
        QByteArray csv = "label,port,site,room\n";
        for (int i = 0; i < ports.size(); ++i)
            csv += QStringLiteral("Kest %1,%2,%3,\"Room %1, east\"\n")
                       .arg(i + 1)
                       .arg(ports[i], SiteFile(i))
                       .toUtf8();
        const QString path = dir_.filePath(name);
        WriteFile(path, csv);
        return path;
    }

private slots:
    void initTestCase()
    {
        // English's forms of counts come from its catalogue, as in the program.
        LoadTranslations(*qApp);
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("sites")));
        for (int n = 0; n < 8; ++n) {
            QVERIFY(SaveSiteFile(std::filesystem::path(dir_.filePath(SiteFile(n)).toStdString()),
                                 BuildingSite(n))
                        .empty());
            frames_ << FramesOf(BuildingSite(n));
        }
        QVERIFY(QFileInfo(BuildingWindow::SendProgramBesideThis()).isExecutable());
    }

    void sendsToAllAndRetriesTheFailed_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("keys") << true;
        QTest::newRow("mouse") << false;
    }

    // Eight Kests: five take their own site byte for byte; one whose device
    // is gone before the send, one unplugged at frame 5 and one held by
    // another program fail, each with its own cause in its row; Retry
    // Failed sends to those three alone, and each report is the fleet's.
    void sendsToAllAndRetriesTheFailed()
    {
        QFETCH(bool, byKeys);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        std::vector<std::unique_ptr<PtyPeer>> peers;
        for (int i = 0; i < 8; ++i)
            peers.push_back(std::make_unique<PtyPeer>());
        // By links, which go before their devices, so that no other
        // program's terminal given a freed number is written to.
        const QString gone = dir_.filePath(QStringLiteral("ttyUSB-gone-") + tag);
        const QString unplugged = dir_.filePath(QStringLiteral("ttyUSB-unplugged-") + tag);
        QVERIFY(QFile::link(peers[5]->Path(), gone));
        QVERIFY(QFile::link(peers[6]->Path(), unplugged));
        auto holder = std::make_unique<FlockHolder>(peers[7]->Path());
        QStringList ports;
        for (int i = 0; i < 5; ++i)
            ports << peers[std::size_t(i)]->Path();
        ports << gone << unplugged << peers[7]->Path();
        const QString inventory = Inventory(QStringLiteral("building-%1.csv").arg(tag), ports);

        Building b;
        QVERIFY(byKeys ? b.OpenByKeys(inventory) : b.OpenByDrop(inventory));
        QVERIFY2(b.window->windowTitle().startsWith(QFileInfo(inventory).fileName()),
                 qPrintable(b.window->windowTitle()));
        QCOMPARE(b.Table()->model()->rowCount(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(b.Cell(i, BuildingModel::LabelColumn), QStringLiteral("Kest %1").arg(i + 1));
            QVERIFY2(b.Cell(i, BuildingModel::PortColumn).startsWith(ports[i]),
                     qPrintable(b.Cell(i, BuildingModel::PortColumn)));
            const QString fingerprint = Fingerprint(i);
            QCOMPARE(b.Cell(i, BuildingModel::SiteColumn),
                     QStringLiteral("kest-%1.kest (fingerprint %2)").arg(i + 1).arg(fingerprint));
            QCOMPARE(b.Status(i), QStringLiteral("Not sent yet"));
        }
        // The unplugged one's link leads to its device, as the port list says.
        QVERIFY2(b.Cell(6, BuildingModel::PortColumn).endsWith(peers[6]->Path()),
                 qPrintable(b.Cell(6, BuildingModel::PortColumn)));
        // Gone after the inventory opened: the send finds it so.
        QVERIFY(QFile::remove(gone));
        peers[5]->HangUp();

        BoxAnswer confirm(byKeys ? std::nullopt : std::optional(QMessageBox::Ok));
        const QStringList seen = b.RunToTheEnd(
            [&] {
                if (byKeys)
                    b.Key(Qt::Key_A, Qt::AltModifier);
                else
                    ClickAt(b.Button("sendToAll"));
            },
            [&] {
                QVERIFY(QTest::qWaitFor([&] { return confirm.seen; }, 10000));
                QVERIFY(QTest::qWaitFor(
                    [&] { return peers[6]->Received().size() >= 4 * FrameSize; }, 60000));
                QVERIFY(QFile::remove(unplugged));
                peers[6]->HangUp();
            });
        QVERIFY2(confirm.text == QStringLiteral("Send its site file to each of 8 Kests?"),
                 qPrintable(confirm.text + '\n' + confirm.details));
        QCOMPARE(confirm.details, QStringLiteral("Ports: ") + ports.join(QStringLiteral(", ")));
        // Each row's frames as they went, while the window painted.
        QVERIFY2(seen.filter(QRegularExpression(
                                 QStringLiteral("^Sending: (1[0-9]|[1-9]) of 22 frames$")))
                         .size() > 0,
                 qPrintable(seen.join('\n')));

        for (int i = 0; i < 5; ++i) {
            QCOMPARE(peers[std::size_t(i)]->Received(), frames_[i]);
            QCOMPARE(b.Status(i), QStringLiteral("Sent: 22 of 22 frames."));
        }
        const int received = int(peers[6]->Received().size() / FrameSize);
        QVERIFY(received >= 4 && received < 22);
        QCOMPARE(peers[6]->Received(), frames_[6].left(received * FrameSize));
        QVERIFY(peers[7]->Received().isEmpty());
        QVERIFY2(
            b.Status(5).startsWith(QStringLiteral("No device: 0 of 22 frames. Could not open ") +
                                   gone + ": No such file or directory."),
            qPrintable(b.Status(5)));
        QVERIFY2(b.Status(6).startsWith(
                     QStringLiteral("Stopped midway: %1 of 22 frames.").arg(received)) &&
                     b.Status(6).endsWith(
                         QStringLiteral("The Kest received %1 of the 22 frames: send the whole "
                                        "configuration again to leave it in a known state.")
                             .arg(received)),
                 qPrintable(b.Status(6)));
        QVERIFY2(b.Status(7).startsWith(QStringLiteral("Port in use: 0 of 22 frames.")) &&
                     b.Status(7).contains(
                         QStringLiteral("in use by another program (process %1, port_holder)")
                             .arg(holder->process.processId())),
                 qPrintable(b.Status(7)));
        // A screen reader hears the end, and reads each row's label, port and
        // status in its cells.
        QCOMPARE(b.Summary(),
                 QStringLiteral("5 of 8 Kests sent; the others say why in their row."));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(b.Table());
        QVERIFY(table && table->tableInterface());
        for (int column = 0; column < BuildingModel::ColumnCount; ++column) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(7, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), b.Cell(7, column));
        }

        const QString report = dir_.filePath(QStringLiteral("report-%1.json").arg(tag));
        {
            FileDialogAnswer answer(report);
            if (byKeys)
                b.Key(Qt::Key_P, Qt::AltModifier);
            else
                ClickAt(b.Button("saveReport"));
            QTRY_VERIFY(answer.seen);
        }
        QTRY_VERIFY(QFileInfo::exists(report));
        QCOMPARE(SchemaSays(report), QByteArray());
        const QJsonObject json = ReadJson(report);
        QCOMPARE(json["inventory"].toString(), inventory);
        QCOMPARE(json["exitStatus"].toInt(), 5);
        const QStringList results{"sent", "sent",      "sent",           "sent",
                                  "sent", "no-device", "stopped-midway", "port-in-use"};
        const QJsonArray targets = json["targets"].toArray();
        QCOMPARE(targets.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(targets[i]["result"].toString(), results[i]);
            QCOMPARE(targets[i]["port"]["given"].toString(), ports[i]);
            QCOMPARE(targets[i]["columns"]["room"].toString(),
                     QStringLiteral("Room %1, east").arg(i + 1));
            // The row says what the report says.
            if (i >= 5)
                QVERIFY2(b.Status(i).endsWith(targets[i]["message"].toString()),
                         qPrintable(b.Status(i)));
        }

        // The three again, once their Kests are back: nothing more to the five.
        peers[5] = std::make_unique<PtyPeer>();
        peers[6] = std::make_unique<PtyPeer>();
        QVERIFY(QFile::link(peers[5]->Path(), gone));
        QVERIFY(QFile::link(peers[6]->Path(), unplugged));
        holder.reset();
        BoxAnswer again(byKeys ? std::nullopt : std::optional(QMessageBox::Ok));
        b.RunToTheEnd([&] {
            if (byKeys)
                b.Key(Qt::Key_R, Qt::AltModifier);
            else
                ClickAt(b.Button("retryFailed"));
        });
        QCOMPARE(again.text, QStringLiteral("Send its site file to each of 3 Kests?"));
        QCOMPARE(again.details, QStringLiteral("Ports: %1, %2, %3").arg(gone, unplugged, ports[7]));
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(peers[std::size_t(i)]->Received(), frames_[i]);
            QCOMPARE(b.Status(i), QStringLiteral("Sent: 22 of 22 frames."));
        }
        QCOMPARE(b.Summary(), QStringLiteral("Sent to all 3 Kests."));
        QVERIFY(!b.Button("retryFailed")->isEnabled());
        const QString retried = dir_.filePath(QStringLiteral("retried-%1.json").arg(tag));
        {
            FileDialogAnswer answer(retried);
            ClickAt(b.Button("saveReport"));
            QTRY_VERIFY(answer.seen);
        }
        QTRY_VERIFY(QFileInfo::exists(retried));
        QCOMPARE(SchemaSays(retried), QByteArray());
        QStringList sent;
        for (const QJsonValue& t : ReadJson(retried)["targets"].toArray())
            sent << t["label"].toString() + ' ' + t["result"].toString();
        QCOMPARE(sent, (QStringList{"Kest 6 sent", "Kest 7 sent", "Kest 8 sent"}));

        // Escape closes it, and the main window stays as it was.
        b.Key(Qt::Key_Escape);
        QTRY_VERIFY(b.window.isNull());
        QVERIFY(b.dialog.isVisible());
    }

    // Cancel, and closing the window, stop each send after the frame it is
    // writing: whole frames only, none more after, the port let go.
    void cancelAndCloseStopEverySend_data()
    {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("cancel") << false;
        QTest::newRow("close") << true;
    }
    void cancelAndCloseStopEverySend()
    {
        QFETCH(bool, byClosing);
        std::vector<std::unique_ptr<PtyPeer>> peers;
        QStringList ports;
        for (int i = 0; i < 3; ++i) {
            peers.push_back(std::make_unique<PtyPeer>());
            ports << peers.back()->Path();
        }
        const QString inventory =
            Inventory(QStringLiteral("stopped-%1.csv").arg(QTest::currentDataTag()), ports);
        Building b;
        QVERIFY(b.OpenByKeys(inventory));
        BoxAnswer confirm;
        QPointer<BuildingWindow> window = b.window;
        QSignalSpy ended(window.data(), &BuildingWindow::RunEnded);
        ClickAt(b.Button("sendToAll"));
        for (const auto& peer : peers)
            QVERIFY(
                QTest::qWaitFor([&] { return peer->Received().size() >= 3 * FrameSize; }, 60000));
        QStringList statuses;
        if (byClosing) {
            // As the close box does; the window stays until every send has ended.
            QObject::connect(window.data(), &BuildingWindow::RunEnded, [&] {
                for (int r = 0; r < 3; ++r)
                    statuses << b.Status(r);
            });
            window->close();
            QVERIFY(window->isVisible());
            QVERIFY2(window->windowTitle().endsWith("(closes when the sends are done)"),
                     qPrintable(window->windowTitle()));
        } else {
            b.Key(Qt::Key_C, Qt::AltModifier);
        }
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, RunGuardMs);
        if (byClosing) {
            QTRY_VERIFY(window.isNull());
        } else {
            for (int r = 0; r < 3; ++r)
                statuses << b.Status(r);
        }
        QCOMPARE(statuses.size(), 3);
        for (int r = 0; r < 3; ++r) {
            const QByteArray got = peers[std::size_t(r)]->Received();
            const int frames = int(got.size() / FrameSize);
            QCOMPARE(got, frames_[r].left(frames * FrameSize));
            QVERIFY2(frames >= 3 && frames < 22, qPrintable(statuses[r]));
            QVERIFY2(
                statuses[r].startsWith(QStringLiteral("Stopped: %1 of 22 frames.").arg(frames)),
                qPrintable(statuses[r]));
            // Nothing follows once the send has stopped.
            QTest::qWait(300);
            QCOMPARE(peers[std::size_t(r)]->Received().size(), got.size());
        }
        if (!byClosing) {
            // The ports were let go: the next send takes them.
            BoxAnswer next;
            b.RunToTheEnd([&] { ClickAt(b.Button("sendToAll")); });
            for (int r = 0; r < 3; ++r)
                QCOMPARE(b.Status(r), QStringLiteral("Sent: 22 of 22 frames."));
        }
    }

    // A bad inventory opens nothing: every fault named with its line and
    // column, as the command line names them.
    void aBadInventoryIsRefusedWhole()
    {
        PtyPeer peer;
        const QString path = dir_.filePath(QStringLiteral("bad.csv"));
        WriteFile(path, "label,port,site\n"
                        "One," +
                            peer.Path().toUtf8() +
                            ",sites/kest-1.kest\n"
                            "Two," +
                            peer.Path().toUtf8() +
                            ",sites/kest-2.kest\n"
                            "Three," +
                            dir_.filePath("ttyUSB-none").toUtf8() + ",sites/missing.kest\n");
        Building b;
        BoxAnswer refusal;
        b.dialog.OpenBuilding(path);
        QVERIFY(refusal.seen);
        QVERIFY(b.dialog.findChild<BuildingWindow*>() == nullptr);
        QCOMPARE(refusal.text, path + QStringLiteral(" cannot be opened as a building."));
        const QStringList lines = refusal.details.split('\n');
        QVERIFY2(lines.size() == 3 &&
                     lines[0].startsWith(path + QStringLiteral(", line 3, column 2")) &&
                     lines[1].startsWith(path + QStringLiteral(", line 4, column 3")) &&
                     lines[2] == path + QStringLiteral(": nothing was done; correct the "
                                                       "inventory, then run again."),
                 qPrintable(refusal.details));
    }

    // The building's routing sheets: one PDF, a page for each Kest with its
    // label and port and the fingerprint of what its send writes.
    void routingSheetsAreOnePdf()
    {
        std::vector<std::unique_ptr<PtyPeer>> peers;
        QStringList ports;
        for (int i = 0; i < 3; ++i) {
            peers.push_back(std::make_unique<PtyPeer>());
            ports << peers.back()->Path();
        }
        const QString inventory = Inventory(QStringLiteral("sheets.csv"), ports);
        const QString pdf = dir_.filePath(QStringLiteral("sheets.pdf"));
        Building b;
        QVERIFY(b.OpenByKeys(inventory));
        {
            FileDialogAnswer answer(pdf);
            ClickAt(b.Button("exportSheets"));
            QTRY_VERIFY(answer.seen);
        }
        QTRY_VERIFY(QFileInfo::exists(pdf));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(60000));
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(pages.contains(QRegularExpression(QStringLiteral("Pages: +3\\n"))),
                 qPrintable(pages));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(words.contains(QStringLiteral("Kest %1 (%2)").arg(i + 1).arg(ports[i])),
                     qPrintable(words));
            QVERIFY2(words.contains(Fingerprint(i)), qPrintable(words));
        }
    }

    // In German, as the system's language asks (tst_building_window_de):
    // the buttons, the table and the outcomes from the catalogue, the
    // report's words as they are.
    void speaksTheReadersLanguage()
    {
        if (QLocale::system().language() != QLocale::German)
            QSKIP("run with LANG=de_DE.UTF-8 (tst_building_window_de)");
        std::vector<std::unique_ptr<PtyPeer>> peers;
        QStringList ports;
        for (int i = 0; i < 2; ++i) {
            peers.push_back(std::make_unique<PtyPeer>());
            ports << peers.back()->Path();
        }
        const QString inventory = Inventory(QStringLiteral("gebaeude.csv"), ports);
        Building b;
        QVERIFY(b.OpenByDrop(inventory));
        QCOMPARE(b.Button("sendToAll")->text(), QStringLiteral("An &alle senden..."));
        QCOMPARE(b.Table()->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Bezeichnung"));
        QCOMPARE(b.Status(0), QStringLiteral("Noch nicht gesendet"));
        BoxAnswer confirm;
        b.RunToTheEnd([&] { b.Key(Qt::Key_A, Qt::AltModifier); });
        QCOMPARE(confirm.text, QStringLiteral("Jedem der 2 Kests seine Anlagendatei senden?"));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(peers[std::size_t(i)]->Received(), frames_[i]);
            QCOMPARE(b.Status(i), QStringLiteral("Gesendet: 22 von 22 Datenpaketen."));
        }
        QCOMPARE(b.Summary(), QStringLiteral("An alle 2 Kests gesendet."));
    }

    // A row's site opens in the main window by Enter; the row shows its
    // unsaved changes until they are saved. The window fits the screen.
    void aRowsSiteIsEditedInTheMainWindow()
    {
        PtyPeer peer;
        const QString inventory = Inventory(QStringLiteral("edit.csv"), {peer.Path()});
        const QByteArray before = FileBytes(dir_.filePath(SiteFile(0)));
        Building b;
        QVERIFY(b.OpenByKeys(inventory));
        const QRect room = b.window->screen()->availableGeometry();
        QVERIFY2(room.contains(b.window->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(b.window->frameGeometry().width())
                                .arg(b.window->frameGeometry().height())
                                .arg(room.width())
                                .arg(room.height())));
        KeyAt(b.Table(), Qt::Key_Return);
        QTRY_VERIFY2(b.dialog.windowTitle().startsWith(QStringLiteral("kest-1.kest")),
                     qPrintable(b.dialog.windowTitle()));
        auto* source =
            b.dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(ids::SourceLists[0]));
        QVERIFY(source && source->isEnabled());
        KeyAt(source, Qt::Key_Down);
        QTRY_VERIFY2(b.Cell(0, BuildingModel::SiteColumn).endsWith(", unsaved changes"),
                     qPrintable(b.Cell(0, BuildingModel::SiteColumn)));
        QTest::keyClick(b.dialog.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY2(!b.Cell(0, BuildingModel::SiteColumn).contains("unsaved"),
                     qPrintable(b.Cell(0, BuildingModel::SiteColumn)));
        QVERIFY(FileBytes(dir_.filePath(SiteFile(0))) != before);
    }
};

QTEST_MAIN(BuildingWindowTest)
#include "tst_building_window.moc"
