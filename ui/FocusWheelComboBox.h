#pragma once

#include <QComboBox>

namespace kest {

// A drop-down list that the mouse wheel changes only while it has the
// keyboard focus: a wheel turned while the pointer merely passes over it goes
// on to what lies behind (a scroll area scrolls), and does not replace a
// choice the user never meant to touch. A click or Tab gives it the focus.
class FocusWheelComboBox : public QComboBox {
public:
    explicit FocusWheelComboBox(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace kest
