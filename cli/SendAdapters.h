#pragma once

#include "MessagePresenter.h"
#include "Pause.h"
#include "ProgressIndicator.h"

#include <QString>
#include <QStringList>

namespace kest::cli {

// The send's progress on stderr: a bar redrawn in place on a terminal, one
// line per frame for a log or a pipe.
class StderrProgress : public ProgressIndicator {
public:
    StderrProgress(int frames, bool terminal) : frames_(frames), terminal_(terminal) {}
    void SetPosition(int position) override { position_ = position; }
    void Step() override;
    void Show() override {}
    void Hide() override;

private:
    int frames_;
    bool terminal_;
    int position_ = 0;
    bool drawn_ = false;
};

// Nothing to keep painting: the pause may sleep.
class SleepPause : public Pause {
public:
    void Wait(std::chrono::milliseconds duration) override;
};

// The window's message boxes, as lines on stderr; kept for the report.
class StderrMessages : public MessagePresenter {
public:
    void ShowMessage(const std::wstring& text) override;
    QStringList shown;
};

} // namespace kest::cli
