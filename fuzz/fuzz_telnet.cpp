// libFuzzer target: the Telnet client's COM-PORT-OPTION session, given
// anything a serial server sends.
#include "TelnetChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string fault = kest::fuzz::CheckTelnetInput({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "wrong answer: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
