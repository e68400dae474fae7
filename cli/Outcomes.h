#pragma once

// The stable words scripts and reports act on: a port's fault in send's
// JSON, and a fleet target's result. Renaming one breaks their readers.

#include "ExitCodes.h"
#include "PortFault.h"

#include <array>
#include <string_view>

namespace kest::cli {

struct PortFaultName {
    PortFault fault;
    const char* name;
};

inline constexpr std::array<PortFaultName, 9> PortFaultNames = {{
    {PortFault::NotFound, "no-device"},
    {PortFault::Permission, "no-permission"},
    {PortFault::AlreadyOpen, "port-in-use"},
    {PortFault::Write, "write-failed"},
    {PortFault::Resource, "device-gone"},
    {PortFault::Unsupported, "settings-refused"},
    {PortFault::NotAPort, "not-a-serial-port"},
    {PortFault::Timeout, "write-timed-out"},
    {PortFault::Other, "other"},
}};

// Empty for PortFault::None.
constexpr std::string_view NameOf(PortFault fault)
{
    for (const PortFaultName& row : PortFaultNames) {
        if (row.fault == fault)
            return row.name;
    }
    return {};
}

// The fault a name stands for; PortFault::None for any other text.
constexpr PortFault FaultNamed(std::string_view name)
{
    for (const PortFaultName& row : PortFaultNames) {
        if (name == row.name)
            return row.fault;
    }
    return PortFault::None;
}

// A fleet target's result, worst first: the run's exit status is that of
// its worst target.
struct TargetResult {
    const char* name;
    ExitCode status;
    const char* meaning;
};

inline constexpr std::array<TargetResult, 11> TargetResults = {{
    {"stopped-midway", StoppedMidway,
     "the send stopped after some frames: send the whole configuration again"},
    {"timed-out", StoppedMidway,
     "the send did not end within --time-limit and was stopped; frames may have been written"},
    {"stopped", StoppedMidway,
     "a signal stopped the run: the send after the frame it was writing, or before its turn"},
    {"failed", Failed, "anything else: the send could not be started or ended abnormally"},
    {"bad-site-file", BadSiteFile, "the site file could not be read when the send began"},
    {"port-in-use", PortNotUsable, "another program holds the port; nothing was written"},
    {"no-device", PortNotUsable,
     "no device at the port (unplugged, or no such port); nothing "
     "was written"},
    {"no-permission", PortNotUsable, "this user may not use the port; nothing was written"},
    {"port-not-usable", PortNotUsable, "the port could not be used; nothing was written"},
    {"checked", Done, "dry run: the port is free and the site file good; nothing was written"},
    {"sent", Done, "every frame was written"},
}};

constexpr const TargetResult* ResultNamed(std::string_view name)
{
    for (const TargetResult& row : TargetResults) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}

} // namespace kest::cli
