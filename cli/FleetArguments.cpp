#include "FleetArguments.h"

#include <QCoreApplication>

#include "ExitCodes.h"

namespace kest::cli {
using namespace kest::fleet;

QString JobsError(const QString& given)
{
    return QCoreApplication::translate(
               "kest-config", "--jobs is a number from 1 to %1, or to %2 where every port is a "
                              "serial server's, not '%3'")
        .arg(MaxJobs)
        .arg(MaxNetworkJobs)
        .arg(given);
}

void AddFleetOptions(CommandParser& command)
{
    command.parser().setApplicationDescription(QCoreApplication::translate(
        "kest-config", "Sends each Kest of an inventory its site file, up to N at once, each "
                       "send in a process of its own. Exit status 0 when every target was "
                       "sent, otherwise that of the worst result."));
    command.parser().addOptions({
        {QStringLiteral("inventory"),
         QCoreApplication::translate(
             "kest-config", "A CSV file with a header row and the columns port, site and label."),
         QStringLiteral("CSV")},
        {QStringLiteral("jobs"),
         QCoreApplication::translate(
             "kest-config", "Sends at once, 1 to %1, or to %2 where every port is a serial "
                            "server's (default %3).")
             .arg(MaxJobs)
             .arg(MaxNetworkJobs)
             .arg(DefaultJobs),
         QStringLiteral("N")},
        {QStringLiteral("report"),
         QCoreApplication::translate("kest-config", "Write the JSON report here."),
         QStringLiteral("FILE")},
        {QStringLiteral("dry-run"),
         QCoreApplication::translate(
             "kest-config", "Check every target's port and site file and say what would be sent "
                            "where; write nothing.")},
        {QStringLiteral("retry-failed"),
         QCoreApplication::translate(
             "kest-config", "Send only to the targets that did not succeed in this report."),
         QStringLiteral("REPORT")},
        {QStringLiteral("time-limit"),
         QCoreApplication::translate("kest-config",
                                     "Stop a target's send after S seconds (default %1).")
             .arg(DefaultTimeoutSeconds),
         QStringLiteral("S")},
    });
    command.AddJsonOption(QCoreApplication::translate(
        "kest-config", "Print the JSON report instead of the summary table."));
}

std::optional<FleetOptions> ReadFleetOptions(CommandParser& command, int& status)
{
    const QCommandLineParser& p = command.parser();
    if (!command.NoArguments()) {
        status = Usage;
        return std::nullopt;
    }
    FleetOptions options;
    bool ok = true;
    if (p.isSet(QStringLiteral("jobs"))) {
        options.jobs = p.value(QStringLiteral("jobs")).toInt(&ok);
        if (!ok || options.jobs < 1 || options.jobs > MaxNetworkJobs) {
            status = command.UsageError(JobsError(p.value(QStringLiteral("jobs"))));
            return std::nullopt;
        }
    }
    if (p.isSet(QStringLiteral("time-limit"))) {
        options.timeoutSeconds = p.value(QStringLiteral("time-limit")).toInt(&ok);
        if (!ok || options.timeoutSeconds < 1) {
            status = command.UsageError(
                QCoreApplication::translate("kest-config",
                                            "--time-limit is a whole number of seconds, not '%1'")
                    .arg(p.value(QStringLiteral("time-limit"))));
            return std::nullopt;
        }
    }
    options.dryRun = p.isSet(QStringLiteral("dry-run"));
    options.json = command.Json();
    options.inventory = p.value(QStringLiteral("inventory"));
    if (p.isSet(QStringLiteral("report")))
        options.report = p.value(QStringLiteral("report"));
    if (p.isSet(QStringLiteral("retry-failed")))
        options.retryOf = p.value(QStringLiteral("retry-failed"));
    return options;
}

} // namespace kest::cli
