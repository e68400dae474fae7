#include "LineWait.h"

#include "StopRequest.h"

#include <QTimer>

#include <algorithm>
#include <optional>

namespace kest {

namespace {

// How soon a stop the user asked for ends a wait that nothing else wakes.
constexpr std::chrono::milliseconds StopTick{20};

bool Wait(const QDeadlineTimer& deadline, const WaitWake& wake, const std::function<bool()>& ready,
          QEventLoop::ProcessEventsFlags flags, const StopRequest* stop)
{
    const auto stopped = [stop] { return stop != nullptr && stop->Requested(); };
    if (stopped())
        return false;
    if (ready())
        return true;
    QEventLoop loop;
    std::optional<QSocketNotifier> notifier;
    if (wake.descriptor >= 0) {
        notifier.emplace(wake.descriptor, wake.type);
        QObject::connect(&*notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    }
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!deadline.hasExpired()) {
        std::chrono::milliseconds left(std::max<qint64>(deadline.remainingTime(), 0));
        if (!notifier)
            left = std::min(left, wake.tick);
        if (stop != nullptr)
            left = std::min(left, StopTick);
        timer.start(left);
        loop.exec(flags);
        if (stopped())
            return false;
        if (ready())
            return true;
    }
    return false;
}

} // namespace

bool WaitUntil(const QDeadlineTimer& deadline, const WaitWake& wake,
               const std::function<bool()>& ready, QEventLoop::ProcessEventsFlags flags)
{
    return Wait(deadline, wake, ready, flags, nullptr);
}

bool WaitUntil(const QDeadlineTimer& deadline, const WaitWake& wake,
               const std::function<bool()>& ready, const StopRequest* stop)
{
    return stop == nullptr
               ? Wait(deadline, wake, ready, QEventLoop::ExcludeUserInputEvents, nullptr)
               : Wait(deadline, wake, ready, QEventLoop::AllEvents, stop);
}

} // namespace kest
