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
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // no CR before each LF
#endif
    Write(stdout, bytes);
}

bool StderrIsTerminal()
{
    return isatty(fileno(stderr)) != 0;
}

} // namespace kest::cli
