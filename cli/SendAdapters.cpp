#include "SendAdapters.h"

#include "Console.h"
#include "SendReport.h"

#include <cstdio>
#include <thread>

namespace kest::cli {
using namespace kest::fleet;

void StderrProgress::Step()
{
    ++position_;
    if (!terminal_) {
        Err(ProgressLine(position_, frames_));
        return;
    }
    constexpr int Width = 22;
    const int filled = Width * position_ / frames_;
    const QString bar = QString(filled, '#') + QString(Width - filled, '-');
    const QByteArray line =
        QStringLiteral("\r[%1] %2/%3").arg(bar).arg(position_).arg(frames_).toUtf8();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    drawn_ = true;
}

void StderrProgress::Hide()
{
    if (drawn_)
        Err(QString());
    drawn_ = false;
}

void SleepPause::Wait(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

void StderrMessages::ShowMessage(const std::wstring& text)
{
    const QString message = QString::fromStdWString(text);
    shown << message;
    Err(message);
}

} // namespace kest::cli
