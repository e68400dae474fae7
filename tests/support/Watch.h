#pragma once

// Acts once, as soon as `ready` says so: a modal dialog or popup the test
// answers from inside the event loop that shows it.

#include <QTimer>

#include <functional>

class Watch {
public:
    Watch(std::function<bool()> ready, std::function<void()> action)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, ready, action] {
            if (!ready())
                return;
            timer_.stop();
            action();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};
