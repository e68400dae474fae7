// libFuzzer target: the site-file reader, on a thread with the smallest
// stack a reader gets (Windows' main thread, 1 MiB), so that deep recursion
// shows here as it would there.
#include "InputChecks.h"

#include <pthread.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <span>
#include <string>

namespace {

// One reading thread for the whole run: a thread per input would cost more
// than most inputs, and the sanitizers keep something of every thread.
class SmallStackReader {
public:
    SmallStackReader()
    {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, 1024 * 1024);
        pthread_t thread;
        if (pthread_create(&thread, &attributes, Loop, this) != 0)
            std::abort();
        pthread_attr_destroy(&attributes);
        pthread_detach(thread);
    }

    std::string Check(std::span<const std::uint8_t> input)
    {
        std::unique_lock lock(mutex_);
        input_ = input;
        pending_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !pending_; });
        return fault_;
    }

private:
    static void* Loop(void* self)
    {
        auto& reader = *static_cast<SmallStackReader*>(self);
        std::unique_lock lock(reader.mutex_);
        for (;;) {
            reader.changed_.wait(lock, [&] { return reader.pending_; });
            reader.fault_ = kest::fuzz::CheckSiteFileInput(reader.input_);
            reader.pending_ = false;
            reader.changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::span<const std::uint8_t> input_;
    bool pending_ = false;
    std::string fault_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Never destroyed: at exit its thread still waits on it.
    static SmallStackReader& reader = *new SmallStackReader;
    const std::string fault = reader.Check({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "wrong answer: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
