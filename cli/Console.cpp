#include "Console.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace kest::cli {
namespace {

void Write(std::FILE* stream, const QByteArray& bytes)
{
#ifdef _WIN32
    // Lines end in LF alone, as on the other systems, and binary output
    // stays as it is.
    static const bool binary = [] {
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        return true;
    }();
    (void)binary;
#endif
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void Out(const QString& line)
{
    Write(stdout, (line + '\n').toUtf8());
}

void Err(const QString& line)
{
    Write(stderr, (line + '\n').toUtf8());
}

void OutBytes(const QByteArray& bytes)
{
    Write(stdout, bytes);
}

bool StderrIsTerminal()
{
    return isatty(fileno(stderr)) != 0;
}

} // namespace kest::cli
