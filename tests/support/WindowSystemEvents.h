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
