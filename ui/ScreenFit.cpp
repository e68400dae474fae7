#include "ScreenFit.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace kest {
namespace {

// The screen a dialog without a parent opens on, chosen as Qt places it.
QScreen* OpeningScreen(const QWidget& window)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary && primary->virtualSiblings().size() > 1) {
        if (QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos()))
            return underPointer;
    }
    return window.screen() ? window.screen() : primary;
}

// The window system's frame around the window; before it has framed the
// window, the frame that Qt's own dialog placement allows for.
QMargins FrameMargins(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle()) {
        if (const QMargins known = handle->frameMargins(); !known.isNull())
            return known;
    }
    return {10, 40, 10, 10};
}

// The window's own controls, in stacking order from the bottom.
QList<QWidget*> Controls(const QWidget& parent, const QWidget* band)
{
    QList<QWidget*> controls;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child != band)
            controls << child;
    }
    return controls;
}

// Moves controls to another parent in the same window, `down` pixels lower,
// keeping their stacking, visibility, size, focus order and the focus itself.
void MoveControls(const QList<QWidget*>& controls, QWidget& to, int down)
{
    QWidget* focus = to.window()->focusWidget();
    for (QWidget* control : controls) {
        const bool hidden = control->isHidden();
        const QPoint place = control->pos() + QPoint(0, down);
        control->setParent(&to); // lands on top of those moved before it
        control->move(place);
        control->setVisible(!hidden);
    }
    if (focus && focus->window() == to.window())
        focus->setFocus(Qt::OtherFocusReason);
}

} // namespace

ScreenFit::ScreenFit(QWidget& window, QWidget* band)
    : QObject(&window), window_(window), band_(band), full_(window.size())
{
    window_.installEventFilter(this);
}

int ScreenFit::BandHeight() const
{
    return band_ ? band_->height() : 0;
}

void ScreenFit::FitBeforeShow()
{
    if (QScreen* screen = OpeningScreen(window_))
        FitTo(*screen);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    // The window system's window exists once the window shows.
    if (watched == &window_ && event->type() == QEvent::Show && !followsScreen_ &&
        window_.windowHandle()) {
        followsScreen_ = true;
        connect(window_.windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
            if (screen && window_.isVisible())
                FitTo(*screen);
        });
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::FitTo(const QScreen& screen)
{
    const QSize room = screen.availableGeometry().size().shrunkBy(FrameMargins(window_));
    if (full_.width() <= room.width() && full_.height() <= room.height()) {
        Unwrap();
        window_.setFixedSize(full_);
        if (band_)
            band_->resize(full_.width(), band_->height());
        return;
    }
    Wrap();
    // Room for the scroll bar each way that needs one.
    const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                 scroll_->verticalScrollBar());
    bool down = full_.height() > room.height();
    const bool across = full_.width() + (down ? bar : 0) > room.width();
    down = full_.height() + (across ? bar : 0) > room.height();
    const QSize size(std::min(full_.width() + (down ? bar : 0), room.width()),
                     std::min(full_.height() + (across ? bar : 0), room.height()));
    window_.setFixedSize(size);
    if (band_)
        band_->resize(size.width(), band_->height());
    scroll_->setGeometry(QRect(0, BandHeight(), size.width(), size.height() - BandHeight()));
    QWidget* focus = window_.focusWidget();
    if (!window_.isVisible()) {
        // A window opens at its top, where its first choice is; the focus
        // moves there if it would lie out of view.
        const QRect top(QPoint(), size - QSize(0, BandHeight()));
        const QWidget* content = scroll_->widget();
        if (focus && content->isAncestorOf(focus) &&
            !top.contains(QRect(focus->mapTo(content, QPoint()), focus->size()))) {
            if (QWidget* first = TopmostControl())
                first->setFocus(Qt::OtherFocusReason);
        }
        scroll_->verticalScrollBar()->setValue(0);
        scroll_->horizontalScrollBar()->setValue(0);
        return;
    }
    if (focus && scroll_->widget()->isAncestorOf(focus))
        scroll_->ensureWidgetVisible(focus);
}

// The control nearest the top left that takes the focus by Tab.
QWidget* ScreenFit::TopmostControl() const
{
    QWidget* best = nullptr;
    const auto place = [](const QWidget* w) { return std::pair(w->y(), w->x()); };
    for (QWidget* w : scroll_->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden() &&
            (!best || place(w) < place(best)))
            best = w;
    }
    return best;
}

void ScreenFit::Wrap()
{
    if (scroll_)
        return;
    const QList<QWidget*> controls = Controls(window_, band_);
    // The area and its content join the window first, so the controls move
    // within one window and keep their order for Tab.
    scroll_ = new QScrollArea(&window_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setFixedSize(full_ - QSize(0, BandHeight()));
    scroll_->setWidget(content);
    MoveControls(controls, *content, -BandHeight());
    scroll_->show();
    // Tab brings the next control into view by itself; a click or an access
    // key reaching a control at the edge does so here.
    connect(qApp, &QApplication::focusChanged, scroll_, [this](QWidget*, QWidget* now) {
        if (now && scroll_->widget()->isAncestorOf(now))
            scroll_->ensureWidgetVisible(now);
    });
}

void ScreenFit::Unwrap()
{
    if (!scroll_)
        return;
    MoveControls(Controls(*scroll_->widget(), nullptr), window_, BandHeight());
    delete scroll_;
}

} // namespace kest
