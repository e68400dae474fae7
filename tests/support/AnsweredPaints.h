#pragma once

#include <QEvent>
#include <QWidget>

// Counts the paints of a widget that answer a repaint asked for with Ask():
// the first paint after each Ask() counts once. A window whose event loop is
// blocked answers none.
class AnsweredPaints : public QObject {
public:
    explicit AnsweredPaints(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }

    void Ask()
    {
        asked_ = true;
        widget_->update();
    }
    [[nodiscard]] int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && asked_) {
            ++count_;
            asked_ = false;
        }
        return false;
    }

private:
    QWidget* widget_;
    bool asked_ = false;
    int count_ = 0;
};
