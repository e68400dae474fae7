#pragma once

#include "PortFault.h"

#include <QString>

namespace kest {

class CMscomm1;
class SendSequence;

// What a send did, as the window and the command line both report it.
struct SendOutcome {
    enum class Failure {
        None,
        Port,  // the port failed: its text says how
        Stopped, // a stop request ended it between two frames
        Other,   // anything else stopped the send
    };
    Failure failure = Failure::None;
    PortFault fault = PortFault::None; // a port's failure, for programs that act on it
    // The failure's text and, for a send stopped midway, what the device
    // holds now; empty without a failure.
    QString error;
    int framesWritten = 0;
    // 1 when the frame after them was handed over unconfirmed and may have
    // arrived too.
    int framesUnconfirmed = 0;
    long long bytesWritten = 0;
};

// Sends as the window's send button does: to the device behind the port
// number now, claimed for the whole send so that others keep out between
// the frames too. What the sequence tells its presenter is not a failure.
SendOutcome RunClaimedSend(CMscomm1& port, SendSequence& sequence);

} // namespace kest
