#pragma once

#include <string>
#include <string_view>

namespace kest {

// What a port's name says it is, read the one way the window, every command
// and the inventory read it: "COM3" (any case) the tool's port 3, "usb:A10K3X"
// the adapter with that USB serial number, "rfc2217://…" or "socket://…" a
// serial server's port, anything else a device path.
struct PortName {
    enum class Kind { Com, Usb, Network, Path };
    Kind kind = Kind::Path;
    int comNumber = 0;     // Kind::Com; whether the tool has it is the caller's question
    std::string usbSerial; // Kind::Usb
};

PortName ReadPortName(std::string_view text);

// The kind as JSON names it: "com", "usb", "network", "path".
std::string_view KindWord(PortName::Kind kind);

// Two names are one port where their keys are equal: COM names and the usb:
// prefix are matched as Windows matches them, whatever their case; paths
// and URLs as written.
std::string PortKey(std::string_view text);

} // namespace kest
