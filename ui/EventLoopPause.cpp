#include "EventLoopPause.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace kest {

void EventLoopPause::Wait(std::chrono::milliseconds duration)
{
    const QDeadlineTimer deadline(duration, Qt::PreciseTimer);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A nested quit() from elsewhere could end the loop early: wait out the rest.
    while (!deadline.hasExpired()) {
        timer.start(std::chrono::milliseconds(deadline.remainingTime()));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace kest
