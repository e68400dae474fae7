#pragma once

// Drives the real widgets as a user does: clicks and keys go to the top-level
// window at the place a user would aim, so the window's own hit-testing,
// stacking and focus decide which control gets them.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// Runs `action` once `ready` holds, polling from the event loop; for the
// windows that open modally and block the test until something closes them.
inline void When(std::function<bool()> ready, std::function<void()> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, action] {
        if (!ready())
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

// The modal window in front once it has come up with the keyboard focus, as a
// user answers it: keys and clicks sent before then land in the window behind
// or at a place the dialog has not laid out yet.
template <class Dialog = QWidget> Dialog* ModalInFront()
{
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->windowHandle() ||
        QGuiApplication::focusWindow() != dialog->windowHandle())
        return nullptr;
    return dialog;
}

// Where `at` (the target's centre by default) lies in the target's window.
inline QPoint InWindow(const QWidget* target, QPoint at = {})
{
    return target->mapTo(target->window(), at.isNull() ? target->rect().center() : at);
}

inline QWindow* WindowOf(const QWidget* target)
{
    return target->window()->windowHandle();
}

// A click where `target` shows on screen, delivered to its window.
inline void ClickAt(const QWidget* target, Qt::MouseButton button = Qt::LeftButton, QPoint at = {})
{
    QTest::mouseClick(WindowOf(target), button, {}, InWindow(target, at));
}

// A key pressed while `target` has the focus, delivered to its window.
inline void KeyAt(QWidget* target, Qt::Key key)
{
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(WindowOf(target), key);
}

// Clicks where the list shows and waits for it to open.
inline bool OpenWithMouse(QComboBox* box)
{
    ClickAt(box);
    QAbstractItemView* view = box->view();
    return QTest::qWaitFor([view] { return view->isVisible(); }, 2000);
}

// Opens the list with a click and clicks the entry, as a user picks.
inline bool PickWithMouse(QComboBox* box, int index)
{
    if (!OpenWithMouse(box))
        return false;
    QAbstractItemView* view = box->view();
    QWidget* viewport = view->viewport();
    const QPoint item =
        InWindow(viewport, view->visualRect(view->model()->index(index, 0)).center());
    // Right after it opened, the list ignores a release within a few pixels
    // of the click that opened it (the press-drag-release way of picking)
    // until the double-click interval is over or the pointer has moved away:
    // the hand crosses to the list's far corner first, as it would to aim.
    const QWidget* popup = viewport->window();
    const QPoint opened = popup->mapFromGlobal(box->mapToGlobal(box->rect().center()));
    const QRect list =
        QRect(viewport->mapTo(popup, QPoint(0, 0)), viewport->size()).adjusted(1, 1, -1, -1);
    const QPoint away(
        opened.x() - list.left() > list.right() - opened.x() ? list.left() : list.right(),
        opened.y() - list.top() > list.bottom() - opened.y() ? list.top() : list.bottom());
    QTest::mouseMove(WindowOf(viewport), away);
    QTest::mouseMove(WindowOf(viewport), item);
    QTest::mousePress(WindowOf(viewport), Qt::LeftButton, {}, item);
    QTest::mouseRelease(WindowOf(viewport), Qt::LeftButton, {}, item, 30);
    return QTest::qWaitFor([view] { return !view->isVisible(); }, 2000);
}

inline QStringList Items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}
