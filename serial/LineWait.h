#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSocketNotifier>

#include <chrono>
#include <functional>

namespace kest {

class StopRequest;

// What wakes a wait to look at its condition again: a descriptor that
// becomes readable or writable, or else a tick.
struct WaitWake {
    static WaitWake On(qintptr descriptor, QSocketNotifier::Type type)
    {
        return {descriptor, type, {}};
    }
    static WaitWake Every(std::chrono::milliseconds tick) { return {-1, {}, tick}; }

    qintptr descriptor = -1;
    QSocketNotifier::Type type = QSocketNotifier::Read;
    std::chrono::milliseconds tick{};
};

// Turns the event loop until `ready` says so or the deadline passes, so that
// windows go on painting; with the default flags user input is held back, so
// that nothing the user does runs inside a line's operation. Returns what
// `ready` said last.
bool WaitUntil(const QDeadlineTimer& deadline, const WaitWake& wake,
               const std::function<bool()>& ready,
               QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);

// The same for a wait that the user may stop (null: one that cannot be
// stopped, input held back): the stop comes as input, so input goes through
// and the application's event filter keeps out whatever else must wait.
// Looks at `stop` every tick at least; false once it says so, whatever
// `ready` says.
bool WaitUntil(const QDeadlineTimer& deadline, const WaitWake& wake,
               const std::function<bool()>& ready, const StopRequest* stop);

} // namespace kest
