// Preloaded into Wine: appends every line setting given to the device named
// by KEST_LINE_DEVICE to the file KEST_LINE_LOG, as "speed cflag iflag" in
// octal. A pseudo-terminal itself forces 8 data bits and no parity, so what
// Wine asked for is only seen here.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <termios.h>
#include <unistd.h>

extern "C" int tcsetattr(int fd, int actions, const termios* settings)
{
    using Real = int (*)(int, int, const termios*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "tcsetattr"));
    const int result = real(fd, actions, settings);
    const char* device = std::getenv("KEST_LINE_DEVICE");
    const char* log = std::getenv("KEST_LINE_LOG");
    char path[256] = {};
    if (result == 0 && device && log && ::ttyname_r(fd, path, sizeof path) == 0 &&
        std::strcmp(path, device) == 0) {
        if (FILE* out = std::fopen(log, "a")) {
            std::fprintf(out, "%o %o %o\n", static_cast<unsigned>(cfgetospeed(settings)),
                         static_cast<unsigned>(settings->c_cflag),
                         static_cast<unsigned>(settings->c_iflag));
            std::fclose(out);
        }
    }
    return result;
}
