#include "Commands.h"

#include "CommandParser.h"
#include "Console.h"
#include "ExitCodes.h"
#include "QtText.h"
#include "SentFrames.h"
#include "SiteDiff.h"
#include "SiteModel.h"

namespace kest::cli {
namespace {

// As diff(1) answers: 0 the same, 1 different, above that trouble.
constexpr int FramesDiffer = 1;

} // namespace

int RunDiff(const CommandLine& line)
{
    CommandParser command(line);
    command.parser().setApplicationDescription(
        QStringLiteral("Prints how site file B differs from A, row by row by the window's "
                       "names, labels included. Exit status 0 when both send the same frames, "
                       "1 when they differ, 2 and up for trouble."));
    command.parser().addPositionalArgument(QStringLiteral("A"), QStringLiteral("A site file."));
    command.parser().addPositionalArgument(QStringLiteral("B"),
                                           QStringLiteral("The site file to compare with it."));
    if (const int status = command.Parse(); status >= 0)
        return status;
    const QStringList files = command.parser().positionalArguments();
    if (files.size() != 2)
        return command.UsageError(
            QStringLiteral("two site files are needed, not %1").arg(files.size()));
    const std::optional<Site> a = ReadSite(files[0]);
    const std::optional<Site> b = ReadSite(files[1]);
    if (!a || !b)
        return BadSiteFile;

    for (const std::string& difference : SiteDifferences(*a, *b))
        Out(ToQString(difference));
    const std::vector<FrameBytes> framesA = SentFrames(ModelOf(*a));
    const std::vector<FrameBytes> framesB = SentFrames(ModelOf(*b));
    if (framesA == framesB) {
        Out(QStringLiteral("Frames: the same, fingerprint %1")
                .arg(ToQString(FramesFingerprint(framesA))));
        return Done;
    }
    Out(QStringLiteral("Frames: differ, fingerprint %1 \u2192 %2")
            .arg(ToQString(FramesFingerprint(framesA)), ToQString(FramesFingerprint(framesB))));
    return FramesDiffer;
}

} // namespace kest::cli
