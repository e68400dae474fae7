// Saves and reads that the system refuses: a full disk, a folder or file
// without permission. Root ignores permissions, so as root the refused step
// runs in a child process as an unprivileged user.

#include "DiskFiles.h"
#include "SiteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kest;

namespace {
// While set, the disk reports an I/O error when asked to keep what was written.
std::atomic<bool> failFsync{false};
} // namespace

extern "C" int fsync(int fd)
{
    if (failFsync) {
        errno = EIO;
        return -1;
    }
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

constexpr uid_t Nobody = 65534;

struct Limits {
    bool unprivileged = false;
    rlim_t fileSize = RLIM_INFINITY;
};

// Runs `work` in a child process under `limits` and returns what it returned.
QByteArray InChild(const std::function<std::string()>& work, Limits limits)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        qFatal("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (limits.fileSize != RLIM_INFINITY) {
            // Without a handler the signal would kill the child; ignored, the
            // write fails with EFBIG as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{limits.fileSize, limits.fileSize};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(3);
        }
        if (limits.unprivileged && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                ::_exit(4);
        }
        const std::string answer = work();
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t n = ::write(pipeFds[1], answer.data() + done, answer.size() - done);
            if (n <= 0)
                ::_exit(5);
            done += std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "(child failed with status " + QByteArray::number(status) + ")";
    return answer;
}

Site SomeSite()
{
    ConfigurationModel model;
    model.InitConfigurationModel();
    Site site = SiteFromModel(model);
    site.name = "Halden Lodge";
    for (int n = 0; n < SourceRowCount; ++n)
        site.sourceLabels[n] = "Source label " + std::to_string(n + 1);
    return site;
}

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

const QByteArray OldFile = "# the site as it was before\nformat = 1\n";

} // namespace

class SiteFileFailuresTest : public QObject {
    Q_OBJECT

private slots:
    void fullDiskMidwayLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("site.kest");
        WriteFile(path, OldFile);
        const std::size_t limit = 512;
        QVERIFY(SiteText(SomeSite()).size() > 2 * limit); // the write stops inside the text

        const QByteArray cause = InChild(
            [&] { return SaveSiteFile(path.toStdString(), SomeSite()); }, {.fileSize = limit});
        QCOMPARE(cause, QByteArray("Writing the file failed: File too large."));
        QCOMPARE(FileBytes(path), OldFile);
        QCOMPARE(Entries(dir.path()), QStringList{"site.kest"});
    }

    // The text written but the disk unable to keep it: the old file stays.
    void diskFailingToKeepTheFileLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("site.kest");
        WriteFile(path, OldFile);
        failFsync = true;
        const std::string cause = SaveSiteFile(path.toStdString(), SomeSite());
        failFsync = false;
        QCOMPARE(cause, std::string("Writing the file to disk failed: Input/output error."));
        QCOMPARE(FileBytes(path), OldFile);
        QCOMPARE(Entries(dir.path()), QStringList{"site.kest"});
    }

    void folderWithoutWritePermissionLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("site");
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + "/site.kest";
        WriteFile(path, OldFile);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

        const QByteArray cause = InChild(
            [&] { return SaveSiteFile(path.toStdString(), SomeSite()); }, {.unprivileged = true});
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(cause, "No file could be created in the folder " + QFile::encodeName(folder) +
                            ": Permission denied.");
        QCOMPARE(FileBytes(path), OldFile);
        QCOMPARE(Entries(folder), QStringList{"site.kest"});
    }

    void fileWithoutReadPermissionIsRefused()
    {
        QTemporaryDir dir;
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString path = dir.filePath("site.kest");
        WriteFile(path, QByteArray::fromStdString(SiteText(SomeSite())));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0), 0);

        const QByteArray message = InChild(
            [&] {
                const SiteFileReading reading = ReadSiteFile(path.toStdString());
                return reading.error ? SiteFileNoteText("site.kest", *reading.error)
                                     : std::string("(opened)");
            },
            {.unprivileged = true});
        QCOMPARE(message, QByteArray("site.kest: The file cannot be read: Permission denied."));
    }

    void saveKeepsTheFilesPermissionsAndLinks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("site.kest");
        WriteFile(path, OldFile);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        QCOMPARE(SaveSiteFile(path.toStdString(), SomeSite()), std::string());
        QCOMPARE(ModeOf(path), mode_t(0640));

        const mode_t oldMask = ::umask(022);
        const QString fresh = dir.filePath("new.kest");
        const std::string cause = SaveSiteFile(fresh.toStdString(), SomeSite());
        ::umask(oldMask);
        QCOMPARE(cause, std::string());
        QCOMPARE(ModeOf(fresh), mode_t(0644));

        // Saving through a link replaces the file it points at.
        const QString link = dir.filePath("link.kest");
        QVERIFY(QFile::link(path, link));
        WriteFile(path, OldFile);
        QCOMPARE(SaveSiteFile(link.toStdString(), SomeSite()), std::string());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(FileBytes(path), QByteArray::fromStdString(SiteText(SomeSite())));
    }
};

QTEST_GUILESS_MAIN(SiteFileFailuresTest)
#include "tst_site_file_failures.moc"
