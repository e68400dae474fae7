#include "LineWait.h"

#include <QTimer>

#include <algorithm>
#include <optional>

namespace kest {

bool WaitUntil(const QDeadlineTimer& deadline, const WaitWake& wake,
               const std::function<bool()>& ready, QEventLoop::ProcessEventsFlags flags)
{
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
        timer.start(left);
        loop.exec(flags);
        if (ready())
            return true;
    }
    return false;
}

} // namespace kest
