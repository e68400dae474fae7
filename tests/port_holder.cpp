// Another program that holds a serial device until its standard input ends.
//   port_holder exclusive DEVICE   opens DEVICE exclusively (TIOCEXCL)
//   port_holder ascii-lock FILE    writes its process id as lock FILE, in ASCII
//   port_holder binary-lock FILE   the same, as four bytes
// Prints "holding" once it holds; removes its lock file when it ends.

#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string mode = argv[1];
    const char* path = argv[2];
    int fd = -1;
    if (mode == "exclusive") {
        fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0 || ::ioctl(fd, TIOCEXCL) != 0)
            return 1;
    } else {
        fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return 1;
        const int pid = ::getpid();
        char text[16];
        std::snprintf(text, sizeof text, "%10d\n", pid);
        const bool ascii = mode == "ascii-lock";
        const ssize_t size = ascii ? 11 : ssize_t(sizeof pid);
        if (::write(fd, ascii ? static_cast<const void*>(text) : &pid, size_t(size)) != size)
            return 1;
        ::close(fd);
    }
    std::puts("holding");
    std::fflush(stdout);
    char buffer[64];
    while (::read(0, buffer, sizeof buffer) > 0) {
    }
    if (mode != "exclusive")
        ::unlink(path);
    return 0;
}
