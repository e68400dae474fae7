#pragma once

// The stable words scripts and reports act on for a port's fault in send's
// JSON (the results are in ExitCodes.h). Renaming one breaks their readers.

#include "ExitCodes.h"
#include "PortFault.h"

#include <array>
#include <string_view>

namespace kest::fleet {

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

} // namespace kest::fleet
