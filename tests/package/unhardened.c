/* A program with a buffer on its stack and libc calls that _FORTIFY_SOURCE
   checks, so each hardening flag left out shows in the binary. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    char line[16];
    ssize_t got = read(0, line, (size_t)argc);
    snprintf(line + (got > 0 ? got : 0), (size_t)argc, "%s", argv[0]);
    return puts(line) < 0;
}
