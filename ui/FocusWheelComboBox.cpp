#include "FocusWheelComboBox.h"

#include <QWheelEvent>

namespace kest {

FocusWheelComboBox::FocusWheelComboBox(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus); // Qt's own also takes the focus from the wheel
}

void FocusWheelComboBox::showPopup()
{
    if (beforePopup_)
        beforePopup_();
    QComboBox::showPopup();
}

void FocusWheelComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace kest
