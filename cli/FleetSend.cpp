#include "Fleet.h"

#include <QCoreApplication>

#include "AtomicFile.h"
#include "CommandParser.h"
#include "Console.h"
#include "ExitCodes.h"
#include "FleetOptions.h"
#include "FleetPlan.h"
#include "FleetReport.h"
#include "FleetResults.h"
#include "FleetRun.h"
#include "FleetTable.h"
#include "QtText.h"
#include "StopSignals.h"

#include <algorithm>

namespace kest::cli {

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
    std::optional<std::vector<Target>> targets = PlanFleet(*options, command, status);
    if (!targets)
        return status;
    if (options->jobs > MaxJobs &&
        std::any_of(targets->begin(), targets->end(),
                    [](const Target& t) { return t.kind != PortName::Kind::Network; }))
        return command.UsageError(JobsError(QString::number(options->jobs)));

    const QDateTime started = QDateTime::currentDateTimeUtc();
    // From here a signal stops the run, and the report is still written.
    const StopSignals stop;
    FleetRun run(*targets, *options, stop);
    run.Exec();
    run.SayCauses();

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
