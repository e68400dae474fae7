#include "FleetTable.h"

#include <QCoreApplication>

#include "Console.h"
#include "FleetResults.h"
#include "QtText.h"
#include "SendSequence.h"

#include <algorithm>
#include <cstdio>

#ifndef _WIN32
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace kest::cli {
using namespace kest::fleet;

void PrintSummary(const std::vector<Target>& targets, bool toStdout)
{
    QList<QStringList> rows{{QCoreApplication::translate("kest-config", "Label"),
                             QCoreApplication::translate("kest-config", "Port"),
                             QCoreApplication::translate("kest-config", "Frames"),
                             QCoreApplication::translate("kest-config", "Result")}};
    for (const Target& t : targets)
        rows.append({ToQString(t.row.label), ToQString(t.row.port),
                     QStringLiteral("%1/%2").arg(t.framesWritten).arg(SendSequence::FrameCount),
                     t.result});
    std::vector<int> widths(4, 0);
    for (const QStringList& row : rows) {
        for (int i = 0; i < 4; ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], int(row[i].size()));
    }
    int sent = 0;
    for (const Target& t : targets)
        sent += Succeeded(t.result) ? 1 : 0;
    for (const QStringList& row : rows) {
        QString line;
        for (int i = 0; i < 4; ++i)
            line += (i ? QStringLiteral("  ") : QString()) +
                    (i == 3 ? row[i] : row[i].leftJustified(widths[std::size_t(i)]));
        toStdout ? Out(line) : Err(line);
    }
    const QString total =
        //: %1 is how many succeeded, %n how many targets the run had.
        QCoreApplication::translate("kest-config", "%1 of %n target(s) succeeded.", nullptr,
                                    int(targets.size()))
            .arg(sent);
    toStdout ? Out(total) : Err(total);
}

// Windows consoles may not take the escape sequences.
bool RedrawFits(std::size_t lines)
{
#ifdef _WIN32
    (void)lines;
    return false;
#else
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0)
        return lines <= 20; // a terminal that does not say: the smallest in use
    return lines < size.ws_row;
#endif
}

namespace {

int TerminalWidth()
{
#ifndef _WIN32
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#endif
    return 80;
}

// Cut where it would wrap, so that each cause stays one line.
QString CutTo(const QString& line, int width)
{
    if (line.size() <= width || width < 2)
        return line;
    return line.left(width - 1) + QStringLiteral("…");
}

} // namespace

void FleetProgress::Causes() const
{
    if (!terminal_)
        return;
    const int width = TerminalWidth();
    for (const Target& t : targets_) {
        if (!Succeeded(t.result) && !t.message.isEmpty())
            Err(CutTo(
                QCoreApplication::translate("kest-config", "%1: %2").arg(TargetName(t), t.message),
                width));
    }
}

void FleetProgress::Started(const Target& t)
{
    if (terminal_) {
        Redraw();
        return;
    }
    //: %1 of %2 is the target's place in the run, %3 the target, %4 its site file.
    const QString started =
        dryRun_ ? QCoreApplication::translate("kest-config", "[%1/%2] %3: checking %4")
                : QCoreApplication::translate("kest-config", "[%1/%2] %3: sending %4");
    Err(started.arg(QString::number(IndexOf(t) + 1), QString::number(targets_.size()),
                    TargetName(t), ToQString(t.row.site)));
}

void FleetProgress::Stepped()
{
    if (terminal_)
        Redraw();
}

void FleetProgress::Ended(const Target& t)
{
    if (terminal_) {
        Redraw();
        return;
    }
    // The result word as the report has it; a check writes no frames.
    const bool told = !t.message.isEmpty() && t.result != QLatin1String("sent");
    QString line;
    if (dryRun_)
        line = told ? QStringLiteral("[%1/%2] %3: %4: %5") : QStringLiteral("[%1/%2] %3: %4");
    else if (told)
        //: %4 is the result word, %5 of %6 the frames written, %7 what went wrong.
        line = QCoreApplication::translate("kest-config", "[%1/%2] %3: %4, %5 of %6 frames: %7");
    else
        //: %4 is the result word, %5 of %6 the frames written.
        line = QCoreApplication::translate("kest-config", "[%1/%2] %3: %4, %5 of %6 frames");
    // All at once, so that a label or message with a "%" in it stays as it is.
    const QString place = QString::number(IndexOf(t) + 1);
    const QString count = QString::number(targets_.size());
    const QString written = QString::number(t.framesWritten);
    const QString frames = QString::number(SendSequence::FrameCount);
    if (dryRun_)
        line = told ? line.arg(place, count, TargetName(t), t.result, t.message)
                    : line.arg(place, count, TargetName(t), t.result);
    else
        line = told ? line.arg(place, count, TargetName(t), t.result, written, frames, t.message)
                    : line.arg(place, count, TargetName(t), t.result, written, frames);
    Err(line);
}

void FleetProgress::Redraw()
{
    QByteArray text;
    if (drawn_)
        text += "\x1b[" + QByteArray::number(qsizetype(targets_.size())) + "A";
    for (const Target& t : targets_) {
        QString state;
        if (!t.result.isEmpty())
            state = QStringLiteral("%1 (%2/%3)")
                        .arg(t.result)
                        .arg(t.framesWritten)
                        .arg(SendSequence::FrameCount);
        else if (t.running)
            state = QStringLiteral("[%1%2] %3/%4")
                        .arg(QString(t.progress, '#'),
                             QString(SendSequence::FrameCount - t.progress, '-'))
                        .arg(t.progress)
                        .arg(SendSequence::FrameCount);
        else
            state = QCoreApplication::translate("kest-config", "waiting");
        text += "\x1b[2K" + QStringLiteral("%1  %2").arg(TargetName(t), state).toUtf8() + '\n';
    }
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    std::fflush(stderr);
    drawn_ = true;
}

} // namespace kest::cli
