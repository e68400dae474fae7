/*
 * Saves a file so that its path shows either the old content or the complete new one. The bytes go
 * to a temporary in the target's folder, are flushed and closed, and only then does a rename put
 * them in place. A small set of wrappers hides the differences between Windows and POSIX, so the
 * save itself is written once. The public functions that check or save return an empty string for
 * success and otherwise a sentence for the user, and a failed step removes the temporary.
 */
#include "AtomicFile.h"

#include "Text.h"

#include <cerrno>
#include <cstring>
#include <random>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kest {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error)
{
    return std::strerror(error);
}

// Unpredictable enough that two saves beside each other never pick the same
// name; the exclusive create below catches the rest.
fs::path TemporaryBeside(const fs::path& target)
{
    static std::random_device device;
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    // The bounds are inclusive and match the 36 characters in digits, so the terminating null is
    // not picked.
    std::uniform_int_distribution<int> pick(0, 35);
    for (int i = 0; i < 8; ++i)
        suffix += digits[pick(device)];
    fs::path name = ".";
    name += target.filename();
    name += "." + suffix + ".tmp";
    // Staying in the target's folder keeps both names on one file system, which the rename needs.
    // A target dir/a.txt could give dir/.a.txt.k3x90abz.tmp.
    return target.parent_path() / name;
}

#ifdef _WIN32

std::string WindowsErrorText(DWORD error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // When the system has no text for the code, buffer is null and length is 0; the empty text
    // then leads to the numbered message below.
    std::wstring text(buffer ? buffer : L"", length);
    LocalFree(buffer);
    // The sentences this text goes into bring their own full stop, so the system's line end and
    // stop are cut off.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.pop_back();
    if (text.empty())
        return Tr("AtomicFile", "error %1").Arg(static_cast<long long>(error));
    // The first call only measures the UTF-8 length, the second fills a string of that size.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

int CreateExclusive(const fs::path& path, const fs::path&)
{
    // Exclusive creation fails with EEXIST when the name is taken, which CreateTemporary answers
    // with a new name. Binary mode keeps newlines from being turned into CR LF.
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

int WriteSome(int fd, const char* data, std::size_t size)
{
    // One call writes at most 1 GiB, so the count fits the int returned; the caller's loop sends
    // the rest.
    return _write(fd, data, static_cast<unsigned>(size > 1u << 30 ? 1u << 30 : size));
}

int FlushToDisk(int fd)
{
    return _commit(fd);
}

int CloseFile(int fd)
{
    return _close(fd);
}

// MoveFileEx, unlike rename(), replaces an existing file.
std::string RenameOver(const fs::path& from, const fs::path& to)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return WindowsErrorText(GetLastError());
}

void FlushDirectory(const fs::path&) {}

#else

int CreateExclusive(const fs::path& path, const fs::path& target)
{
    // A new file gets 0666 less the umask. Where a regular file is being replaced its mode is
    // carried over, so a file kept at 0600 does not become readable to others through a save.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    struct stat old;
    if (fd >= 0 && ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777); // best effort: the umask's default is no worse
    return fd;
}

int WriteSome(int fd, const char* data, std::size_t size)
{
    return static_cast<int>(::write(fd, data, size > 1u << 30 ? 1u << 30 : size));
}

int FlushToDisk(int fd)
{
    return ::fsync(fd);
}

int CloseFile(int fd)
{
    return ::close(fd);
}

std::string RenameOver(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) == 0)
        return {};
    return ErrnoText(errno);
}

// Makes the rename itself survive a power cut; the file is whole either way.
void FlushDirectory(const fs::path& directory)
{
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#endif

} // namespace

std::string PathText(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

// A link stays a link: the file it points at is the one replaced.
fs::path SaveTarget(const fs::path& path)
{
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        // Renaming over the link's own path would replace the link with a plain file, so the save
        // works on the path it resolves to.
        const fs::path resolved = fs::canonical(path, ec);
        if (!ec)
            return resolved;
    }
    return path;
}

// The temporary beside `target`, created; -1 with the cause in `cause`.
int CreateTemporary(const fs::path& target, fs::path& temporary, std::string& cause)
{
    int fd = -1;
    // Only a name already taken is worth another try; an error such as a missing folder would meet
    // the next name too, so it ends the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryBeside(target);
        fd = CreateExclusive(temporary, target);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const fs::path directory = target.parent_path();
        const int error = errno;
        cause = Tr("AtomicFile", "No file could be created in the folder %1: %2.")
                    .Arg(PathText(directory.empty() ? fs::path(".") : directory))
                    .Arg(ErrnoText(error));
    }
    return fd;
}

} // namespace

// Tries the first step of a real save by creating a temporary and removing it, so folder
// permissions are tested without touching the target. A later save can still fail, for example on
// a full disk.
std::string CheckSavable(const fs::path& path)
{
    const fs::path target = SaveTarget(path);
    std::error_code ec;
    if (fs::is_directory(target, ec))
        return Tr("AtomicFile", "%1 is a folder.").Arg(PathText(target));
    fs::path temporary;
    std::string cause;
    const int fd = CreateTemporary(target, temporary, cause);
    if (fd < 0)
        return cause;
    CloseFile(fd);
    fs::remove(temporary, ec);
    return {};
}

std::string SaveFileAtomically(const fs::path& path, std::string_view bytes)
{
    const fs::path target = SaveTarget(path);
    std::error_code ec;
    const fs::path directory = target.parent_path();

    fs::path temporary;
    std::string cause;
    const int fd = CreateTemporary(target, temporary, cause);
    if (fd < 0)
        return cause;

    // `sentence`: %1 the cause, taken before the sentence is looked up, which
    // may change errno.
    const auto fail = [&](Text sentence, const std::string& cause) -> std::string {
        CloseFile(fd);
        fs::remove(temporary, ec);
        return sentence.Arg(cause);
    };

    // A write may take only part of the bytes: if 4 of 10 are written, the next call starts at
    // offset 4 with 6 left. Empty input skips the loop and saves an empty file.
    for (std::size_t done = 0; done < bytes.size();) {
        const int written = WriteSome(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in as the cause.
            const std::string cause = ErrnoText(written < 0 ? errno : EIO);
            return fail(Tr("AtomicFile", "Writing the file failed: %1."), cause);
        }
        done += static_cast<std::size_t>(written);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on incomplete content.
    if (FlushToDisk(fd) != 0) {
        const std::string cause = ErrnoText(errno);
        return fail(Tr("AtomicFile", "Writing the file to disk failed: %1."), cause);
    }
    // Closing comes before the rename because Windows does not move a file held open this way. The
    // fail helper is not used here, as it would close the descriptor a second time.
    if (CloseFile(fd) != 0) {
        const int error = errno;
        fs::remove(temporary, ec);
        return Tr("AtomicFile", "Writing the file failed: %1.").Arg(ErrnoText(error));
    }
    if (std::string cause = RenameOver(temporary, target); !cause.empty()) {
        fs::remove(temporary, ec);
        return Tr("AtomicFile", "The new file could not take the place of %1: %2.")
            .Arg(PathText(target))
            .Arg(cause);
    }
    FlushDirectory(directory);
    return {};
}

} // namespace kest
