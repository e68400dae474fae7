// Another program that holds a serial device, or tries to, as terminal
// programs do.
//   port_holder lock FORM FILE   writes its process id as lock FILE in FORM:
//                                ascii10 ("%10d\n"), ascii ("%d\n"), bare ("%d"),
//                                lockdev ("%10d port_holder root\n"), binary4,
//                                binary8 or qt (id, program and host, a line each)
//   port_holder flock DEVICE     opens DEVICE and flocks it
//   port_holder shared-flock DEVICE  the same with a shared flock, as readers take
//   port_holder exclusive DEVICE opens DEVICE exclusively (TIOCEXCL)
//   port_holder pty-number N     opens pseudo-terminals until it has /dev/pts/N,
//                                and holds that one (in a private devpts
//                                instance, a namesake of another device)
//   port_holder try DEVICE       for every line read, tries to take DEVICE by its
//                                lock file and flock and lets it go again; prints
//                                "refused by lock", "refused by flock" or "free"
// Prints "holding" once it holds (try: "ready"); removes its lock file when
// its standard input ends.

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <libgen.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

bool WriteLock(const std::string& form, const char* path)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const int pid = ::getpid();
    const std::int64_t pid64 = pid;
    char text[128];
    const void* data = text;
    int size = 0;
    if (form == "ascii10")
        size = std::snprintf(text, sizeof text, "%10d\n", pid);
    else if (form == "ascii")
        size = std::snprintf(text, sizeof text, "%d\n", pid);
    else if (form == "bare")
        size = std::snprintf(text, sizeof text, "%d", pid);
    else if (form == "lockdev")
        size = std::snprintf(text, sizeof text, "%10d port_holder root\n", pid);
    else if (form == "qt")
        size = std::snprintf(text, sizeof text, "%d\nport_holder\nkest-test-host\n", pid);
    else if (form == "binary4")
        data = &pid, size = sizeof pid;
    else if (form == "binary8")
        data = &pid64, size = sizeof pid64;
    const bool written = size > 0 && ::write(fd, data, std::size_t(size)) == size;
    return ::close(fd) == 0 && written;
}

// As a program that honours lock files and flock takes a port: its lock
// file by the device's name, then the device's flock.
const char* Try(const char* device)
{
    char real[4096];
    if (!::realpath(device, real))
        return "no device";
    const std::string lock = std::string("/run/lock/LCK..") + ::basename(real);
    const int lockFd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    if (lockFd < 0) {
        char text[64] = {};
        const int fd = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        if (fd >= 0) {
            (void)!::read(fd, text, sizeof text - 1);
            ::close(fd);
        }
        const long pid = std::strtol(text, nullptr, 10);
        if (pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            return "refused by lock";
        return "stale lock";
    }
    char text[16];
    const int size = std::snprintf(text, sizeof text, "%10d\n", int(::getpid()));
    (void)!::write(lockFd, text, std::size_t(size));
    ::close(lockFd);
    const int fd = ::open(device, O_RDWR | O_NOCTTY | O_NONBLOCK);
    const char* answer = "free";
    if (fd < 0)
        answer = "refused by open";
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        answer = "refused by flock";
    if (fd >= 0)
        ::close(fd);
    ::unlink(lock.c_str());
    return answer;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const char* path = argv[argc - 1];
    std::string line;
    if (mode == "try" && argc == 3) {
        std::cout << "ready" << std::endl;
        while (std::getline(std::cin, line))
            std::cout << Try(path) << std::endl;
        return 0;
    }
    int fd = -1;
    if (mode == "pty-number" && argc == 3) {
        const std::string wanted = std::string("/dev/pts/") + path;
        for (int i = 0; i < 512 && fd < 0; ++i) {
            const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
            if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
                return 1;
            if (wanted == ::ptsname(master))
                fd = ::open(wanted.c_str(), O_RDWR | O_NOCTTY);
        }
        if (fd < 0)
            return 1;
    } else if (mode == "lock" && argc == 4) {
        if (!WriteLock(argv[2], path))
            return 1;
    } else if ((mode == "flock" || mode == "shared-flock" || mode == "exclusive") && argc == 3) {
        fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
        const int held = mode == "exclusive"
                             ? ::ioctl(fd, TIOCEXCL)
                             : ::flock(fd, (mode == "flock" ? LOCK_EX : LOCK_SH) | LOCK_NB);
        if (fd < 0 || held != 0)
            return 1;
    } else {
        return 2;
    }
    std::cout << "holding" << std::endl;
    while (std::getline(std::cin, line)) {
    }
    if (mode == "lock")
        ::unlink(path);
    return 0;
}
