#include "ClaimedSend.h"

#include "CMscomm1.h"
#include "SendSequence.h"
#include "SerialPortError.h"
#include "StopRequest.h"

#include <exception>

namespace kest {

SendOutcome RunClaimedSend(CMscomm1& port, SendSequence& sequence)
{
    SendOutcome outcome;
    port.ForgetDevice();
    try {
        const PortClaim claim(port);
        sequence.SendConfiguration();
    } catch (const SendStopped&) {
        // Not an error of its own: the note below says how far it got.
        outcome.failure = SendOutcome::Failure::Stopped;
    } catch (const SerialPortError& e) {
        outcome.failure = SendOutcome::Failure::Port;
        outcome.fault = e.fault();
        outcome.error = e.text();
    } catch (const std::exception& e) {
        outcome.failure = SendOutcome::Failure::Other;
        outcome.error = QString::fromUtf8(e.what());
    }
    outcome.framesWritten = sequence.FramesWritten();
    outcome.framesUnconfirmed = sequence.FramesUnconfirmed();
    outcome.bytesWritten = sequence.BytesWritten();
    if (outcome.failure != SendOutcome::Failure::None) {
        const QString note = QString::fromStdWString(sequence.StoppedMidwayNote());
        if (!note.isEmpty())
            outcome.error += (outcome.error.isEmpty() ? "" : " ") + note;
    }
    return outcome;
}

} // namespace kest
