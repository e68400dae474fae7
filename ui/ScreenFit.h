#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;

namespace kest {

// Keeps every control of a fixed-size window within reach on a screen whose
// work area is smaller than the window: the controls then move into a scroll
// area and the window takes the room the work area has. Where the window
// fits, it keeps its size and its controls stay where they are.
class ScreenFit : public QObject {
public:
    // Takes the window's fixed size, set from its layout, as its full size;
    // `band` (the menu bar), if any, stays across the window's top.
    explicit ScreenFit(QWidget& window, QWidget* band = nullptr);

    // Fits the window to the screen it is about to open on; again whenever
    // it moves to another screen.
    void FitBeforeShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitTo(const QScreen& screen);
    void Wrap();
    void Unwrap();
    [[nodiscard]] QWidget* TopmostControl() const;

    [[nodiscard]] int BandHeight() const;

    QWidget& window_;
    QWidget* band_;
    QSize full_;
    QPointer<QScrollArea> scroll_;
    bool followsScreen_ = false;
};

} // namespace kest
