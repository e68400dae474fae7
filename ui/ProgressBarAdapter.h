#pragma once

#include "ProgressCounter.h"
#include "ProgressIndicator.h"

class QProgressBar;
class QString;

namespace kest {

// The window's progress bar with the operations the send sequence expects:
// QProgressBar alone ignores values outside its range and starts at -1.
class ProgressBarAdapter : public ProgressIndicator {
public:
    explicit ProgressBarAdapter(QProgressBar& bar);

    void SetRange(int lower, int upper);
    void SetStep(int step);
    void SetPosition(int position) override;
    void Step() override;
    void Show() override;
    void Hide() override;
    // Shows `text` on the bar until the first frame is written: what the
    // send does while it connects.
    void SayUntilFirstStep(const QString& text);

private:
    void StopSaying();
    void Update();

    QProgressBar& bar_;
    ProgressCounter counter_;
};

} // namespace kest
