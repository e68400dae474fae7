#pragma once

#include <QCursor>
#include <QString>

class QWidget;

namespace kest {

// How a window looks while it is busy and takes no input: the wait cursor
// over it, and a title that says a close was taken. Both are undone however
// the busy stretch ends, by return or by exception.
class BusyLook {
public:
    explicit BusyLook(QWidget& window);
    ~BusyLook();
    BusyLook(const BusyLook&) = delete;
    BusyLook& operator=(const BusyLook&) = delete;

    // Says in the title, once, that the window closes when the work is done.
    void MarkClosing();

private:
    QWidget& window_;
    bool hadCursor_;
    QCursor cursor_;
    bool marked_ = false;
    QString title_;
};

} // namespace kest
