// libFuzzer target: the site diff, given two site files apart by a zero byte, or one and its edits.
#include "InputChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string fault = kest::fuzz::CheckSiteDiffInput({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "wrong answer: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
