#include "ProgressBarAdapter.h"

#include <QProgressBar>

namespace kest {

ProgressBarAdapter::ProgressBarAdapter(QProgressBar& bar) : bar_(bar)
{
    bar_.setRange(counter_.Lower(), counter_.Upper());
    Update();
}

void ProgressBarAdapter::SetRange(int lower, int upper)
{
    counter_.SetRange(lower, upper);
    bar_.setRange(counter_.Lower(), counter_.Upper());
    Update();
}

void ProgressBarAdapter::SetStep(int step)
{
    counter_.SetStep(step);
}

void ProgressBarAdapter::SetPosition(int position)
{
    counter_.SetPosition(position);
    Update();
}

void ProgressBarAdapter::Step()
{
    StopSaying();
    counter_.Step();
    Update();
}

void ProgressBarAdapter::Show()
{
    bar_.show();
}

void ProgressBarAdapter::Hide()
{
    StopSaying();
    bar_.hide();
}

void ProgressBarAdapter::SayUntilFirstStep(const QString& text)
{
    bar_.setFormat(text);
    bar_.setTextVisible(true);
    bar_.setAccessibleDescription(text);
}

void ProgressBarAdapter::StopSaying()
{
    if (!bar_.isTextVisible())
        return;
    bar_.setTextVisible(false);
    bar_.resetFormat();
    bar_.setAccessibleDescription({});
}

void ProgressBarAdapter::Update()
{
    // QProgressBar repaints at once on every new value, between one frame's
    // close and the next open; let the event loop paint it during the pause.
    bar_.setUpdatesEnabled(false);
    bar_.setValue(counter_.Position());
    bar_.setUpdatesEnabled(true); // schedules the paint
}

} // namespace kest
