#pragma once

namespace kest {

// What the send sequence sees of the window's progress bar.
class ProgressIndicator {
public:
    virtual ~ProgressIndicator() = default;
    virtual void SetPosition(int position) = 0;
    virtual void Step() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace kest
