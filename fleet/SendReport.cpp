#include "SendReport.h"

#include "AdapterJson.h"
#include "Outcomes.h"
#include "SendSequence.h"

#include <QJsonDocument>

namespace kest::fleet {
namespace {

// The keys both sides use.
constexpr auto FramesWrittenKey = "framesWritten";
constexpr auto BytesKey = "bytes";
constexpr auto ErrorKey = "error";
constexpr auto FaultKey = "fault";
constexpr auto ResultKey = "result";

QJsonValue NullIfEmpty(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

QJsonObject SendJson(const SendReport& r)
{
    return {
        {"port", r.port},
        {"device", r.device},
        {"adapter", AdapterJson(r.adapter)},
        {"file", r.file},
        {"fingerprint", r.fingerprint},
        {FramesWrittenKey, r.written},
        {"framesUnconfirmed", r.unconfirmed},
        {"frames", SendSequence::FrameCount},
        {BytesKey, r.bytes},
        {"seconds", r.seconds},
        {ErrorKey, NullIfEmpty(r.error)},
        {"signal", NullIfEmpty(r.signal)},
        {FaultKey, r.fault == PortFault::None ? QJsonValue()
                                              : QJsonValue(QString::fromLatin1(NameOf(r.fault)))},
    };
}

QString SendMessage(const SendReport& report)
{
    return report.error.isEmpty() ? report.message : report.error;
}

SendAnswer ReadSendJson(const QByteArray& json)
{
    const QJsonObject report = QJsonDocument::fromJson(json).object();
    SendAnswer answer;
    answer.framesKnown = report.contains(QLatin1String(FramesWrittenKey));
    answer.framesWritten = report.value(QLatin1String(FramesWrittenKey)).toInt();
    answer.bytes = qint64(report.value(QLatin1String(BytesKey)).toDouble());
    answer.result = report.value(QLatin1String(ResultKey)).toString();
    answer.sentence = report.value(QLatin1String(ErrorKey)).toString();
    answer.fault = FaultNamed(report.value(QLatin1String(FaultKey)).toString().toStdString());
    return answer;
}

// English in every language: the fleet reads these lines off each send's
// stderr (IsProgressLine, FramesInProgress), so they are parsed words.
QString ProgressLine(int frame, int frames)
{
    return QStringLiteral("frame %1 of %2").arg(frame).arg(frames);
}

bool IsProgressLine(const QByteArray& line)
{
    return line.startsWith("frame ");
}

int FramesInProgress(const QByteArray& stderrText)
{
    int frames = 0;
    for (const QByteArray& line : stderrText.split('\n'))
        frames += IsProgressLine(line) ? 1 : 0;
    return frames;
}

} // namespace kest::fleet
