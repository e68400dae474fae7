#include "Fleet.h"

#include <QCoreApplication>

#include "AtomicFile.h"
#include "CommandParser.h"
#include "Console.h"
#include "ExitCodes.h"
#include "FleetArguments.h"
#include "FleetPlan.h"
#include "FleetReport.h"
#include "FleetResults.h"
#include "FleetRun.h"
#include "FleetTable.h"
#include "InventoryFile.h"
#include "QtText.h"
#include "StopSignals.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace kest::cli {
using namespace kest::fleet;
namespace {

// The run's targets, or nothing, with the exit status and every fault said,
// when the inventory is refused or nothing is left to send.
std::optional<std::vector<Target>> Plan(const FleetOptions& options, const CommandParser& command,
                                        int& status)
{
    PortChoice retry;
    if (options.retryOf)
        retry = [&](QString& error) { return FailedPorts(*options.retryOf, error); };
    FleetPlanning plan = PlanFleet(options.inventory, retry, options.retryOf.value_or(QString()));
    for (const QString& line : plan.said)
        Err(line);
    if (!plan.mismatch.isEmpty()) {
        status = command.UsageError(plan.mismatch);
        return std::nullopt;
    }
    if (!plan.nothingLeft.isEmpty()) {
        Err(plan.nothingLeft);
        status = Done;
        return std::nullopt;
    }
    if (!plan.faults.empty()) {
        SayInventoryFaults(options.inventory, std::move(plan.faults));
        status = BadSiteFile;
        return std::nullopt;
    }
    return std::move(plan.targets);
}

// Runs the sends, each kest-config itself, until every target has its
// result; a signal stops the run.
void Run(std::vector<Target>& targets, const FleetOptions& options, const StopSignals& stop)
{
    FleetProgress progress(targets, StderrIsTerminal() && RedrawFits(targets.size()),
                           options.dryRun);
    QEventLoop loop;
    FleetRun run(targets, options, QCoreApplication::applicationFilePath(),
                 {[&](const Target& t) { progress.Started(t); },
                  [&](const Target&) { progress.Stepped(); },
                  [&](const Target& t) { progress.Ended(t); }, [&] { loop.quit(); }});
    const auto stopAll = [&] {
        run.Stop(stop.Number(),
                 QCoreApplication::translate(
                     "kest-config", "Not sent: %1 stopped the run before this Kest's turn.")
                     .arg(QLatin1String(stop.Name())));
    };
    std::unique_ptr<QSocketNotifier> wake;
    QTimer poll; // where the system has no descriptor to wake on
    if (stop.WakeFd() >= 0) {
        wake = std::make_unique<QSocketNotifier>(stop.WakeFd(), QSocketNotifier::Read);
        QObject::connect(wake.get(), &QSocketNotifier::activated, [&] {
            wake->setEnabled(false);
            stopAll();
        });
    } else {
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (stop.Requested())
                stopAll();
        });
        poll.start(100);
    }
    QTimer::singleShot(0, &loop, [&] {
        if (stop.Requested())
            stopAll();
        run.Start();
    });
    loop.exec();
    progress.Causes();
}

} // namespace

bool NamesAnInventory(const QStringList& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const QString& a) {
        return a == QLatin1String("--inventory") || a.startsWith(QLatin1String("--inventory=")) ||
               a == QLatin1String("-inventory");
    });
}

int RunFleetSend(const CommandLine& line)
{
    CommandParser command({line.name, QLatin1String(FleetSendSynopsis), line.arguments});
    AddFleetOptions(command);
    if (const int status = command.Parse(); status >= 0)
        return status;
    int status = Done;
    const std::optional<FleetOptions> options = ReadFleetOptions(command, status);
    if (!options)
        return status;
    // Found before anything is sent, not after.
    if (options->report) {
        if (const std::string cause = CheckSavable(FileSystemPath(*options->report));
            !cause.empty())
            return command.UsageError(
                QCoreApplication::translate("kest-config", "--report %1 cannot be written: %2")
                    .arg(*options->report, ToQString(cause)));
    }
    std::optional<std::vector<Target>> targets = Plan(*options, command, status);
    if (!targets)
        return status;
    if (options->jobs > MaxJobs &&
        std::any_of(targets->begin(), targets->end(),
                    [](const Target& t) { return t.kind != PortName::Kind::Network; }))
        return command.UsageError(JobsError(QString::number(options->jobs)));

    const QDateTime started = QDateTime::currentDateTimeUtc();
    // From here a signal stops the run, and the report is still written.
    const StopSignals stop;
    Run(*targets, *options, stop);

    status = AggregateStatus(*targets);
    const QByteArray report = FleetReportText(*options, *targets, started, status);
    if (options->report) {
        const std::string cause =
            SaveFileAtomically(FileSystemPath(*options->report),
                               std::string_view(report.constData(), std::size_t(report.size())));
        if (!cause.empty()) {
            Err(QCoreApplication::translate("kest-config", "Could not write the report %1: %2")
                    .arg(*options->report, ToQString(cause)));
            if (status == Done)
                status = Failed;
        }
    }
    if (options->json)
        OutBytes(report);
    PrintSummary(*targets, !options->json);
    return status;
}

} // namespace kest::cli
