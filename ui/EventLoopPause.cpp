#include "EventLoopPause.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <thread>

namespace kest {
namespace {

// Qt's timers fire up to a millisecond late; the last stretch is slept.
constexpr auto Tail = std::chrono::milliseconds(1);

} // namespace

void EventLoopPause::Wait(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    const QDeadlineTimer deadline(duration - Tail, Qt::PreciseTimer);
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
    // At most a millisecond: too short to leave the window unpainted.
    std::this_thread::sleep_until(end);
}

} // namespace kest
