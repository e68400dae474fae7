#include "DiskFiles.h"
#include "Presets.h"
#include "PtyPeer.h"
#include "SentFrames.h"
#include "SiteDocument.h"
#include "SiteFile.h"
#include "Watch.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>

#include <sys/resource.h>

using namespace kest;
using namespace std::chrono_literals;

namespace {

using Picks = QList<QPair<int, int>>; // control, entry

const QString Caption = QStringLiteral("Kest Configuration Tool");

// A Halden site with a few rows moved away from the presets, and the labels
// an installer gives them; the rows a Kest-4 does not use keep the model's.
Site HaldenSite()
{
    ConfigurationModel presets;
    presets.InitConfigurationModel();
    presets.modelList.Select(Kest4);
    presets.controllerConfigurationList.Select(2); // "7 Sources, 6 Zones (Halden)"
    presets.ApplyControllerLayout();
    Site site = SiteFromModel(presets);
    site.sourceInputs[0] = 3;
    site.sourceInputs[1] = 1;
    site.sourceInputs[2] = 2;
    site.outputs[0] = {1, 6};
    site.outputs[1] = {2, 1};
    site.outputs[2] = {1, 3};
    site.outputs[3] = {0, 0};
    site.name = "Halden Hotel";
    site.sourceLabels[0] = "TV";
    site.outputLabels[1] = "Kitchen";
    site.zoneLabels[{1, 3}] = "Terrace";
    return site;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TextOf(const Site& site)
{
    return QByteArray::fromStdString(SiteText(site));
}

// The title as the window system shows it, with the unsaved-changes mark.
QString ShownTitle(const Window& w)
{
    return w.dialog.windowHandle()->title();
}

QMessageBox* ModalBox()
{
    return ModalInFront<QMessageBox>();
}

// Answers the next file dialog as a user does: the path typed into its file
// name field, then Enter; a question whether to replace a file is answered Yes.
struct FileDialogAnswer {
    QString caption;
    QString folder;    // where the dialog opened
    QString suggested; // the name it offered
    bool seen = false;
    QTimer replace;
    Watch watch;

    explicit FileDialogAnswer(const QString& path)
        : watch([] { return ModalInFront<QFileDialog>() != nullptr; },
                [this, path] { Answer(path); })
    {
    }

    void Answer(const QString& path)
    {
        auto* dialog = ModalInFront<QFileDialog>();
        caption = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        seen = true;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        suggested = name->text();
        name->setFocus(Qt::MouseFocusReason);
        QVERIFY(name->hasFocus());
        QWindow* window = dialog->windowHandle();
        // The path is pasted, as a user brings it from elsewhere: typed key by
        // key, each folder on the way is selected in the dialog's list as its
        // entries are read, in their own time, and one left selected is opened
        // in place of the file.
        if (!path.isEmpty()) { // else the user takes what is offered
            QGuiApplication::clipboard()->setText(path);
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(name->text(), path);
        }
        // Clicked again while it stays in front: on a loaded machine a click
        // sent as the box came up may land before it has laid out its buttons.
        // Asked from inside the file dialog, the box may never take the
        // focus from it, so it is not waited for as other boxes are.
        QObject::connect(&replace, &QTimer::timeout, [this, clicked = false]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible() && box->button(QMessageBox::Yes)) {
                ClickAt(box->button(QMessageBox::Yes));
                clicked = true;
            } else if (clicked) {
                replace.stop(); // answered: later questions are the test's
            }
        });
        replace.start(100);
        QTest::keyClick(window, Qt::Key_Return);
    }
};

// Like MessageCatcher, but leaves the questions (Yes/No, Save/Discard) to
// whoever answers them.
struct NoteCatcher {
    QString caption, text;
    bool seen = false;
    Watch watch{[] {
                    return ModalBox() && !ModalBox()->button(QMessageBox::Yes) &&
                           !ModalBox()->button(QMessageBox::Discard);
                },
                [this] {
                    caption = ModalBox()->windowTitle();
                    text = ModalBox()->text();
                    seen = true;
                    QTest::keyClick(ModalBox()->windowHandle(), Qt::Key_Enter);
                }};
};

// Answers the next question about unsaved changes with the given button.
struct UnsavedAnswer {
    QString text;
    bool seen = false;
    Watch watch;

    explicit UnsavedAnswer(QMessageBox::StandardButton answer)
        : watch([] { return ModalBox() && ModalBox()->button(QMessageBox::Discard); },
                [this, answer] {
                    text = ModalBox()->text();
                    seen = true;
                    ClickAt(ModalBox()->button(answer));
                })
    {
    }
};

// A shortcut pressed in the window; as a window manager does, the window has
// the focus back once the dialogs over it are gone.
void Keys(Window& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    w.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    QTest::keyClick(w.dialog.windowHandle(), key, modifiers);
}

// Opens `path` through Ctrl+O and the file dialog.
void OpenWithKeys(Window& w, const QString& path)
{
    FileDialogAnswer answer(path);
    Keys(w, Qt::Key_O);
    QVERIFY(answer.seen);
}

// Runs the context menu's item `text`, as a user picks it with the mouse.
void MenuItem(Window& w, const QString& text)
{
    Watch menuWatch([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                    [text] {
                        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                        for (QAction* action : menu->actions()) {
                            if (action->text() == text)
                                ClickAt(menu, Qt::LeftButton,
                                        menu->actionGeometry(action).center());
                        }
                    });
    QTest::mouseClick(w.dialog.windowHandle(), Qt::RightButton, {}, QPoint(5, 5));
}

// Types `text` where the focus is in `window`, over what the field held.
void TypeOver(QWindow* window, const QString& text)
{
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(window, Qt::Key_Delete);
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Answers Site Details as a user does: clicks each named field, types its
// new text, then presses Enter; hands back the dialog's caption.
struct DetailsAnswer {
    QString caption;
    bool seen = false;
    Watch watch;

    explicit DetailsAnswer(QList<QPair<QString, QString>> fields) // object name, text
        : watch([] { return ModalInFront() && ModalInFront()->findChild<QLineEdit*>("siteName"); },
                [this, fields] {
                    QWidget* dialog = ModalInFront();
                    caption = dialog->windowTitle();
                    seen = true;
                    for (const auto& [name, text] : fields) {
                        auto* field = dialog->findChild<QLineEdit*>(name);
                        QVERIFY2(field, qPrintable(name));
                        ClickAt(field);
                        TypeOver(dialog->windowHandle(), text);
                    }
                    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
                })
    {
    }
};

QString DataFile(const QString& name)
{
    return QStringLiteral(KEST_TEST_DATA "/") + name;
}

// The 22 frames of one whole send, as the device received them.
QByteArray SendAndReceive(Window& w)
{
    PtyPeer peer;
    w.ports->devices[1] = peer.Path();
    w.Send();
    if (!peer.WaitFor(22 * 23, 2s))
        return {};
    return peer.Received();
}

std::vector<FrameBytes> SplitFrames(const QByteArray& bytes)
{
    std::vector<FrameBytes> frames;
    for (int at = 0; at + 23 <= bytes.size(); at += 23)
        frames.emplace_back(bytes.begin() + at, bytes.begin() + at + 23);
    return frames;
}

// Files may grow only to `bytes` while it lives, as on a disk that is full;
// a write past it fails instead of ending the process.
struct FileSizeLimit {
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

// Drags `urls` over the window at `target` and drops them there, delivered to
// the window as the platform delivers a drag from another program.
bool DropOn(Window& w, const QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = InWindow(target);
    QWindow* window = w.dialog.windowHandle();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    const bool accepted = enter.isAccepted() && move.isAccepted();
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QCoreApplication::processEvents(); // the queued open
    return accepted;
}

} // namespace

// Site files through the main window, driven with its keys, menu and drops.
class SiteWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Nothing is stored between runs: the file dialogs' history and last
    // folder stay out of the user's settings.
    void fileDialogsStoreNothing()
    {
        const QString config = Path("config");
        QVERIFY(QDir().mkpath(config));
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
        const QString path = Path("stored.kest");
        WriteFile(path, TextOf(HaldenSite()));
        {
            Window w;
            OpenWithKeys(w, path);
            FileDialogAnswer savedAs(Path("stored-as.kest"));
            Keys(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(savedAs.seen);
        }
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void openShowsTheSiteAndNeverSends()
    {
        const QString path = Path("halden.kest");
        WriteFile(path, TextOf(HaldenSite()));
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        QCOMPARE(ShownTitle(w), Caption);

        OpenWithKeys(w, path);
        QCOMPARE(w.Combo(ids::Model)->currentText(), "Kest-4");
        QCOMPARE(w.Combo(ids::ControllerConfiguration)->currentText(),
                 "7 Sources, 6 Zones (Halden)");
        QCOMPARE(w.Source(1)->currentText(), "3");
        QCOMPARE(w.Source(8)->currentText(), "None");
        QVERIFY(!w.Source(8)->isEnabled()); // the model's rule, not the file's
        QCOMPARE(w.Controller(1)->currentText(), "1");
        QCOMPARE(w.Zone(1)->currentText(), "6");
        QCOMPARE(w.Controller(2)->currentText(), "2");
        QCOMPARE(w.Zone(4)->currentText(), "None");
        QVERIFY(!w.Controller(5)->isEnabled()); // a Kest-4 has four outputs
        QCOMPARE(ShownTitle(w), "halden.kest - " + Caption);
        QTest::qWait(200);
        QVERIFY(peer.Received().isEmpty());

        // A pick marks the file changed; picking back what it holds does not.
        QVERIFY(PickWithMouse(w.Source(2), 4));
        QCOMPARE(ShownTitle(w), "halden.kest* - " + Caption);
        QVERIFY(w.dialog.isWindowModified());
        QVERIFY(PickWithMouse(w.Source(2), 1));
        QCOMPARE(ShownTitle(w), "halden.kest - " + Caption);
        // The port belongs to the computer, not to the site.
        QVERIFY(PickWithMouse(w.Combo(ids::ComPort), 3));
        QCOMPARE(ShownTitle(w), "halden.kest - " + Caption);
    }

    // The window's state saved, the window reset, the file opened again: the
    // same 22 frames reach the device.
    void roundTripSendsTheSameFrames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("configuration");
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Kest-4, Halden, edited") << 0 << 2
                                                << Picks{{ids::SourceLists[0], 5},
                                                         {ids::OutputZoneLists[1], 0},
                                                         {ids::OutputControllerLists[2], 2}}
                                                << false;
        QTest::newRow("Kest-8, 12 sources, edited") << 1 << 0
                                                    << Picks{{ids::SourceLists[11], 1},
                                                             {ids::OutputZoneLists[7], 2},
                                                             {ids::OutputControllerLists[6], 0}}
                                                    << true;
        QTest::newRow("Kest-8, Stand-Alone, presets") << 1 << 4 << Picks{} << false;
    }

    void roundTripSendsTheSameFrames()
    {
        QFETCH(int, model);
        QFETCH(int, configuration);
        QFETCH(Picks, picks);
        QFETCH(bool, byMenu);
        const QString path = Path(QString("round-trip-%1-%2.kest").arg(model).arg(configuration));
        Window w;
        QVERIFY(PickWithMouse(w.Combo(ids::Model), model));
        QVERIFY(PickWithMouse(w.Combo(ids::ControllerConfiguration), configuration));
        for (const auto& [control, entry] : picks)
            QVERIFY(PickWithMouse(w.Combo(control), entry));
        const QStringList shown = w.Snapshot();
        const QByteArray before = SendAndReceive(w);
        QCOMPARE(before.size(), 22 * 23);

        FileDialogAnswer answer(path);
        if (byMenu) {
            Watch menuWatch(
                [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                [] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    for (QAction* action : menu->actions()) {
                        if (action->text() == "Save &As...")
                            ClickAt(menu, Qt::LeftButton, menu->actionGeometry(action).center());
                    }
                });
            QTest::mouseClick(w.dialog.windowHandle(), Qt::RightButton, {}, QPoint(5, 5));
        } else {
            Keys(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QTRY_VERIFY(answer.seen);
        QCOMPARE(answer.caption, "Save Site File");
        QTRY_COMPARE(ShownTitle(w), QFileInfo(path).fileName() + " - " + Caption);
        QVERIFY(QFileInfo(path).isFile());

        // Another model returns every row to its presets.
        QVERIFY(PickWithMouse(w.Combo(ids::Model), model == 0 ? 1 : 0));
        QVERIFY(w.Snapshot() != shown);
        UnsavedAnswer discard(QMessageBox::Discard);
        OpenWithKeys(w, path);
        QVERIFY(discard.seen);
        QCOMPARE(w.Snapshot(), shown);
        QCOMPARE(SendAndReceive(w), before);
    }

    // Save writes back what the window does not show; unchanged, the file
    // stays byte for byte as it was.
    void saveKeepsTheLabelsAndAnUnchangedFile()
    {
        const QString path = Path("labels.kest");
        const QByteArray original = TextOf(HaldenSite());
        WriteFile(path, original);
        Window w;
        OpenWithKeys(w, path);
        Keys(w, Qt::Key_S);
        QCOMPARE(ReadAll(path), original);

        QVERIFY(PickWithMouse(w.Zone(3), 1)); // output 3 to zone 1
        QCOMPARE(ShownTitle(w), "labels.kest* - " + Caption);
        Keys(w, Qt::Key_S);
        QCOMPARE(ShownTitle(w), "labels.kest - " + Caption);
        const SiteFileReading saved = ReadSiteFile(FileSystemPath(path));
        QVERIFY(saved.site);
        Site expected = HaldenSite();
        expected.outputs[2].zone = 1;
        QCOMPARE(*saved.site == expected, true);
    }

    // A file written by hand keeps its comments, blank lines, order and
    // unknown keys through a save; only what the window changed is rewritten.
    void saveKeepsWhatPeopleWrote()
    {
        const QString path = Path("hand-written.kest");
        WriteFile(path, ReadAll(DataFile("hand-written-site.kest")));
        Window w;
        NoteCatcher unknownKeys; // the installer's own keys are named once opened
        OpenWithKeys(w, path);
        QTRY_VERIFY(unknownKeys.seen);
        QVERIFY(PickWithMouse(w.Zone(4), 3));
        DetailsAnswer details({{"siteName", "Halden Lodge"},
                               {"sourceLabel2", "Blu-ray"},
                               {"zoneLabel1_1", "Great Hall"},
                               {"zoneLabel2_1", "Terrace"}});
        MenuItem(w, QString::fromWCharArray(L"Site &Details\u2026"));
        QTRY_VERIFY(details.seen);
        QCOMPARE(details.caption, "Site Details");
        QTRY_COMPARE(ShownTitle(w), "hand-written.kest* - " + Caption);
        Keys(w, Qt::Key_S);
        QCOMPARE(ShownTitle(w), "hand-written.kest - " + Caption);
        if (qEnvironmentVariableIsSet("KEST_WRITE_REFERENCE"))
            WriteFile(DataFile("hand-written-site-edited.kest"), ReadAll(path));
        QCOMPARE(ReadAll(path), ReadAll(DataFile("hand-written-site-edited.kest")));
    }

    // Each row shows its label where the user looks for it: the tooltip, and
    // the description a screen reader speaks; an output without its own
    // label shows its zone's.
    void rowsShowTheirLabels()
    {
        const QString path = Path("labelled.kest");
        WriteFile(path, TextOf(HaldenSite()));
        Window w;
        OpenWithKeys(w, path);
        const auto shown = [](QComboBox* list) {
            QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(list);
            return list->toolTip() + '|' + a11y->text(QAccessible::Description);
        };
        QCOMPARE(shown(w.Source(1)), "TV|TV");
        QCOMPARE(shown(w.Controller(2)), "Kitchen|Kitchen");
        QCOMPARE(shown(w.Zone(3)), "Terrace|Terrace"); // controller 1, zone 3
        QCOMPARE(shown(w.Source(2)), "|");
        QVERIFY(PickWithMouse(w.Zone(3), 1)); // away from the named zone
        QCOMPARE(shown(w.Zone(3)), "|");

        DetailsAnswer details({{"sourceLabel2", "Radio"}, {"sourceLabel1", ""}});
        MenuItem(w, QString::fromWCharArray(L"Site &Details\u2026"));
        QTRY_VERIFY(details.seen);
        QTRY_COMPARE(shown(w.Source(2)), "Radio|Radio");
        QCOMPARE(shown(w.Source(1)), "|");
    }

    // New leaves the file: the start configuration, no file in the title, and
    // the next Save asks where; unsaved changes are asked about first.
    void newStartsAnotherSite_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Discard") << int(QMessageBox::Discard);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    }

    void newStartsAnotherSite()
    {
        QFETCH(int, answer);
        const QString path = Path("previous.kest");
        const QByteArray original = TextOf(HaldenSite());
        WriteFile(path, original);
        Window w;
        const QStringList start = w.Snapshot();
        OpenWithKeys(w, path);
        QVERIFY(PickWithMouse(w.Source(2), 5));
        const QStringList edited = w.Snapshot();
        UnsavedAnswer asked{QMessageBox::StandardButton(answer)};
        Keys(w, Qt::Key_N);
        QTRY_VERIFY(asked.seen);
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(w.Snapshot(), edited);
            QCOMPARE(ShownTitle(w), "previous.kest* - " + Caption);
            return;
        }
        QCOMPARE(w.Snapshot(), start);
        QCOMPARE(ShownTitle(w), Caption);
        QCOMPARE(w.Source(1)->toolTip(), QString()); // the old site's labels went with it

        const QString next = Path("next.kest");
        FileDialogAnswer saveAs(next);
        Keys(w, Qt::Key_S);
        QVERIFY(saveAs.seen);
        QCOMPARE(saveAs.caption, "Save Site File");
        QCOMPARE(ReadAll(path), original);
        QCOMPARE(ReadAll(next), QByteArray::fromStdString(SiteText(SiteFromModel([] {
                     ConfigurationModel model;
                     model.InitConfigurationModel();
                     return model;
                 }()))));
    }

    // File dialogs open in the folder of the file in use, after Save As too,
    // else in the one last used; Export offers the site's name beside it.
    void fileDialogsStartWhereTheWorkIs()
    {
        QVERIFY(QDir(dir_.path()).mkpath("work/a") && QDir(dir_.path()).mkpath("work/b") &&
                QDir(dir_.path()).mkpath("work/c"));
        const QString a = Path("work/a"), b = Path("work/b"), c = Path("work/c");
        WriteFile(a + "/site.kest", TextOf(HaldenSite()));
        Window w;
        OpenWithKeys(w, a + "/site.kest");

        FileDialogAnswer exported(QString{}); // the offered name, as it is
        Keys(w, Qt::Key_P);
        QVERIFY(exported.seen);
        QCOMPARE(exported.folder, a);
        QCOMPARE(exported.suggested, "site.pdf");
        QVERIFY(QFileInfo::exists(a + "/site.pdf"));

        FileDialogAnswer elsewhere(c + "/other-sheet.pdf"); // a sheet kept in another folder
        Keys(w, Qt::Key_P);
        QVERIFY(elsewhere.seen);
        FileDialogAnswer savedAs(b + "/moved.kest");
        Keys(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(savedAs.seen);
        QCOMPARE(savedAs.folder, a); // the site's folder, not the sheet's
        QCOMPARE(ShownTitle(w), "moved.kest - " + Caption);

        FileDialogAnswer again(b + "/moved-again.kest");
        Keys(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(again.seen);
        QCOMPARE(again.folder, b);

        Keys(w, Qt::Key_N); // no changes: nothing to ask
        FileDialogAnswer open(a + "/site.kest");
        Keys(w, Qt::Key_O);
        QVERIFY(open.seen);
        QCOMPARE(open.folder, b); // the last used in this run
    }

    // A file the tool cannot take changes nothing and says why, in the
    // core's own words for that file.
    void badFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: a directory
        QTest::addColumn<QString>("mentions");
        QByteArray newer = TextOf(HaldenSite());
        newer.replace("format = 1", "format = 99");
        QByteArray zone = TextOf(HaldenSite());
        zone.replace("zone = 6", "zone = 8");
        QTest::newRow("syntax error")
            << "syntax.kest" << QByteArray("model = \"Kest-4\n") << "line";
        QTest::newRow("newer version") << "newer.kest" << newer << "99";
        QTest::newRow("zone the configuration lacks") << "zone.kest" << zone << "8";
        // A file dialog does not offer a folder to open; a drop can.
        QTest::newRow("a directory, dropped") << "folder.kest" << QByteArray() << "folder.kest";
    }

    void badFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, mentions);
        const QString path = Path(name);
        if (content.isEmpty())
            QVERIFY(QDir().mkpath(path));
        else
            WriteFile(path, content);
        const SiteFileReading reading = ReadSiteFile(FileSystemPath(path));
        QVERIFY(reading.error);

        Window w;
        QVERIFY(PickWithMouse(w.Source(3), 7));
        const QStringList before = w.Snapshot();
        // The pick is neither saved nor sent, so the window asks first.
        UnsavedAnswer discard(QMessageBox::Discard);
        NoteCatcher message;
        if (content.isEmpty())
            QVERIFY(DropOn(w, w.Source(1), {QUrl::fromLocalFile(path)}));
        else
            OpenWithKeys(w, path);
        QTRY_VERIFY(message.seen);
        QCOMPARE(message.caption, QCoreApplication::applicationName());
        // Named with its folder: it is not in the current one.
        const QString shown = QDir::toNativeSeparators(path);
        QCOMPARE(message.text,
                 QString::fromStdString(SiteFileNoteText(shown.toStdString(), *reading.error)));
        QVERIFY2(message.text.startsWith(shown) && message.text.contains(mentions),
                 qPrintable(message.text));
        QVERIFY(discard.seen);
        QCOMPARE(w.Snapshot(), before);
        QCOMPARE(ShownTitle(w), Caption + "*");
    }

    void unknownKeyIsReportedAndTheRestOpens()
    {
        const QString path = Path("extra.kest");
        WriteFile(path, TextOf(HaldenSite()) + "colour = \"blue\"\n");
        Window w;
        NoteCatcher message;
        OpenWithKeys(w, path);
        QTRY_VERIFY(message.seen);
        QVERIFY2(message.text.startsWith(QDir::toNativeSeparators(path)) &&
                     message.text.contains("colour"),
                 qPrintable(message.text));
        QCOMPARE(w.Combo(ids::Model)->currentText(), "Kest-4");
        QCOMPARE(ShownTitle(w), "extra.kest - " + Caption);
    }

    // A save whose file would not open again is refused with the cause and
    // keeps the old file: a zone named under eight zones, after a change to
    // six. Once the name is taken away the save keeps what people wrote.
    void saveThatWouldNotOpenAgainIsRefused()
    {
        const QString path = Path("upstairs.kest");
        QByteArray original = TextOf(SiteFromModel(Preset(Kest8, 1)));
        original += "\n# the loft, over the garage\n[[zone]]\ncontroller = 1\nzone = 7\n"
                    "label = \"Loft\"\n";
        WriteFile(path, original);
        Window w;
        OpenWithKeys(w, path);
        QVERIFY(PickWithMouse(w.Combo(ids::ControllerConfiguration), 3)); // "6 Sources, 6 Zones"
        {
            NoteCatcher message;
            Keys(w, Qt::Key_S);
            QTRY_VERIFY(message.seen);
            QCOMPARE(message.text,
                     "Could not save " + QDir::toNativeSeparators(path) +
                         ": The name of controller 1, zone 7 (\"Loft\") "
                         "cannot be saved: \"6 Sources, 6 Zones\" has zones 1 to 6 only. Take it "
                         "away in Site Details, or choose a configuration with 8 zones.");
        }
        QCOMPARE(ReadAll(path), original);
        QCOMPARE(ShownTitle(w), "upstairs.kest* - " + Caption);

        DetailsAnswer details({{"zoneLabel1_7", QString()}});
        MenuItem(w, QString::fromWCharArray(L"Site &Details\u2026"));
        QTRY_VERIFY(details.seen);
        Keys(w, Qt::Key_S);
        QCOMPARE(ShownTitle(w), "upstairs.kest - " + Caption);
        const SiteFileReading saved = ReadSiteFile(FileSystemPath(path));
        QVERIFY(saved.site);
        QCOMPARE(saved.site->configuration, 3);
        QVERIFY(saved.site->zoneLabels.empty());
        QVERIFY(ReadAll(path).endsWith("\n# the loft, over the garage\n[[zone]]\ncontroller = 1\n"
                                       "zone = 7\nlabel = \"\"\n"));
    }

    // A zone's name taken away stays away, in the file and the window, and
    // the file keeps what people wrote around it.
    void zoneNameTakenAwayStaysAway()
    {
        const QString path = Path("unnamed.kest");
        const QByteArray original = ReadAll(DataFile("hand-written-site.kest"));
        WriteFile(path, original);
        {
            Window w;
            NoteCatcher unknownKeys;
            OpenWithKeys(w, path);
            QTRY_VERIFY(unknownKeys.seen);
            DetailsAnswer details({{"zoneLabel1_1", QString()}});
            MenuItem(w, QString::fromWCharArray(L"Site &Details\u2026"));
            QTRY_VERIFY(details.seen);
            Keys(w, Qt::Key_S);
            QCOMPARE(ShownTitle(w), "unnamed.kest - " + Caption);
            QByteArray expected = original;
            expected.replace("label = \"Lounge\"", "label = \"\"");
            QCOMPARE(ReadAll(path), expected);
            // The next save of the same window, of another change, too.
            QVERIFY(PickWithMouse(w.Source(2), 3));
            Keys(w, Qt::Key_S);
            expected.replace("2 = { input = 2 }", "2 = { input = 3 }");
            QCOMPARE(ReadAll(path), expected);
        }
        const QByteArray saved = ReadAll(path);
        Window again;
        NoteCatcher unknownKeys;
        OpenWithKeys(again, path);
        QTRY_VERIFY(unknownKeys.seen);
        QVERIFY(PickWithMouse(again.Source(2), 2));
        QVERIFY(PickWithMouse(again.Source(2), 3));
        Keys(again, Qt::Key_S);
        QCOMPARE(ReadAll(path), saved);
        const SiteFileReading reading = ReadSiteFile(FileSystemPath(path));
        QVERIFY(reading.site);
        QVERIFY(!reading.site->zoneLabels.contains({1, 1}));
    }

    // A save that cannot finish leaves the old file and names the cause.
    void failedSaveKeepsTheOldFile()
    {
        QVERIFY(QDir(dir_.path()).mkpath("full"));
        const QString path = Path("full/full.kest");
        const QByteArray original = TextOf(HaldenSite());
        WriteFile(path, original);
        Window w;
        OpenWithKeys(w, path);
        QVERIFY(PickWithMouse(w.Source(1), 2));
        {
            const FileSizeLimit full(64);
            NoteCatcher message;
            Keys(w, Qt::Key_S);
            QTRY_VERIFY(message.seen);
            const QString said = "Could not save " + QDir::toNativeSeparators(path) + ": ";
            QVERIFY2(message.text.startsWith(said), qPrintable(message.text));
            QVERIFY2(message.text.size() > said.size(), qPrintable(message.text));
        }
        QCOMPARE(ReadAll(path), original);
        const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(Path("full")).entryList(everything), QStringList{"full.kest"});
        QCOMPARE(ShownTitle(w), "full.kest* - " + Caption);
        Keys(w, Qt::Key_S); // with room on the disk again
        QCOMPARE(ShownTitle(w), "full.kest - " + Caption);
        QVERIFY(ReadAll(path) != original);
    }

    // Only a file with unsaved changes holds the window open, and only until
    // the user answers.
    void closeAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<QString>("closeBy");
        QTest::addColumn<int>("answer");
        QTest::newRow("Close button, Cancel") << "button" << int(QMessageBox::Cancel);
        QTest::newRow("Escape, Discard") << "escape" << int(QMessageBox::Discard);
        QTest::newRow("close box, Save") << "close" << int(QMessageBox::Save);
    }

    void closeAsksAboutUnsavedChanges()
    {
        QFETCH(QString, closeBy);
        QFETCH(int, answer);
        const QString path = Path("closing.kest");
        const QByteArray original = TextOf(HaldenSite());
        WriteFile(path, original);
        Window w;
        OpenWithKeys(w, path);
        QVERIFY(PickWithMouse(w.Source(2), 5));
        UnsavedAnswer asked{QMessageBox::StandardButton(answer)};
        if (closeBy == "button")
            ClickAt(w.Button(ids::Ok));
        else if (closeBy == "escape")
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Escape);
        else
            w.dialog.windowHandle()->close(); // as the window manager asks
        QTRY_VERIFY(asked.seen);
        QCOMPARE(asked.text, "closing.kest has changes that are not saved. Save them?");
        QTRY_COMPARE(w.dialog.isVisible(), answer == QMessageBox::Cancel);
        QCOMPARE(ReadAll(path) == original, answer != QMessageBox::Save);
        if (answer == QMessageBox::Cancel)
            QCOMPARE(ShownTitle(w), "closing.kest* - " + Caption);
    }

    void openingAnotherFileAsksFirst()
    {
        const QString path = Path("first.kest");
        WriteFile(path, TextOf(HaldenSite()));
        Window w;
        OpenWithKeys(w, path);
        QVERIFY(PickWithMouse(w.Source(2), 5));
        const QStringList edited = w.Snapshot();
        UnsavedAnswer cancel(QMessageBox::Cancel);
        bool dialogShown = false;
        Watch dialogWatch([] { return ModalInFront<QFileDialog>(); },
                          [&dialogShown] {
                              dialogShown = true;
                              ModalInFront()->close();
                          });
        Keys(w, Qt::Key_O);
        QVERIFY(cancel.seen);
        QTest::qWait(100);
        QVERIFY(!dialogShown);
        QCOMPARE(w.Snapshot(), edited);
        QCOMPARE(ShownTitle(w), "first.kest* - " + Caption);
    }

    // The sheet holds the site, every row with its label, and the fingerprint
    // of the frames the device receives.
    void routingSheetIsOnePageWithRowsAndFingerprint()
    {
        const QString site = Path("sheet.kest");
        WriteFile(site, TextOf(HaldenSite()));
        Window w;
        OpenWithKeys(w, site);
        const QByteArray sent = SendAndReceive(w);
        const QString fingerprint = QString::fromStdString(FramesFingerprint(SplitFrames(sent)));

        const QString pdf = Path("sheet"); // the dialog adds the suffix
        FileDialogAnswer answer(pdf);
        Keys(w, Qt::Key_P);
        QVERIFY(answer.seen);
        QCOMPARE(answer.caption, "Export Routing Sheet");
        QVERIFY(QFileInfo::exists(pdf + ".pdf"));

        QProcess info;
        info.start("pdfinfo", {pdf + ".pdf"});
        QVERIFY(info.waitForFinished());
        QVERIFY2(info.readAllStandardOutput().contains("Pages:           1\n"), "not one page");
        QProcess text;
        text.start("pdftotext", {"-layout", pdf + ".pdf", "-"});
        QVERIFY(text.waitForFinished());
        // Read as words: the font joins "fi" into one glyph.
        const QString sheet =
            QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0xFB01), "fi");
        for (const QString& part :
             {QString("Halden Hotel"), QString("Kest-4"), QString("7 Sources, 6 Zones (Halden)"),
              QString("Source 1"), QString("Source 12"), QString("Kest Output 1"),
              QString("Kest Output 8"), QString("Input 3"), QString("Controller 1, Zone 6"),
              QString("TV"), QString("Kitchen"), QString("Terrace"), fingerprint,
              QString("sheet.kest"), QString("Kest Configuration Tool " KEST_VERSION)})
            QVERIFY2(sheet.contains(part), qPrintable(part + " is missing from:\n" + sheet));
        // The rows a Kest-4 and the Halden layout fix, as the window greys them.
        const QStringList lines = sheet.split('\n');
        const auto line = [&lines](const QString& row) {
            for (const QString& l : lines) {
                if (l.contains(QRegularExpression("\\b" + row + "\\b")))
                    return l;
            }
            return QString();
        };
        for (const QString fixed : {"Source 8", "Source 12", "Kest Output 5", "Kest Output 8"})
            QVERIFY2(line(fixed).contains("(fixed)"), qPrintable(fixed + ": " + line(fixed)));
        for (const QString open : {"Source 1", "Source 7", "Kest Output 1", "Kest Output 4"})
            QVERIFY2(!line(open).isEmpty() && !line(open).contains("(fixed)"),
                     qPrintable(open + ": " + line(open)));
    }

    // A sheet of changes the file does not hold says so, instead of naming
    // the file as if it held them; the fingerprint is of what a send writes.
    void sheetOfUnsavedChangesSaysSo()
    {
        const QString site = Path("changed.kest");
        WriteFile(site, TextOf(HaldenSite()));
        Window w;
        OpenWithKeys(w, site);
        QVERIFY(PickWithMouse(w.Source(2), 0));
        const QString pdf = Path("changed-sheet.pdf");
        FileDialogAnswer answer(pdf);
        Keys(w, Qt::Key_P);
        QVERIFY(answer.seen);
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString sheet = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(sheet.contains("changed.kest, with changes that are not saved"),
                 qPrintable(sheet));
        QCOMPARE(ReadAll(site), TextOf(HaldenSite()));
    }

    // Save of a site without a file offers the site's name as the file's.
    void saveSuggestsTheSiteName()
    {
        Window w;
        {
            DetailsAnswer details(QList<QPair<QString, QString>>{{"siteName", "Villa Nord/West"}});
            Keys(w, Qt::Key_D);
            QTRY_VERIFY(details.seen);
        }
        FileDialogAnswer answer(Path("villa.kest"));
        Keys(w, Qt::Key_S);
        QVERIFY(answer.seen);
        QCOMPARE(answer.suggested, "Villa Nord-West.kest"); // a name a file can have
        QCOMPARE(ShownTitle(w), "villa.kest - " + Caption);
    }

    void failedExportKeepsTheOldSheet()
    {
        QVERIFY(QDir(dir_.path()).mkpath("sheets"));
        const QString pdf = Path("sheets/old-sheet.pdf");
        WriteFile(pdf, "an earlier sheet");
        Window w;
        NoteCatcher message;
        {
            const FileSizeLimit full(64);
            FileDialogAnswer answer(pdf);
            Keys(w, Qt::Key_P);
            QTRY_VERIFY(message.seen);
        }
        QVERIFY2(message.text.startsWith("Could not write the routing sheet " +
                                         QDir::toNativeSeparators(pdf) + ": ") &&
                     message.text.endsWith('.') && !message.text.contains("Unknown error"),
                 qPrintable(message.text));
        QCOMPARE(ReadAll(pdf), QByteArray("an earlier sheet"));
        QCOMPARE(
            QDir(Path("sheets")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"old-sheet.pdf"});
    }

    // A drop lands wherever the user lets go; only one site file opens.
    void dropOpensOneSiteFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("opens");
        QTest::newRow("one site file") << QStringList{"dropped.kest"} << true;
        QTest::newRow("upper-case suffix") << QStringList{"DROPPED.KEST"} << true;
        QTest::newRow("another kind of file") << QStringList{"dropped.txt"} << false;
        QTest::newRow("two site files") << QStringList{"one.kest", "two.kest"} << false;
    }

    void dropOpensOneSiteFile()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, opens);
        QList<QUrl> urls;
        for (const QString& name : names) {
            WriteFile(Path(name), TextOf(HaldenSite()));
            urls << QUrl::fromLocalFile(Path(name));
        }
        Window w;
        const QStringList before = w.Snapshot();
        QCOMPARE(DropOn(w, w.Zone(2), urls), opens);
        if (opens) {
            QTRY_COMPARE(ShownTitle(w), names.first() + " - " + Caption);
            QCOMPARE(w.Combo(ids::Model)->currentText(), "Kest-4");
        } else {
            QCOMPARE(ShownTitle(w), Caption);
            QCOMPARE(w.Snapshot(), before);
        }
    }

    // The file items follow About in the context menu, with their keys.
    void contextMenuOffersTheFileItems()
    {
        Window w;
        QStringList items;
        Watch menuWatch([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                        [&items] {
                            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                            for (QAction* action : menu->actions())
                                items
                                    << (action->isSeparator()
                                            ? QString("-")
                                            : action->text() + ' ' + action->shortcut().toString());
                            menu->close();
                        });
        QTest::mouseClick(w.dialog.windowHandle(), Qt::RightButton, {}, QPoint(5, 5));
        QTRY_COMPARE(items,
                     QStringList({"&About KestConfigurationTool... F1", "-", "&New Ctrl+N",
                                  "&Open... Ctrl+O", "&Save Ctrl+S", "Save &As... Ctrl+Shift+S",
                                  "&Export Routing Sheet... Ctrl+P", "Site &Details\u2026 Ctrl+D",
                                  "Serial Se&rver... Ctrl+K"}));
    }
};

QTEST_MAIN(SiteWindowTest)
#include "tst_site_window.moc"
