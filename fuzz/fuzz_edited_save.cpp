// libFuzzer target: the comment-keeping save, given any site file and each edit
// a user can make of it.
#include "InputChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string fault = kest::fuzz::CheckEditedSaveInput({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "wrong answer: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
