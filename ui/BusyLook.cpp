#include "BusyLook.h"

#include <QCoreApplication>
#include <QWidget>

namespace kest {

BusyLook::BusyLook(QWidget& window)
    : window_(window), hadCursor_(window.testAttribute(Qt::WA_SetCursor)), cursor_(window.cursor())
{
    // On the window, not the application: message boxes shown meanwhile take
    // input and keep the ordinary pointer.
    window_.setCursor(Qt::WaitCursor);
}

BusyLook::~BusyLook()
{
    if (hadCursor_)
        window_.setCursor(cursor_);
    else
        window_.unsetCursor();
    if (marked_)
        window_.setWindowTitle(title_);
}

void BusyLook::MarkClosing()
{
    if (marked_)
        return;
    marked_ = true;
    title_ = window_.windowTitle();
    window_.setWindowTitle(
        QCoreApplication::translate("kest::BusyLook", "%1 (closes when the send is done)")
            .arg(title_));
}

} // namespace kest
