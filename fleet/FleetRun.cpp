#include "FleetRun.h"

#include "FleetConclusion.h"
#include "QtText.h"
#include "SendReport.h"
#include "SendSequence.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <memory>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kest::fleet {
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

FleetRun::FleetRun(std::vector<Target>& targets, const FleetOptions& options, QString program,
                   FleetWatchers watchers)
    : targets_(targets), options_(options), program_(std::move(program)),
      watchers_(std::move(watchers))
{
}

FleetRun::~FleetRun()
{
    // A run given up before its end, as when its window goes, leaves no
    // send behind: each is asked to stop after its frame, then made to.
    for (Target& t : targets_) {
        if (!t.running || !t.process)
            continue;
        QObject::disconnect(t.process.get(), nullptr, nullptr, nullptr);
        t.process->terminate();
        if (!t.process->waitForFinished(KillGraceMs)) {
            t.process->kill();
            t.process->waitForFinished(KillGraceMs);
        }
        t.process.reset();
        t.running = false;
    }
}

void FleetRun::Start()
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
    StartMore();
    EndIfDone();
}

void FleetRun::EndIfDone()
{
    if (Ended() && !doneSaid_) {
        doneSaid_ = true;
        if (watchers_.done)
            watchers_.done();
    }
}

void FleetRun::EndedOne(const Target& t)
{
    ++ended_;
    if (watchers_.ended)
        watchers_.ended(t);
}

void FleetRun::Stop(int signal, const QString& notStarted)
{
    if (stopping_)
        return;
    stopping_ = true;
    for (; next_ < targets_.size(); ++next_) {
        Target& t = targets_[next_];
        t.result = QStringLiteral("not-started");
        t.message = notStarted;
        EndedOne(t);
    }
    for (Target& t : targets_) {
        if (!t.running)
            continue;
#ifndef _WIN32
        // The user's own signal, so that each send names it; never to a
        // process id of 0, which would be this run's own group.
        if (const qint64 pid = t.process->processId(); pid > 0 && signal > 0) {
            ::kill(pid_t(pid), signal);
            continue;
        }
#else
        (void)signal;
#endif
        t.process->terminate();
    }
    EndIfDone();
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
    EndIfDone();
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
        Begin(t);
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

void FleetRun::Begin(Target& t)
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
            if (watchers_.stepped)
                watchers_.stepped(t);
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
    if (watchers_.started)
        watchers_.started(t);
    process->start(program_, arguments);
}

} // namespace kest::fleet
