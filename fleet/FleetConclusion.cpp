#include "FleetConclusion.h"

#include <QCoreApplication>

#include "SendReport.h"
#include "SendSequence.h"

namespace kest::fleet {
namespace {

// A send that ends before its report says why on stderr alone: its last
// line that is no progress line.
QString LastMessage(const QByteArray& stderrText)
{
    const QList<QByteArray> lines = stderrText.trimmed().split('\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!IsProgressLine(*line) && !line->trimmed().isEmpty())
            return QString::fromUtf8(line->trimmed());
    }
    return {};
}

QString TableResult(const SendEnd& end, PortFault fault)
{
    for (const ConclusionRow& row : ConclusionTable) {
        if (int(row.status) == end.exitCode && (row.fault == PortFault::None || row.fault == fault))
            return row.status == Done && end.dryRun
                       ? QStringLiteral("checked")
                       : QString::fromLatin1(row.result.data(), qsizetype(row.result.size()));
    }
    return QStringLiteral("failed");
}

} // namespace

Conclusion Conclude(const SendEnd& end)
{
    const SendAnswer answer = ReadSendJson(end.json);
    Conclusion c;
    // A send that ended without its report, killed or asked to stop and made
    // to, wrote as many frames as its progress lines say.
    c.framesWritten = answer.framesKnown ? answer.framesWritten : end.progress;
    c.bytes = answer.bytes;
    c.message = answer.sentence.isEmpty() ? LastMessage(end.stderrText) : answer.sentence;
    if (end.timedOut) {
        c.result = QStringLiteral("timed-out");
        c.message = QCoreApplication::translate(
                        "kest-config", "The send did not end within the time limit and was "
                                       "stopped after %1 of the %2 frames.")
                        .arg(c.framesWritten)
                        .arg(SendSequence::FrameCount);
        return c;
    }
    if (answer.result == QLatin1String("stopped")) {
        c.result = answer.result;
        return c;
    }
    if (end.crashed) {
        c.result = QStringLiteral("failed");
        c.message = QCoreApplication::translate("kest-config", "The send ended abnormally.");
        return c;
    }
    c.result = TableResult(end, answer.fault);
    if (c.result == QLatin1String("checked"))
        c.message = end.wouldSend;
    return c;
}

} // namespace kest::fleet
