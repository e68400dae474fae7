#pragma once

#include <QComboBox>

#include <functional>

namespace kest {

// A drop-down list that the mouse wheel changes only while it has the
// keyboard focus: a wheel turned while the pointer merely passes over it goes
// on to what lies behind (a scroll area scrolls), and does not replace a
// choice the user never meant to touch. A click or Tab gives it the focus.
class FocusWheelComboBox : public QComboBox {
public:
    explicit FocusWheelComboBox(QWidget* parent);

    // Runs `update` each time the list opens, before it is sized.
    void SetBeforePopup(std::function<void()> update) { beforePopup_ = std::move(update); }
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    std::function<void()> beforePopup_;
};

} // namespace kest
