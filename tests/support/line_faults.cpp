// Preloaded into kest-config by the tests, to give it a line that fails
// where a real one rarely does, and to stop it between two frames:
//   KEST_FAULT_DEVICE       the device the faults below are about
//   KEST_FAULT_CLOSE_FAILS  the n-th close of that device reports EIO (it
//                           is closed all the same, as a vanished device is)
//   KEST_FAULT_NO_PAUSE     sleeps end at once, so a send is not paced
//   KEST_FAULT_STEP_WAIT    after each progress line on stderr ("frame …"),
//                           waits for a line on stdin: the test acts in the
//                           gap between two frames meanwhile
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename F> F Real(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

bool IsTheDevice(int fd)
{
    const char* device = std::getenv("KEST_FAULT_DEVICE");
    struct stat wanted {};
    struct stat got {};
    return device && ::fstat(fd, &got) == 0 && S_ISCHR(got.st_mode) &&
           ::stat(device, &wanted) == 0 && got.st_rdev == wanted.st_rdev;
}

std::atomic<int> closes{0};

} // namespace

extern "C" int close(int fd)
{
    static const auto real = Real<int (*)(int)>("close");
    const char* failAt = std::getenv("KEST_FAULT_CLOSE_FAILS");
    const bool device = failAt && IsTheDevice(fd);
    const int result = real(fd);
    if (device && ++closes == std::atoi(failAt)) {
        errno = EIO;
        return -1;
    }
    return result;
}

// Where the program writes its lines: stdio's own writes do not come by here.
extern "C" size_t fwrite(const void* data, size_t size, size_t count, FILE* stream)
{
    static const auto real = Real<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
    const size_t result = real(data, size, count, stream);
    if (stream == stderr && std::getenv("KEST_FAULT_STEP_WAIT") && size * count > 6 &&
        std::memcmp(data, "frame ", 6) == 0) {
        std::fflush(stream);
        char c = 0;
        while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
        }
    }
    return result;
}

extern "C" int nanosleep(const timespec* duration, timespec* rest)
{
    static const auto real = Real<int (*)(const timespec*, timespec*)>("nanosleep");
    return std::getenv("KEST_FAULT_NO_PAUSE") ? 0 : real(duration, rest);
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec* time, timespec* rest)
{
    static const auto real =
        Real<int (*)(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
    return std::getenv("KEST_FAULT_NO_PAUSE") ? 0 : real(clock, flags, time, rest);
}
