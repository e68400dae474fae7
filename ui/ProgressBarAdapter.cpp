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
    counter_.Step();
    Update();
}

void ProgressBarAdapter::Show()
{
    bar_.show();
}

void ProgressBarAdapter::Hide()
{
    bar_.hide();
}

void ProgressBarAdapter::Update()
{
    bar_.setValue(counter_.Position());
}

} // namespace kest
