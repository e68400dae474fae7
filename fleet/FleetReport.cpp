/*
 * Writes a fleet's run as a JSON document, and reads such a document back to learn which ports to
 * send to again. FleetReportText takes each target as it stands, in the order of the vector, so
 * results still to come would be absent from it. FailedPorts checks the format and version the
 * writer put in before it trusts the targets, then picks the ports by their result words.
 */
#include "FleetReport.h"

#include "AdapterJson.h"
#include "FleetResults.h"
#include "QtText.h"
#include "SendSequence.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kest::fleet {
namespace {

QString Utc(const QDateTime& time)
{
    // An invalid time, as that of a target whose send never started, becomes an empty text, which
    // NullIfEmpty turns into null.
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QJsonValue NullIfEmpty(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonObject TargetJson(const Target& t)
{
    QJsonObject columns;
    // The inventory's extra columns get an object of their own, so that one named "result" cannot
    // replace the report's key.
    for (const auto& [name, value] : t.row.extra)
        columns.insert(ToQString(name), ToQString(value));
    const std::string_view kind = KindWord(t.kind);
    // FailedPorts reads "given" back and PlanFleet compares it with the row's port as text, so it
    // must stay as the inventory writes it; the device found goes in "resolved".
    return QJsonObject{
        {"line", t.row.line},
        {"label", ToQString(t.row.label)},
        {"port", QJsonObject{{"given", ToQString(t.row.port)},
                             {"kind", QString::fromLatin1(kind.data(), qsizetype(kind.size()))},
                             {"resolved", NullIfEmpty(t.resolved)}}},
        {"adapter", AdapterJson(t.adapter)},
        {"server", NullIfEmpty(t.server)},
        {"site", QJsonObject{{"file", ToQString(t.row.site)},
                             {"path", t.sitePath},
                             {"sha256", t.siteSha256},
                             {"fingerprint", t.fingerprint}}},
        {"framesSha256", t.framesSha256},
        {"started", NullIfEmpty(Utc(t.started))},
        {"ended", NullIfEmpty(Utc(t.ended))},
        {"frames", SendSequence::FrameCount},
        {"framesWritten", t.framesWritten},
        {"bytes", t.bytes},
        {"result", t.result},
        {"message", NullIfEmpty(t.message)},
        {"columns", columns},
    };
}

} // namespace

QByteArray FleetReportText(const FleetOptions& options, const std::vector<Target>& targets,
                           const QDateTime& started, int exitStatus)
{
    QJsonArray targetsJson;
    for (const Target& t : targets)
        targetsJson.append(TargetJson(t));
    // The run's "ended" is the moment of this call, not the last target's end.
    const QJsonObject report{
        {"format", QString::fromLatin1(FleetReportFormat)},
        {"version", FleetReportVersion},
        {"program", QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion())},
        {"inventory", options.inventory},
        {"dryRun", options.dryRun},
        {"retryOf", options.retryOf ? QJsonValue(*options.retryOf) : QJsonValue()},
        {"jobs", options.jobs},
        {"started", Utc(started)},
        {"ended", Utc(QDateTime::currentDateTimeUtc())},
        {"exitStatus", exitStatus},
        {"targets", targetsJson},
    };
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

std::optional<QSet<QString>> FailedPorts(const QString& reportFile, QString& error)
{
    QFile file(reportFile);
    if (!file.open(QIODevice::ReadOnly)) {
        //: %1 names a file, a port or a Kest, %2 what went wrong with it.
        error = QCoreApplication::translate("kest-config", "%1: %2")
                    .arg(reportFile, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parse{};
    // At most 64 MiB is read; JSON cut off midway fails to parse and is refused below.
    const QJsonObject report =
        QJsonDocument::fromJson(file.read(64 * 1024 * 1024), &parse).object();
    // A missing key reads as an empty text or 0, so other JSON is refused here too.
    if (parse.error != QJsonParseError::NoError ||
        report.value(QStringLiteral("format")).toString() != QLatin1String(FleetReportFormat) ||
        report.value(QStringLiteral("version")).toInt() != FleetReportVersion) {
        error = QCoreApplication::translate("kest-config",
                                            "%1 is not a report of send --inventory (version %2)")
                    .arg(reportFile)
                    .arg(FleetReportVersion);
        return std::nullopt;
    }
    QSet<QString> ports;
    for (const QJsonValue& target : report.value(QStringLiteral("targets")).toArray()) {
        if (!Succeeded(target[QStringLiteral("result")].toString()))
            ports.insert(target[QStringLiteral("port")][QStringLiteral("given")].toString());
    }
    // An empty set is no error: PlanFleet then says nothing is left to send, while nullopt stops
    // it with the error.
    return ports;
}

} // namespace kest::fleet
