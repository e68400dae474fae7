// libFuzzer target: the site-file reader, on a thread with the smallest
// stack a reader gets (Windows' main thread, 1 MiB), so that deep recursion
// shows here as it would there.
#include "InputChecks.h"

#include <pthread.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::string fault;
};

void* Check(void* argument)
{
    auto* input = static_cast<Input*>(argument);
    input->fault = kest::fuzz::CheckSiteFileInput({input->data, input->size});
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input{data, size, {}};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 1024 * 1024);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, Check, &input) != 0)
        std::abort();
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    if (!input.fault.empty()) {
        std::fprintf(stderr, "wrong answer: %s\n", input.fault.c_str());
        std::abort();
    }
    return 0;
}
