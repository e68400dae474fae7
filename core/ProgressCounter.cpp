/*
 * Keeps a position within two inclusive bounds, clamping it when it or the bounds are set and
 * wrapping it on a step.
 */
#include "ProgressCounter.h"

#include <algorithm>

namespace kest {

void ProgressCounter::SetRange(int lower, int upper)
{
    lower_ = lower;
    // std::clamp needs lower <= upper.
    upper_ = std::max(lower, upper);
    position_ = std::clamp(position_, lower_, upper_);
}

void ProgressCounter::SetPosition(int position)
{
    position_ = std::clamp(position, lower_, upper_);
}

void ProgressCounter::Step()
{
    const int next = position_ + step_;
    // From 95 of 0 to 100, a step of 10 gives 0.
    position_ = (next > upper_ || next < lower_) ? lower_ : next;
}

} // namespace kest
