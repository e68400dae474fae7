#pragma once

// Events as the platform delivers them to a window: spontaneous, so Qt hands
// them on from widget to parent as it does a user's.

#include <QCoreApplication>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

// `notches` turns of the mouse wheel at `at` in the window; up is positive.
inline void WheelAt(QWindow* window, QPoint at, int notches)
{
    QWindowSystemInterface::handleWheelEvent(window, at, window->mapToGlobal(at), QPoint(),
                                             QPoint(0, 120 * notches));
    QCoreApplication::processEvents();
}

// The window system's close request, as from the title bar's close box.
inline void CloseBoxOf(QWindow* window)
{
    QWindowSystemInterface::handleCloseEvent(window);
    QCoreApplication::processEvents();
}

// A key pressed and released as the platform reports it: queued, for the
// next event loop that takes input, not handed to the window at once.
inline void QueueKeyClick(QWindow* window, Qt::Key key)
{
    using W = QWindowSystemInterface;
    W::handleKeyEvent<W::AsynchronousDelivery>(window, QEvent::KeyPress, key, Qt::NoModifier);
    W::handleKeyEvent<W::AsynchronousDelivery>(window, QEvent::KeyRelease, key, Qt::NoModifier);
}

// A click of the left button at `at` in the window, queued the same way.
inline void QueueClick(QWindow* window, QPoint at)
{
    using W = QWindowSystemInterface;
    const QPoint global = window->mapToGlobal(at);
    W::handleMouseEvent<W::AsynchronousDelivery>(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
    W::handleMouseEvent<W::AsynchronousDelivery>(window, at, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
}
