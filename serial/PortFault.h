#pragma once

namespace kest {

// What went wrong with a port, in the terms the advice to users needs; each
// system's own error codes map onto these.
enum class PortFault {
    None,
    NotFound,    // no such device
    Permission,  // refused: in use, or not for this user
    AlreadyOpen, // opened by this or another program
    Write,       // the device did not take the data
    Resource,    // the device went away or stopped answering
    Unsupported, // the device rejects the line settings
    NotAPort,    // the device is no serial port, or its driver is broken
    Timeout,     // the data was not taken in time
    Other,
};

} // namespace kest
