/*
 * Opens a pseudo-terminal pair and drains its master on a thread, which logs each chunk under
 * mutex_ for the test's thread to copy or poll. master_ doubles as the state: once HangUp() sets
 * it to -1, the reader leaves its loop and WaitForHangUp() succeeds. The reader can also hang up
 * by itself, after a set number of bytes. StopTakingData() ends the reader for good, so nothing is
 * logged after it.
 */
#include "PtyPeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <stdexcept>

PtyPeer::PtyPeer(int hangUpAfter) : hangUpAfter_(hangUpAfter)
{
    termios raw{};
    cfmakeraw(&raw);
    cfsetspeed(&raw, B9600); // anything but the tool's speed, so its settings show
    char name[128] = {};
    if (openpty(&master_, &holder_, name, &raw, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    // Kept from the programs the tests start, which would otherwise hold the
    // device too and be taken for its holders.
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(holder_, F_SETFD, FD_CLOEXEC);
    path_ = QString::fromLocal8Bit(name);
    // Started last, because Read() uses the descriptors opened above.
    reader_ = std::thread([this] { Read(); });
}

PtyPeer::~PtyPeer()
{
    // The reader is joined before any descriptor is closed, so it cannot poll a number that has
    // gone back to the system.
    stop_ = true;
    if (reader_.joinable())
        reader_.join();
    HangUp();
    if (parked_ >= 0)
        ::close(parked_);
    if (holder_ >= 0)
        ::close(holder_);
}

void PtyPeer::HangUp()
{
    // Closing the master removes the device's node; the number is free again
    // only once no one has the slave open.
    std::lock_guard lock(mutex_);
    // A repeated call ends here, so the destructor may hang up after the test or the reader
    // already has.
    if (master_ < 0)
        return;
    // dup3 closes the master and keeps its number taken in one step.
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null >= 0 && ::dup3(null, master_, O_CLOEXEC) == master_) {
        parked_ = master_;
    } else {
        ::close(master_);
    }
    if (null >= 0)
        ::close(null);
    master_ = -1;
}

bool PtyPeer::Unplug(std::chrono::milliseconds guard)
{
    const QFileInfo node(path_);
    const QByteArray path = QFile::encodeName(path_);
    const QByteArray name = QFile::encodeName(node.fileName());
    // Watched before the hang-up, so the node's removal cannot be missed.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    const bool watching =
        watch >= 0 && ::inotify_add_watch(watch, QFile::encodeName(node.absolutePath()).constData(),
                                          IN_DELETE) >= 0;
    HangUp();
    const auto end = std::chrono::steady_clock::now() + guard;
    // Looked up once after the hang-up: a node that is already gone needs no event.
    bool gone = ::access(path.constData(), F_OK) != 0;
    while (watching && !gone) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        // Each poll gets only the time left, so events about other nodes in the directory do not
        // extend the guard.
        pollfd p{watch, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0)
            break;
        alignas(inotify_event) char buffer[4096];
        const ssize_t n = ::read(watch, buffer, sizeof buffer);
        // One read can return several events, each a header followed by len bytes of null-padded
        // name, hence the step of header plus len.
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            gone = gone || (event->len > 0 && std::strcmp(event->name, name.constData()) == 0);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (watch >= 0)
        ::close(watch);
    return gone;
}

void PtyPeer::Read()
{
    while (!stop_) {
        int fd;
        {
            std::lock_guard lock(mutex_);
            fd = master_;
        }
        if (fd < 0)
            return;
        pollfd p{fd, POLLIN, 0};
        // The 10 ms limit lets the loop notice stop_ soon, which bounds how long a join takes.
        if (::poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN))
            continue;
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // After a hang-up from another thread this number is /dev/null and reads 0 bytes; the next
        // turn then sees master_ at -1 and returns.
        if (n <= 0)
            continue;
        const auto now = std::chrono::steady_clock::now();
        bool hangUp = false;
        {
            std::lock_guard lock(mutex_);
            // The offset is the size before the append: chunks of 5 and then 3 bytes get offsets 0
            // and 5.
            Arrival arrival{now, int(received_.size()), int(n), {}};
            tcgetattr(holder_, &arrival.line);
            arrivals_.push_back(arrival);
            received_.append(buffer, int(n));
            hangUp = hangUpAfter_ > 0 && received_.size() >= hangUpAfter_;
        }
        if (hangUp) {
            // Called outside the block above because HangUp() locks mutex_ itself, and a
            // std::mutex cannot be locked twice by one thread.
            HangUp();
            return;
        }
    }
}

void PtyPeer::StopTakingData()
{
    stop_ = true;
    if (reader_.joinable())
        reader_.join();
    // Without O_NONBLOCK the write below would block for ever on the full buffer, now that no one
    // drains the master.
    const int flags = fcntl(holder_, F_GETFL);
    fcntl(holder_, F_SETFL, flags | O_NONBLOCK);
    // The kernel moves buffered data on in the background, freeing room:
    // fill until the device has stayed full for a while.
    const char fill[256] = {};
    // Ends after 20 failed writes in a row, 5 ms apart, so about 100 ms of staying full; one write
    // that gets through starts the count again.
    for (int quiet = 0; quiet < 20;) {
        if (::write(holder_, fill, sizeof fill) > 0) {
            quiet = 0;
        } else {
            ++quiet;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

void PtyPeer::Reserve(int bytes, int arrivals)
{
    std::lock_guard lock(mutex_);
    received_.reserve(bytes);
    arrivals_.reserve(std::size_t(arrivals));
}

QByteArray PtyPeer::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<PtyPeer::Arrival> PtyPeer::Arrivals() const
{
    std::lock_guard lock(mutex_);
    return arrivals_;
}

bool PtyPeer::WaitFor(int bytes, std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (Received().size() < bytes) {
        // The clock is checked after the size, so bytes already there count even with a timeout of
        // zero.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool PtyPeer::WaitForHangUp(std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (master_ < 0)
                return true;
        }
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool PtyPeer::HeldOpenByThisProcess() const
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        // The peer's own slave is left out by its number; another descriptor on the same path
        // still counts.
        if (fd.symLinkTarget() == path_ && fd.fileName().toInt() != holder_)
            return true;
    }
    return false;
}
