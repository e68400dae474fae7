#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSocketNotifier>

#include <chrono>
#include <functional>

namespace kest {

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

} // namespace kest
