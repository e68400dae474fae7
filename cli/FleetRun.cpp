#include "FleetRun.h"

#include "Console.h"
#include "ExitCodes.h"
#include "FleetConclusion.h"
#include "QtText.h"
#include "SendReport.h"
#include "SendSequence.h"
#include "StopSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <memory>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kest::cli {
namespace {

constexpr int KillGraceMs = 5000;

// A dry run's sentence: what would be sent where.
QString WouldSend(const Target& t)
{
    const QString port = ToQString(t.row.port);
    return QCoreApplication::translate("kest-config",
                                       "Would send the %1 frames of %2 (fingerprint %3) to %4.")
        .arg(SendSequence::FrameCount)
        .arg(ToQString(t.row.site), t.fingerprint,
             t.resolved.isEmpty() || t.resolved == port
                 ? port
                 : QStringLiteral("%1 (%2)").arg(port, t.resolved));
}

} // namespace

FleetRun::FleetRun(std::vector<Target>& targets, const FleetOptions& options,
                   const StopSignals& stop)
    : targets_(targets), options_(options), stop_(stop),
      progress_(targets, StderrIsTerminal() && RedrawFits(targets.size()), options.dryRun)
{
}

void FleetRun::Exec()
{
#ifndef _WIN32
    // A send holds a few pipes to this run; hundreds of them outgrow the
    // soft limit of open files that many systems start with.
    constexpr rlim_t Enough = 8192;
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < Enough &&
        files.rlim_cur < files.rlim_max) {
        files.rlim_cur = std::min(files.rlim_max, Enough);
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
#endif
    std::unique_ptr<QSocketNotifier> wake;
    QTimer poll; // where the system has no descriptor to wake on
    if (stop_.WakeFd() >= 0) {
        wake = std::make_unique<QSocketNotifier>(stop_.WakeFd(), QSocketNotifier::Read);
        QObject::connect(wake.get(), &QSocketNotifier::activated, [&] {
            wake->setEnabled(false);
            StopAll();
        });
    } else {
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (stop_.Requested())
                StopAll();
        });
        poll.start(100);
    }
    QTimer::singleShot(0, [&] {
        if (stop_.Requested())
            StopAll();
        StartMore();
        if (ended_ == targets_.size())
            loop_.quit();
    });
    loop_.exec();
}

void FleetRun::EndedOne(const Target& t)
{
    ++ended_;
    progress_.Ended(t);
}

void FleetRun::StopAll()
{
    if (stopping_)
        return;
    stopping_ = true;
    for (; next_ < targets_.size(); ++next_) {
        Target& t = targets_[next_];
        t.result = QStringLiteral("not-started");
        t.message = QCoreApplication::translate(
                        "kest-config", "Not sent: %1 stopped the run before this Kest's turn.")
                        .arg(QLatin1String(stop_.Name()));
        EndedOne(t);
    }
    for (Target& t : targets_) {
        if (!t.running)
            continue;
#ifndef _WIN32
        // The user's own signal, so that each send names it; never to a
        // process id of 0, which would be this run's own group.
        if (const qint64 pid = t.process->processId(); pid > 0 && stop_.Number() > 0) {
            ::kill(pid_t(pid), stop_.Number());
            continue;
        }
#endif
        t.process->terminate();
    }
    if (ended_ == targets_.size())
        loop_.quit();
}

void FleetRun::Finish(Target& t, int exitCode, bool crashed)
{
    t.ended = QDateTime::currentDateTimeUtc();
    t.running = false;
    t.errText += t.process->readAllStandardError();
    SendEnd end{exitCode,  crashed,    t.timedOut,      t.process->readAllStandardOutput(),
                t.errText, t.progress, options_.dryRun, options_.dryRun ? WouldSend(t) : QString()};
    Conclusion c = Conclude(end);
    t.result = std::move(c.result);
    t.message = std::move(c.message);
    t.framesWritten = c.framesWritten;
    t.bytes = c.bytes;
    t.process.release()->deleteLater();
    --running_;
    EndedOne(t);
    StartMore();
    if (ended_ == targets_.size())
        loop_.quit();
}

void FleetRun::StartMore()
{
    while (!stopping_ && running_ < options_.jobs && next_ < targets_.size()) {
        Target& t = targets_[next_++];
        if (!t.notSent.first.isEmpty()) {
            // Nothing to give a send: none started.
            t.ended = QDateTime::currentDateTimeUtc();
            t.result = t.notSent.first;
            t.message = t.notSent.second;
            EndedOne(t);
            continue;
        }
        Start(t);
    }
}

// Asked first, so that the send can let go of its port and lock file; made
// to after a grace period.
void FleetRun::WatchTime(Target& t)
{
    auto* guard = new QTimer(t.process.get());
    guard->setSingleShot(true);
    QObject::connect(guard, &QTimer::timeout, [&t, guard] {
        if (t.timedOut) {
            t.process->kill();
            return;
        }
        t.timedOut = true;
        t.process->terminate();
        guard->start(KillGraceMs);
    });
    guard->start(options_.timeoutSeconds * 1000);
}

void FleetRun::Start(Target& t)
{
    t.process = std::make_unique<QProcess>();
    QProcess* process = t.process.get();
#ifndef _WIN32
    // Out of the terminal's reach, so that Ctrl+C comes to this run, which
    // asks each send once to stop; a second would end it at once.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    QStringList arguments{QStringLiteral("send"), t.sitePath, QStringLiteral("--port"),
                          t.portArgument, QStringLiteral("--json")};
    if (options_.dryRun)
        arguments << QStringLiteral("--dry-run");
    QObject::connect(process, &QProcess::readyReadStandardError, [this, &t] {
        t.errText += t.process->readAllStandardError();
        if (const int frames = FramesInProgress(t.errText); frames != t.progress) {
            t.progress = frames;
            progress_.Stepped();
        }
    });
    QObject::connect(process, &QProcess::finished,
                     [this, &t](int exitCode, QProcess::ExitStatus status) {
                         Finish(t, exitCode, status != QProcess::NormalExit);
                     });
    QObject::connect(process, &QProcess::errorOccurred, [this, &t](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Finish(t, Failed, true);
    });
    WatchTime(t);
    t.started = QDateTime::currentDateTimeUtc();
    t.running = true;
    ++running_;
    progress_.Started(t);
    process->start(QCoreApplication::applicationFilePath(), arguments);
}

} // namespace kest::cli
