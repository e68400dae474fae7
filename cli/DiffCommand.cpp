#include "Commands.h"

#include <QCoreApplication>

#include "CommandParser.h"
#include "Console.h"
#include "ExitCodes.h"
#include "QtText.h"
#include "SentFrames.h"
#include "SiteDiff.h"
#include "SiteModel.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kest::cli {
using namespace kest::fleet;
namespace {

// As diff(1) answers: 0 the same, 1 different, above that trouble.
constexpr int FramesDiffer = 1;

} // namespace

int RunDiff(const CommandLine& line)
{
    CommandParser command(line);
    command.parser().setApplicationDescription(QCoreApplication::translate(
        "kest-config", "Prints how site file B differs from A, row by row by the window's "
                       "names, labels included. Exit status 0 when both send the same frames, "
                       "1 when they differ, 2 and up for trouble."));
    command.parser().addPositionalArgument(
        QStringLiteral("A"), QCoreApplication::translate("kest-config", "A site file."));
    command.parser().addPositionalArgument(
        QStringLiteral("B"),
        QCoreApplication::translate("kest-config", "The site file to compare with it."));
    command.AddJsonOption(QCoreApplication::translate(
        "kest-config", "Print the result, each file's fingerprint and the "
                       "differences as JSON."));
    if (const int status = command.ParseKeepingFaults(); status >= 0)
        return status;
    const QStringList files = command.parser().positionalArguments();
    if (files.size() != 2)
        command.Fault(
            QCoreApplication::translate("kest-config", "two site files are needed, not %1")
                .arg(files.size()));
    if (command.HasFaults())
        return command.UsageErrors();
    // Both are read, so that two bad files are both named.
    QStringList errors(2);
    const std::optional<Site> a = ReadSite(files[0], &errors[0]);
    const std::optional<Site> b = ReadSite(files[1], &errors[1]);
    const std::optional<std::vector<FrameBytes>> framesA =
        a ? std::optional(SentFrames(ModelOf(*a))) : std::nullopt;
    const std::optional<std::vector<FrameBytes>> framesB =
        b ? std::optional(SentFrames(ModelOf(*b))) : std::nullopt;
    const auto fingerprint = [](const std::optional<std::vector<FrameBytes>>& frames) {
        return frames ? ToQString(FramesFingerprint(*frames)) : QString();
    };
    const QString fingerprintA = fingerprint(framesA), fingerprintB = fingerprint(framesB);
    const auto file = [](const QString& name, const QString& fingerprintOf) {
        return QJsonObject{
            {"file", name},
            {"fingerprint", fingerprintOf.isEmpty() ? QJsonValue() : QJsonValue(fingerprintOf)}};
    };
    const QJsonObject filesJson{{"a", file(files[0], fingerprintA)},
                                {"b", file(files[1], fingerprintB)}};
    if (!a || !b) {
        errors.removeAll(QString());
        if (command.Json()) {
            QJsonObject rest = filesJson;
            rest.insert(QStringLiteral("differences"), QJsonValue());
            PrintJson(QStringLiteral("bad-site-file"), errors.join('\n'), rest);
        }
        return BadSiteFile;
    }

    const std::vector<std::string> differences = SiteDifferences(*a, *b);
    const bool same = *framesA == *framesB;
    if (command.Json()) {
        QJsonArray lines;
        for (const std::string& difference : differences)
            lines << ToQString(difference);
        QJsonObject rest = filesJson;
        rest.insert(QStringLiteral("differences"), lines);
        PrintJson(
            same ? QStringLiteral("same") : QStringLiteral("different"),
            same ? QCoreApplication::translate("kest-config", "%1 and %2 send the same frames.")
                       .arg(files[0], files[1])
                 : QCoreApplication::translate("kest-config", "%1 and %2 send different frames.")
                       .arg(files[0], files[1]),
            rest);
        return same ? Done : FramesDiffer;
    }
    for (const std::string& difference : differences)
        Out(ToQString(difference));
    if (same) {
        Out(QCoreApplication::translate("kest-config", "Frames: the same, fingerprint %1")
                .arg(fingerprintA));
        return Done;
    }
    Out(QCoreApplication::translate("kest-config", "Frames: differ, fingerprint %1 \u2192 %2")
            .arg(fingerprintA, fingerprintB));
    return FramesDiffer;
}

} // namespace kest::cli
