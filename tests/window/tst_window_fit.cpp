// The window on the screen it opens on: where it is larger than the work
// area every control stays reachable; where it fits it is as it always was.
// CTest runs this suite on several screens (tests/screens/, Xvfb).

#include "PtyPeer.h"
#include "WindowFixture.h"
#include "WindowSystemEvents.h"

#include <QCursor>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QSet>

using namespace kest;
using namespace std::chrono_literals;

namespace {

// Whether `widget` is in view: the middle half of it, where its text is,
// lies inside the window, clear of any scroll bar the window shows and within
// the screen's work area, and a click there reaches it.
bool InView(const QWidget* widget)
{
    QWidget* window = widget->window();
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    QRegion shown = QRegion(place) & window->rect();
    for (const QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        if (bar->isVisible())
            shown -= QRect(bar->mapTo(window, QPoint(0, 0)), bar->size());
    }
    const QRect middle = place.adjusted(place.width() / 4, place.height() / 4, -place.width() / 4,
                                        -place.height() / 4);
    const QRect onScreen(window->mapToGlobal(middle.topLeft()), middle.size());
    return (shown & middle) == QRegion(middle) &&
           window->screen()->availableGeometry().contains(onScreen) &&
           window->childAt(middle.center()) == widget;
}

// The window, active as after a user's click: without a window manager
// nothing else activates it.
void Activate(Window& w)
{
    w.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Off the window, so that no control shows as hovered.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    }

    void frameLiesWithinTheWorkArea()
    {
        Window w;
        const QRect area = w.dialog.screen()->availableGeometry();
        QVERIFY2(area.contains(w.dialog.frameGeometry()),
                 qPrintable(QString("frame %1,%2 %3x%4 in %5x%6")
                                .arg(w.dialog.frameGeometry().x())
                                .arg(w.dialog.frameGeometry().y())
                                .arg(w.dialog.frameGeometry().width())
                                .arg(w.dialog.frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
    }

    // The user brings the button into view with the wheel over the middle of
    // the window, whatever lies there, and clicks it.
    void sendButtonClickedWhereItShowsSends()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        Activate(w);
        const QStringList before = w.Snapshot();
        QPushButton* send = w.Button(ids::Send);
        const QPoint middle = w.dialog.rect().center();
        for (int notch = 0; notch < 40 && !InView(send); ++notch)
            WheelAt(w.dialog.windowHandle(), middle, -1);
        QVERIFY2(InView(send), "the wheel did not bring the send button into view");
        QCOMPARE(w.Snapshot(), before);

        w.Send();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received(), AllFrames());
    }

    // The window opens at its top: the port list, the first choice, is in
    // view, and so is the control that has the focus.
    void opensShowingTheTop()
    {
        Window w;
        Activate(w);
        QVERIFY(InView(w.Combo(ids::ComPort)));
        QVERIFY(InView(w.Combo(ids::Model)));
        QVERIFY2(InView(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
        QVERIFY(PickWithMouse(w.Combo(ids::ComPort), 2));
        QCOMPARE(w.Combo(ids::ComPort)->currentText(), "COM3");
    }

    // Tab visits every control once and each is in view when it has the
    // focus, there for the mouse too.
    void tabKeepsTheFocusedControlInView()
    {
        Window w;
        Activate(w);
        QSet<QWidget*> visited;
        QWidget* focus = QApplication::focusWidget();
        const QWidget* first = focus;
        do {
            QVERIFY(focus && !visited.contains(focus));
            visited.insert(focus);
            QVERIFY2(InView(focus), qPrintable(focus->objectName()));
            QTest::keyClick(w.dialog.windowHandle(), Qt::Key_Tab);
            focus = QApplication::focusWidget();
        } while (focus != first && visited.size() < 100);
        // Both buttons and every list that takes the focus at the start.
        int lists = 0;
        for (QComboBox* box : w.AllLists())
            lists += box->isEnabled();
        QCOMPARE(visited.size(), 2 + lists);
    }

    // Moved to a screen too small for it, the window fits that one too; back
    // on the large screen it is whole again.
    void followsTheWindowToAnotherScreen()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("needs a large and a small screen");
        Window w;
        QScreen* large = w.dialog.screen();
        QScreen* small = screens.at(screens.at(0) == large ? 1 : 0);
        const QSize whole = w.dialog.size();
        const auto moveTo = [&w](QScreen* screen) {
            w.dialog.move(screen->availableGeometry().topLeft());
            w.dialog.windowHandle()->setScreen(screen); // as the window system says on a move
        };
        moveTo(small);
        QVERIFY(small->availableGeometry().contains(w.dialog.frameGeometry()));
        QVERIFY(w.dialog.height() < whole.height());
        QVERIFY(InView(w.Button(ids::Ok)));
        moveTo(large);
        QCOMPARE(w.dialog.size(), whole);
        QVERIFY(!w.dialog.findChild<QScrollBar*>());
    }

    // At scale 1 on a large screen the window is the one it always was,
    // below the menu bar; the bar is as its own picture shows it.
    void unchangedWhereItFits()
    {
        const QString reference = qEnvironmentVariable("KEST_REFERENCE_PICTURE");
        const QString barReference = qEnvironmentVariable("KEST_MENU_BAR_PICTURE");
        if (reference.isEmpty() || barReference.isEmpty())
            QSKIP("compared on the large screen only");
        Window w;
        Activate(w);
        QTest::qWait(200); // what the window system still has to draw
        const QImage whole = w.dialog.screen()
                                 ->grabWindow(w.dialog.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const int bar = w.dialog.findChild<QMenuBar*>()->height();
        const QImage shown = whole.copy(0, bar, whole.width(), whole.height() - bar);
        const QImage shownBar = whole.copy(0, 0, whole.width(), bar);
        if (qEnvironmentVariableIsSet("KEST_WRITE_REFERENCE")) {
            QVERIFY(shown.save(reference) && shownBar.save(barReference));
            QSKIP("references written");
        }
        const auto same = [](const QImage& image, const QString& picture, const QString& name) {
            const QImage expected = QImage(picture).convertToFormat(QImage::Format_RGB32);
            if (expected.isNull())
                return "no picture " + picture;
            if (image == expected)
                return QString();
            image.save(QDir::temp().filePath(name));
            return "the window differs from " + picture + "; it is in " +
                   QDir::temp().filePath(name);
        };
        QCOMPARE(shown.size(), QImage(reference).size());
        const QString controls = same(shown, reference, "kest-window-shown.png");
        QVERIFY2(controls.isEmpty(), qPrintable(controls));
        const QString menuBar = same(shownBar, barReference, "kest-menu-bar-shown.png");
        QVERIFY2(menuBar.isEmpty(), qPrintable(menuBar));
    }
};

QTEST_MAIN(WindowFitTest)
#include "tst_window_fit.moc"
