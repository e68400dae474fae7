#pragma once

// What send tells of itself, written and read here alone: its JSON report
// and its progress lines for a log, which the fleet reads from each send it
// runs.

#include "PortFault.h"
#include "PortResolver.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace kest::fleet {

struct SendReport {
    QString port;
    QString device;
    AdapterFacts adapter;
    QString file;
    QString fingerprint;
    int written = 0;
    int unconfirmed = 0; // a frame after them that may have arrived
    qint64 bytes = 0;
    double seconds = 0;
    QString result;  // a word of ResultTable
    QString message; // what the result means, in words: the text report's "Result"
    QString error;   // the cause, for people
    QString signal;  // the signal that stopped the send, if one did
    PortFault fault = PortFault::None;
};

// send --json without its "result" and "message", which PrintJson adds.
QJsonObject SendJson(const SendReport& report);
// Its "message", the sentence for people: the cause where there is one,
// else what the result means.
QString SendMessage(const SendReport& report);

// What the fleet needs of a send's JSON.
struct SendAnswer {
    bool framesKnown = false; // the report was printed: the send ended by itself
    int framesWritten = 0;
    qint64 bytes = 0;
    QString result;
    QString sentence; // the cause for people, empty when none
    PortFault fault = PortFault::None;
};
SendAnswer ReadSendJson(const QByteArray& json);

// "frame 3 of 22": a progress line of a send whose stderr is no terminal.
QString ProgressLine(int frame, int frames);
// The frames a send's stderr so far says were written.
int FramesInProgress(const QByteArray& stderrText);
// Whether a line of stderr is a progress line rather than a message.
bool IsProgressLine(const QByteArray& line);

} // namespace kest::fleet
