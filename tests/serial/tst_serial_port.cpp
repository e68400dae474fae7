#include "CMscomm1.h"
#include "ConfigurationModel.h"
#include "EventLoopPause.h"
#include "MapPortResolver.h"
#include "PortMessages.h"
#include "PtyPeer.h"
#include "ReadingLine.h"
#include "RecordingDevice.h"
#include "SendSequence.h"
#include "SerialLine.h"
#include "SerialPortError.h"
#include "ShortPause.h"
#include "WorkedExample.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <mutex>

#include <csignal>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kest;
using namespace std::chrono_literals;

// Pseudo-terminals force 8 data bits and no parity whatever they are asked,
// so here they keep every setting they are given, as a real UART does: what
// the component asks for is what the peer reads back while the frames arrive.
namespace {
std::mutex keptLock;
QMap<QString, termios> keptSettings;

QString DeviceOf(int fd)
{
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}
} // namespace

extern "C" int tcsetattr(int fd, int actions, const termios* settings)
{
    using Real = int (*)(int, int, const termios*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "tcsetattr"));
    const int result = real(fd, actions, settings);
    if (result == 0) {
        const std::lock_guard lock(keptLock);
        keptSettings.insert(DeviceOf(fd), *settings);
    }
    return result;
}

extern "C" int tcgetattr(int fd, termios* settings)
{
    using Real = int (*)(int, termios*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "tcgetattr"));
    const int result = real(fd, settings);
    if (result == 0) {
        const std::lock_guard lock(keptLock);
        const auto kept = keptSettings.constFind(DeviceOf(fd));
        if (kept != keptSettings.cend())
            *settings = *kept;
    }
    return result;
}

// A device that takes only so many bytes more and then none, as one whose
// flow control holds the rest back: set while a TakesOnly lives.
namespace {
std::mutex takesLock;
QString takingDevice;
long long takes = 0;

struct TakesOnly {
    TakesOnly(const QString& device, long long bytes)
    {
        const std::lock_guard lock(takesLock);
        takingDevice = device;
        takes = bytes;
    }
    ~TakesOnly()
    {
        const std::lock_guard lock(takesLock);
        takingDevice.clear();
    }
};
} // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    using Real = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "write"));
    {
        const std::lock_guard lock(takesLock);
        if (!takingDevice.isEmpty() && DeviceOf(fd) == takingDevice) {
            if (takes == 0) {
                errno = EAGAIN;
                return -1;
            }
            size = std::min<size_t>(size, size_t(takes));
            const ssize_t n = real(fd, data, size);
            if (n > 0)
                takes -= n;
            return n;
        }
    }
    return real(fd, data, size);
}

namespace {

// Forwards to the real port and counts what the send sequence asks of it.
class CountingPort : public SerialPortComponent {
public:
    explicit CountingPort(SerialPortComponent& port) : port_(port) {}
    int opens = 0, closes = 0, closedAfterClose = 0;
    std::function<void(int closes)> afterClose;
    void SetCommPort(std::int16_t n) override { port_.SetCommPort(n); }
    void SetPortOpen(bool open) override
    {
        port_.SetPortOpen(open);
        open ? ++opens : ++closes;
        if (!open && !port_.GetPortOpen())
            ++closedAfterClose;
        if (!open && afterClose)
            afterClose(closes);
    }
    bool GetPortOpen() const override { return port_.GetPortOpen(); }
    void SetOutput(const std::vector<std::uint8_t>& b) override { port_.SetOutput(b); }

private:
    SerialPortComponent& port_;
};

struct RealSend {
    std::shared_ptr<MapPortResolver> resolver = std::make_shared<MapPortResolver>();
    CMscomm1 serial{resolver};
    CountingPort port{serial};
    RecordingLog log;
    ConfigurationModel model;
    RecordingProgress progress{log};
    ShortPause pause; // the pacing is the window's and the benchmark's subject
    RecordingMessages messages{log};
    SendSequence sequence{model, port, progress, pause, messages};

    explicit RealSend(const QString& device)
    {
        resolver->devices[1] = device;
        model.InitConfigurationModel();
    }
};

QByteArray Concatenated(const QList<QByteArray>& frames)
{
    QByteArray all;
    for (const QByteArray& f : frames)
        all += f;
    return all;
}

QString ProbePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/serial_probe");
}

// Runs `program` as an unprivileged user when we are root, since root passes
// every permission check and exclusive open.
void StartUnprivileged(QProcess& process, const QString& program, const QStringList& args)
{
    if (::geteuid() == 0)
        process.start(QStringLiteral("setpriv"),
                      QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} +
                          args);
    else
        process.start(program, args);
}

// Whether the probe StartProbe runs is in the group: this process's own
// groups, or under root nobody's, whose groups setpriv cleared.
bool ProbeIsIn(gid_t group)
{
    if (::geteuid() == 0)
        return group == 65534;
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(std::size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
    return ::getegid() == group || std::find(groups.begin(), groups.end(), group) != groups.end();
}

QProcess* StartProbe(QObject* parent, const QStringList& args)
{
    auto* probe = new QProcess(parent);
    StartUnprivileged(*probe, ProbePath(), args);
    return probe;
}

QString ProbeOutput(QProcess* probe)
{
    probe->waitForFinished(10000);
    return QString::fromLocal8Bit(probe->readAllStandardOutput()).trimmed();
}

QString HolderPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/port_holder");
}

// The lock file of `device` under one of the names programs give it.
QString LockPath(const QString& device, const QString& name, const QString& link)
{
    struct stat s {};
    ::stat(QFile::encodeName(device).constData(), &s);
    const QString folder = QStringLiteral("/run/lock/");
    if (name == "qt")
        return folder + "LCK.." + device.mid(5).replace('/', '_');
    if (name == "numbers")
        return folder + QStringLiteral("LCK.%1.%2").arg(major(s.st_rdev)).arg(minor(s.st_rdev));
    if (name == "padded")
        return folder + QStringLiteral("LCK.%1.%2")
                            .arg(major(s.st_rdev), 3, 10, QChar('0'))
                            .arg(minor(s.st_rdev), 3, 10, QChar('0'));
    if (name == "link")
        return folder + "LCK.." + QFileInfo(link).fileName();
    return folder + "LCK.." + QFileInfo(device).fileName();
}

// What a file is, its content or target, and when it last changed: equal
// facts mean the file was left alone. Never opens anything but a regular file.
QString Facts(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat s {};
    if (::lstat(name.constData(), &s) != 0)
        return QStringLiteral("absent");
    QString facts = QStringLiteral("mode %1 changed %2.%3 inode %4")
                        .arg(s.st_mode, 0, 8)
                        .arg(s.st_mtim.tv_sec)
                        .arg(s.st_mtim.tv_nsec)
                        .arg(s.st_ino);
    if (S_ISLNK(s.st_mode)) {
        facts += " to " + QFile::symLinkTarget(path);
    } else if (S_ISREG(s.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            facts += " holding " + QString::fromLatin1(file.readAll().toHex());
    }
    return facts;
}

// This process's descriptor of the device, besides the peer's own.
int OwnDescriptor(const PtyPeer& peer)
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == peer.Path() && fd.fileName().toInt() != peer.HolderFd())
            return fd.fileName().toInt();
    }
    return -1;
}

long long ReadOwnLock(const PtyPeer& peer)
{
    QFile lock(LockPath(peer.Path(), "own", {}));
    return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLongLong() : 0;
}

// A device no lock file names yet: the lock folder is the machine's, and
// other programs' locks of their own devices may bear the same names.
std::unique_ptr<PtyPeer> PeerWithoutLocks()
{
    std::vector<std::unique_ptr<PtyPeer>> taken;
    for (int i = 0; i < 20; ++i) {
        auto peer = std::make_unique<PtyPeer>();
        bool clean = true;
        for (const char* name : {"own", "qt", "numbers", "padded"})
            clean = clean && Facts(LockPath(peer->Path(), name, {})) == QStringLiteral("absent");
        if (clean)
            return peer;
        taken.push_back(std::move(peer)); // held, so the next one gets another number
    }
    return nullptr;
}

// Whether another open file holds the device's flock: asked on the peer's
// own descriptor, which an exclusive open does not refuse.
bool Flocked(const PtyPeer& peer)
{
    if (::flock(peer.HolderFd(), LOCK_EX | LOCK_NB) == 0) {
        ::flock(peer.HolderFd(), LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

} // namespace

class SerialPortTest : public QObject {
    Q_OBJECT

private slots:
    // The line as another program left it: hardware and software flow
    // control, two stop bits, parity. The frames go out at 8N1 without flow
    // control, and afterwards the line is exactly as it was.
    void wholeSendReachesTheDevice()
    {
        PtyPeer peer;
        termios left{};
        QCOMPARE(tcgetattr(peer.HolderFd(), &left), 0);
        left.c_cflag |= CRTSCTS | CSTOPB | PARENB | PARODD;
        left.c_cflag = (left.c_cflag & ~tcflag_t(CSIZE)) | CS7;
        left.c_iflag |= IXON | IXOFF | IXANY;
        QCOMPARE(tcsetattr(peer.HolderFd(), TCSANOW, &left), 0);
        RealSend send(peer.Path());
        // Each frame read while the port is still open, with the line it set.
        send.pause.during = [&](int gap) { QVERIFY(peer.WaitFor(gap * 23, 2s)); };
        send.sequence.SendConfiguration();

        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received(), Concatenated(StartConfigurationFrames()));
        QCOMPARE(send.port.opens, 22);
        QCOMPARE(send.port.closes, 22);
        QCOMPARE(send.port.closedAfterClose, 22);
        QVERIFY(!peer.HeldOpenByThisProcess());
        QVERIFY(send.messages.shown.isEmpty());

        // The line while the frames arrive.
        for (const PtyPeer::Arrival& a : peer.Arrivals()) {
            QCOMPARE(cfgetospeed(&a.line), speed_t(B19200));
            QCOMPARE(cfgetispeed(&a.line), speed_t(B19200));
            QCOMPARE(a.line.c_cflag & CSIZE, tcflag_t(CS8));
            QCOMPARE(a.line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
            QCOMPARE(a.line.c_iflag & (IXON | IXOFF | IXANY), tcflag_t(0));
        }
        termios after{};
        QCOMPARE(tcgetattr(peer.HolderFd(), &after), 0);
        QCOMPARE(after.c_iflag, left.c_iflag);
        QCOMPARE(after.c_oflag, left.c_oflag);
        QCOMPARE(after.c_cflag, left.c_cflag);
        QCOMPARE(after.c_lflag, left.c_lflag);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(after.c_cc), sizeof after.c_cc),
                 QByteArray(reinterpret_cast<const char*>(left.c_cc), sizeof left.c_cc));
        QCOMPARE(cfgetospeed(&after), cfgetospeed(&left));
        QCOMPARE(cfgetispeed(&after), cfgetispeed(&left));
    }

    // The pause between frames really waits (what the fake clock of the
    // sequence tests cannot show); how long it takes beyond that is measured
    // by the benchmark, not here.
    void pauseWaitsAtLeastItsDuration()
    {
        EventLoopPause pause;
        QElapsedTimer timer;
        timer.start();
        pause.Wait(100ms);
        QVERIFY2(timer.elapsed() >= 100, qPrintable(QString::number(timer.elapsed())));
    }

    // The device behind a port number is looked up once for a send: when the
    // system renumbers its ports midway, the rest of the send still goes to
    // the device it began on.
    void renumberingInMidSendDoesNotSwitchDevices()
    {
        PtyPeer first, second;
        RealSend send(first.Path());
        send.pause.during = [&](int gap) {
            if (gap == 3)
                send.resolver->devices[1] = second.Path();
        };
        send.sequence.SendConfiguration();
        QVERIFY(first.WaitFor(22 * 23, 2s));
        QCOMPARE(first.Received(), Concatenated(StartConfigurationFrames()));
        QVERIFY(second.Received().isEmpty());

        send.serial.ForgetDevice(); // as the window does before every send
        send.sequence.SendConfiguration();
        QVERIFY(second.WaitFor(22 * 23, 2s));
        QCOMPARE(first.Received().size(), 22 * 23);
    }

    void portNumberWithoutDevice()
    {
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = QStringLiteral("/dev/ttyUSB7");
        resolver->devices[2] = QStringLiteral("/dev/ttyACM0");
        CMscomm1 port(resolver);
        port.SetCommPort(5);
        try {
            port.SetPortOpen(true);
            QFAIL("opened a port with no device");
        } catch (const SerialPortError& e) {
            QVERIFY2(e.text().contains("COM5") && e.text().contains("no serial port number 5") &&
                         e.text().contains("COM1 is /dev/ttyUSB7") &&
                         e.text().contains("COM2 is /dev/ttyACM0"),
                     qPrintable(e.text()));
        }
        QVERIFY(!port.GetPortOpen());
    }

    void vanishedDevice()
    {
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = QStringLiteral("/dev/pts/kest-missing");
        CMscomm1 port(resolver);
        QVERIFY_THROWS_EXCEPTION(SerialPortError, port.SetPortOpen(true));
        try {
            port.SetPortOpen(true);
        } catch (const SerialPortError& e) {
            QVERIFY2(e.text().startsWith("Could not open COM1 (/dev/pts/kest-missing)") &&
                         e.text().contains("unplugged") && !e.text().contains("Unknown error"),
                     qPrintable(e.text()));
        }
    }

    void refusedDevices_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no permission") << "permission"
                                       << "Permission denied";
        QTest::newRow("no permission, a terminal's group") << "permission:tty"
                                                           << "Permission denied";
        QTest::newRow("no permission, the device's group telling") << "permission:uucp"
                                                                   << "Permission denied";
        QTest::newRow("locked by another program") << "locked"
                                                   << "in use by another program";
        QTest::newRow("exclusive open") << "exclusive"
                                        << "in use by another program";
    }

    void refusedDevices()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        PtyPeer peer;
        const QByteArray path = peer.Path().toLocal8Bit();
        QScopedPointer<QProcess> holder;
        QString text;
        if (how.startsWith("permission")) {
            if (const QString owner = how.section(':', 1); !owner.isEmpty()) {
                const struct group* entry = ::getgrnam(owner.toLocal8Bit().constData());
                if (::geteuid() != 0 || !entry)
                    QSKIP("needs root and the group to give the device to");
                QVERIFY(::chown(path.constData(), uid_t(-1), entry->gr_gid) == 0);
            } else if (::geteuid() != 0) {
                QVERIFY(::chmod(path.constData(), 0) == 0);
            }
            // The group to join: the device's own, or the system's usual one
            // where it tells nothing, as a terminal's "tty" does. A new
            // terminal may be in the user's own group (devpts without gid=5):
            // then no group is the answer, but the device's permissions.
            struct stat device {};
            QVERIFY(::stat(path.constData(), &device) == 0);
            const struct group* entry = ::getgrgid(device.st_gid);
            QVERIFY(entry);
            const QString owner = QString::fromLocal8Bit(entry->gr_name);
            const bool telling = owner != "root" && owner != "tty";
            const QString group = telling ? owner : SerialDeviceGroup();
            const struct group* joined = ::getgrnam(group.toLocal8Bit().constData());
            QString advice;
            if (joined && ProbeIsIn(joined->gr_gid)) {
                advice = telling ? QStringLiteral("Your user account is in the group that owns "
                                                  "this device ('%1'), but the device's "
                                                  "permissions let no one open it: ask the "
                                                  "computer's administrator for read and write "
                                                  "access to %2, for example with \"sudo chmod "
                                                  "g+rw %2\".")
                                       .arg(group, peer.Path())
                                 : QStringLiteral("Your user account is in the group '%1', but "
                                                  "this device does not belong to it and its "
                                                  "permissions let no one open it: ask the "
                                                  "computer's administrator for read and write "
                                                  "access to %2, for example with \"sudo chgrp "
                                                  "%1 %2\" and \"sudo chmod g+rw %2\".")
                                       .arg(group, peer.Path());
            } else {
                advice = QStringLiteral("Your user account may not use this device: add it to "
                                        "the group that owns it (%1'%2'), for example with "
                                        "\"sudo usermod -aG %2 $USER\", then log out and in "
                                        "again.")
                             .arg(telling ? "" : "typically ", group);
            }
            QScopedPointer<QProcess> probe(StartProbe(nullptr, {peer.Path()}));
            text = ProbeOutput(probe.data());
            QVERIFY2(text.endsWith(". " + advice), qPrintable(text + "\nnot ending in\n" + advice));
        } else if (how == "locked") {
            // Another program holds the port; this one tries it.
            holder.reset(new QProcess);
            holder->start(ProbePath(), {peer.Path(), "hold"});
            QVERIFY(holder->waitForReadyRead(10000));
            QCOMPARE(holder->readLine().trimmed(), QByteArray("opened"));
            auto resolver = std::make_shared<MapPortResolver>();
            resolver->devices[1] = peer.Path();
            CMscomm1 port(resolver);
            try {
                port.SetPortOpen(true);
            } catch (const SerialPortError& e) {
                text = e.text();
            }
            QVERIFY(!port.GetPortOpen());
            holder->closeWriteChannel();
            QVERIFY(holder->waitForFinished(10000));
            QCOMPARE(holder->exitCode(), 0);
        } else {
            if (::geteuid() != 0)
                QSKIP("an exclusive open binds only users without root's bypass; needs root "
                      "to run the opener as another user");
            QVERIFY(::chmod(path.constData(), 0666) == 0);
            QVERIFY(::ioctl(peer.HolderFd(), TIOCEXCL) == 0);
            QScopedPointer<QProcess> probe(StartProbe(nullptr, {peer.Path()}));
            text = ProbeOutput(probe.data());
        }
        QVERIFY2(text.startsWith("Could not open COM1 (" + peer.Path() + ")"), qPrintable(text));
        QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY2(!text.contains("Unknown error"), qPrintable(text));
        QVERIFY(!peer.HeldOpenByThisProcess());
    }

    // Another program's hold on the port: a lock file in any form terminal
    // programs write, under any name of the device, whose process runs; an
    // flock; an exclusive open; a lock file no one could read. Refused for an
    // ordinary user and for root alike, nothing reaches the device, and the
    // hold is left exactly as it was. A lock whose process is gone is stale.
    void holdsOfAnotherProgram_data()
    {
        QTest::addColumn<QString>("hold");   // lock, stale, flock, exclusive, or a file in the way
        QTest::addColumn<QString>("form");   // of the lock file
        QTest::addColumn<QString>("name");   // own, qt, numbers, padded, link
        QTest::addColumn<QString>("reason"); // for a file in the way
        QTest::addColumn<bool>("asRoot");
        struct Row {
            const char* hold;
            const char* form;
            const char* name;
            const char* reason;
        };
        const Row rows[] = {
            {"lock", "ascii10", "own", ""},
            {"lock", "ascii", "own", ""},
            {"lock", "bare", "padded", ""},
            {"lock", "lockdev", "numbers", ""},
            {"lock", "binary4", "qt", ""},
            {"lock", "binary8", "own", ""},
            {"lock", "qt", "qt", ""},
            {"lock", "ascii10", "link", ""},
            {"stale", "ascii10", "own", ""},
            {"stale", "ascii", "own", ""},
            {"stale", "bare", "padded", ""},
            {"stale", "lockdev", "numbers", ""},
            {"stale", "binary4", "qt", ""},
            {"stale", "binary8", "own", ""},
            {"stale", "qt", "qt", ""},
            {"stale", "ascii10", "link", ""},
            // Where process ids run past five digits; none is that high here.
            {"stale seven digits", "", "own", ""},
            {"pid 0", "", "own", "holds no process id"},
            {"flock", "", "", ""},
            {"shared-flock", "", "", ""},
            {"exclusive", "", "", ""},
            {"fifo", "", "own", "is a named pipe"},
            {"folder", "", "qt", "is a folder"},
            {"symlink", "", "own", "is a symbolic link"},
            {"empty", "", "padded", "is empty"},
            {"oversize", "", "own", "is larger than any lock file (600 bytes)"},
            {"unreadable", "", "own", "cannot be read (Permission denied)"},
        };
        for (const Row& r : rows) {
            for (const bool root : {false, true}) {
                QTest::addRow("%s %s %s, %s", r.hold, r.form, r.name,
                              root ? "root" : "ordinary user")
                    << QString(r.hold) << QString(r.form) << QString(r.name) << QString(r.reason)
                    << root;
            }
        }
    }

    void holdsOfAnotherProgram()
    {
        QFETCH(QString, hold);
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, asRoot);
        const bool root = ::geteuid() == 0;
        if (asRoot && !root)
            QSKIP("needs the test to run as root");
        if (hold == "unreadable" && asRoot)
            QSKIP("root reads every file");
        const std::unique_ptr<PtyPeer> pty = PeerWithoutLocks();
        QVERIFY(pty);
        PtyPeer& peer = *pty;
        QVERIFY(::chmod(peer.Path().toLocal8Bit().constData(), 0666) == 0);

        // A by-id name: a link to the device, which the port number resolves to.
        QTemporaryDir links;
        QVERIFY(QFile::setPermissions(links.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ExeOther));
        const QString link =
            links.filePath(QStringLiteral("usb-Kest_Adapter_%1-if00-port0").arg(::getpid()));
        QVERIFY(QFile::link(peer.Path(), link));
        const QString device = name == "link" ? link : peer.Path();
        const QString lockFile = LockPath(peer.Path(), name, link);
        QVERIFY2(!QFileInfo::exists(lockFile) && !QFileInfo(lockFile).isSymLink(),
                 qPrintable(lockFile + " is there already"));

        QProcess holder;
        bool created = false; // by this test, to be removed by it
        const auto release = qScopeGuard([&] {
            holder.closeWriteChannel();
            holder.waitForFinished(10000);
            if (created && hold == "folder")
                QDir().rmdir(lockFile);
            else if (created)
                QFile::remove(lockFile);
        });
        const QByteArray lockPath = QFile::encodeName(lockFile);
        const bool flock = hold == "flock" || hold == "shared-flock";
        if (hold == "lock" || flock || hold == "exclusive") {
            holder.start(HolderPath(), hold == "lock" ? QStringList{"lock", form, lockFile}
                                                      : QStringList{hold, peer.Path()});
            QVERIFY(holder.waitForReadyRead(10000));
            QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));
            created = hold == "lock";
        } else if (hold == "stale") {
            // Left by a program that has ended.
            QProcess gone;
            gone.start(HolderPath(), {"lock", form, lockFile});
            QVERIFY(gone.waitForReadyRead(10000));
            created = true;
            gone.kill();
            QVERIFY(gone.waitForFinished(10000));
        } else {
            QTemporaryDir elsewhere;
            created = true;
            if (hold == "stale seven digits" && (::kill(1234567, 0) == 0 || errno == EPERM))
                QSKIP("process 1234567 runs here");
            if (hold == "fifo") {
                QVERIFY(::mkfifo(lockPath.constData(), 0644) == 0);
            } else if (hold == "folder") {
                QVERIFY(QDir().mkdir(lockFile));
            } else if (hold == "symlink") {
                // To a lock of a running process, which is not to be followed.
                QVERIFY(QFile::link(QStringLiteral("/proc/self/stat"), lockFile));
            } else {
                QFile file(lockFile);
                QVERIFY(file.open(QIODevice::NewOnly));
                if (hold == "oversize")
                    file.write(QByteArray(600, ' ').replace(590, 10, "      4711"));
                if (hold == "unreadable")
                    file.write("      4711\n");
                if (hold == "stale seven digits")
                    file.write("   1234567\n");
                if (hold == "pid 0")
                    file.write("         0\n");
                file.close();
                if (hold == "unreadable")
                    QVERIFY(file.setPermissions({}));
            }
        }
        const QString before = Facts(lockFile);

        QString text;
        QByteArray expectedBytes;
        if (asRoot || !root) {
            RealSend send(device);
            try {
                send.sequence.SendConfiguration();
            } catch (const SerialPortError& e) {
                text = e.text();
            }
            expectedBytes = Concatenated(StartConfigurationFrames());
        } else {
            QScopedPointer<QProcess> probe(StartProbe(nullptr, {device, "write"}));
            text = ProbeOutput(probe.data());
            if (text == "sent")
                text.clear();
            expectedBytes = QByteArray(23, 0x55);
        }
        const bool stale = hold == "stale" || hold == "stale seven digits";
        const bool held = !stale;
        if (!held)
            QVERIFY(peer.WaitFor(int(expectedBytes.size()), 2s));
        QCOMPARE(peer.Received(), held ? QByteArray() : expectedBytes);
        QVERIFY(!peer.HeldOpenByThisProcess());

        const QString start = "Could not open COM1 (" + device + "): ";
        if (!held) {
            QCOMPARE(text, QString());
        } else if (!reason.isEmpty()) {
            QCOMPARE(text, start + "the port counts as in use, because its lock file " + lockFile +
                               ' ' + reason +
                               ". If no program uses the port, remove that file, then send "
                               "again.");
        } else {
            // Only who may look into the holder's descriptors learns who holds
            // an exclusive open; the others are never told "process 0".
            const bool named = hold != "exclusive" || asRoot || !root;
            const QString who =
                named ? QString(" (process %1, port_holder)").arg(holder.processId()) : QString();
            QCOMPARE(text, start + "the port is in use by another program" + who +
                               ". Close that program, then send again.");
        }

        // The other program's hold is as it was; this tool's is gone.
        const bool takenOver = stale && name == "own" && (asRoot || !root);
        QCOMPARE(Facts(lockFile), takenOver ? QStringLiteral("absent") : before);
        // Nor is a draft of this tool's lock left beside it.
        const QFileInfo own(LockPath(peer.Path(), "own", link));
        QCOMPARE(own.dir().entryList({own.fileName() + ".*"},
                                     QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList());
        if (hold == "lock" || flock || hold == "exclusive")
            QCOMPARE(holder.state(), QProcess::Running);
        int exclusive = 0;
        QVERIFY(::ioctl(peer.HolderFd(), TIOCGEXCL, &exclusive) == 0);
        QCOMPARE(exclusive != 0, hold == "exclusive");
        QCOMPARE(Flocked(peer), flock);
        if (name != "own" && hold != "lock")
            QCOMPARE(Facts(LockPath(peer.Path(), "own", link)), QStringLiteral("absent"));
    }

    // The holder of an exclusive open is found by the device itself: a
    // process in another devpts instance holds a device whose /proc link
    // reads the same, "/dev/pts/N", and is not named.
    void holderFoundByDeviceNotByName()
    {
        if (::geteuid() != 0)
            QSKIP("a devpts instance of its own needs root");
        PtyPeer peer;
        QProcess namesake;
        const auto end = qScopeGuard([&] {
            namesake.closeWriteChannel();
            namesake.waitForFinished(10000);
        });
        namesake.start("unshare",
                       {"-m", "--propagation", "private", "sh", "-c",
                        "mount -t devpts -o newinstance,ptmxmode=0666 devpts /dev/pts && "
                        "mount --bind /dev/pts/ptmx /dev/ptmx && exec \"$0\" pty-number \"$1\"",
                        HolderPath(), QFileInfo(peer.Path()).fileName()});
        if (!namesake.waitForReadyRead(10000))
            QSKIP("this machine gives no private devpts instance");
        QCOMPARE(namesake.readLine().trimmed(), QByteArray("holding"));
        bool sameText = false;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(namesake.processId()));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
            sameText = sameText || fd.symLinkTarget() == peer.Path();
        QVERIFY2(sameText, "the namesake's device reads differently");

        QProcess holder;
        holder.start(HolderPath(), {"exclusive", peer.Path()});
        QVERIFY(holder.waitForReadyRead(10000));
        const auto release = qScopeGuard([&] {
            holder.closeWriteChannel();
            holder.waitForFinished(10000);
        });
        RealSend send(peer.Path());
        try {
            send.sequence.SendConfiguration();
            QFAIL("sent into a port opened exclusively");
        } catch (const SerialPortError& e) {
            QCOMPARE(e.text(), QString("Could not open COM1 (%1): the port is in use by another "
                                       "program (process %2, port_holder). Close that program, "
                                       "then send again.")
                                   .arg(peer.Path())
                                   .arg(holder.processId()));
        }
    }

    // For a whole send the port stays claimed: another program that honours
    // lock files and flock tries it at every gap between two frames and is
    // refused each time; afterwards the port is free and no lock file of this
    // tool is left, also when the send stops at frame 5: unplugged, or taken
    // in a gap by a program that only flocks.
    void claimLastsTheWholeSend_data()
    {
        QTest::addColumn<QString>("atGap4");
        QTest::newRow("whole send") << "";
        QTest::newRow("unplugged before frame 5") << "unplug";
        QTest::newRow("flocked before frame 5") << "flock";
        QTest::newRow("lock file replaced before frame 5") << "relock";
    }

    void claimLastsTheWholeSend()
    {
        QFETCH(QString, atGap4);
        const std::unique_ptr<PtyPeer> device = PeerWithoutLocks();
        QVERIFY(device);
        PtyPeer& peer = *device;
        QVERIFY(::chmod(peer.Path().toLocal8Bit().constData(), 0666) == 0);
        const QString ownLock = LockPath(peer.Path(), "own", {});
        QCOMPARE(Facts(ownLock), QStringLiteral("absent"));

        // Another user, where the test may start one.
        QProcess other;
        StartUnprivileged(other, HolderPath(), {"try", peer.Path()});
        QProcess newcomer;
        const auto end = qScopeGuard([&] {
            other.closeWriteChannel();
            other.waitForFinished(10000);
            newcomer.closeWriteChannel();
            newcomer.waitForFinished(10000);
        });
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));
        const auto tryPort = [&other] {
            other.write("try\n");
            return other.waitForReadyRead(10000) ? QString(other.readLine().trimmed())
                                                 : QStringLiteral("no answer");
        };

        RealSend send(peer.Path());
        QStringList answers;
        bool unplugged = false;
        QString relocked; // the newcomer's lock file, as it put it there
        send.port.afterClose = [&](int closes) {
            if (closes == 22)
                return;
            answers << tryPort();
            if (closes == 4 && atGap4 == "unplug") {
                unplugged = peer.Unplug();
            } else if (closes == 4 && atGap4 == "flock") {
                newcomer.start(HolderPath(), {"flock", peer.Path()});
                QVERIFY(newcomer.waitForReadyRead(10000));
            } else if (closes == 4 && atGap4 == "relock") {
                // A program that takes this tool's lock file for stale puts
                // its own in its place.
                QFile::remove(ownLock);
                newcomer.start(HolderPath(), {"lock", "ascii10", ownLock});
                QVERIFY(newcomer.waitForReadyRead(10000));
                relocked = Facts(ownLock);
            }
        };
        QString text;
        try {
            const PortClaim claim(send.serial);
            send.sequence.SendConfiguration();
        } catch (const SerialPortError& e) {
            text = e.text();
        }

        const int gaps = atGap4.isEmpty() ? 21 : 4;
        QCOMPARE(answers, QStringList(gaps, QStringLiteral("refused by lock")));
        const QString opening = "Could not open COM1 (" + peer.Path() + "): ";
        if (atGap4.isEmpty()) {
            QCOMPARE(text, QString());
            QVERIFY(peer.WaitFor(22 * 23, 2s));
            QCOMPARE(peer.Received(), Concatenated(StartConfigurationFrames()));
            QCOMPARE(tryPort(), QStringLiteral("free"));
        } else if (atGap4 == "unplug") {
            QVERIFY(unplugged);
            QVERIFY2(text.startsWith(opening) && text.contains("unplugged"), qPrintable(text));
        } else {
            QCOMPARE(text, opening + QString("the port is in use by another program (process %1, "
                                             "port_holder). Close that program, then send again.")
                                         .arg(newcomer.processId()));
            QCOMPARE(peer.Received(), Concatenated(StartConfigurationFrames().mid(0, 4)));
            // The newcomer's lock is its own to remove.
            if (atGap4 == "relock")
                QVERIFY2(relocked.contains(" holding "), qPrintable(relocked));
            QCOMPARE(Facts(ownLock), atGap4 == "relock" ? relocked : QStringLiteral("absent"));
            newcomer.closeWriteChannel();
            QVERIFY(newcomer.waitForFinished(10000));
            QCOMPARE(tryPort(), QStringLiteral("free"));
        }
        QCOMPARE(Facts(ownLock), QStringLiteral("absent"));
        QVERIFY(!peer.HeldOpenByThisProcess());
    }

    // Each open: read and write, not blocking, kept from started programs,
    // never the controlling terminal; the device flocked and exclusive while
    // open, and neither once closed.
    void openFlagsAndHolds()
    {
        const std::unique_ptr<PtyPeer> pty = PeerWithoutLocks();
        QVERIFY(pty);
        PtyPeer& peer = *pty;
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = peer.Path();
        CMscomm1 port(resolver);
        port.SetPortOpen(true);
        const int fd = OwnDescriptor(peer);
        QVERIFY(fd >= 0);
        const int flags = ::fcntl(fd, F_GETFL);
        QCOMPARE(flags & O_ACCMODE, O_RDWR);
        QCOMPARE(flags & O_NONBLOCK, 0);
        QVERIFY(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
        int exclusive = 0;
        QVERIFY(::ioctl(peer.HolderFd(), TIOCGEXCL, &exclusive) == 0);
        QVERIFY(exclusive != 0);
        QVERIFY(Flocked(peer));
        QCOMPARE(ReadOwnLock(peer), ::getpid());
        port.SetPortOpen(false);
        QVERIFY(::ioctl(peer.HolderFd(), TIOCGEXCL, &exclusive) == 0);
        QCOMPARE(exclusive, 0);
        QVERIFY(!Flocked(peer));
        QCOMPARE(Facts(LockPath(peer.Path(), "own", {})), QStringLiteral("absent"));
        QVERIFY(!peer.HeldOpenByThisProcess());

        // In a session of its own, whose first terminal opened would become
        // its controlling one.
        QProcess probe;
        probe.start("setsid", {"--wait", ProbePath(), peer.Path(), "terminal"});
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("no controlling terminal"));
    }

    // A lock file with this process's own id is not another program's hold,
    // and is not this port's to remove either.
    void ownProcessLockIsNoHold()
    {
        const std::unique_ptr<PtyPeer> pty = PeerWithoutLocks();
        QVERIFY(pty);
        PtyPeer& peer = *pty;
        const QString lockFile = LockPath(peer.Path(), "qt", {});
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::NewOnly));
        const auto remove = qScopeGuard([&] { QFile::remove(lockFile); });
        lock.write(QByteArray::number(::getpid()) + "\nkest\nhost\n");
        lock.close();
        const QString before = Facts(lockFile);
        RealSend send(peer.Path());
        send.sequence.SendConfiguration();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(Facts(lockFile), before);
    }

    // The device gone while open: the close says so, and leaves nothing held.
    void errorAtCloseIsReported()
    {
        const std::unique_ptr<PtyPeer> pty = PeerWithoutLocks();
        QVERIFY(pty);
        PtyPeer& peer = *pty;
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = peer.Path();
        CMscomm1 port(resolver);
        port.SetPortOpen(true);
        // Done once the device has gone from the system's list.
        QVERIFY(peer.Unplug());
        try {
            port.SetPortOpen(false);
            QFAIL("the close of a device that hung up reported nothing");
        } catch (const SerialPortError& e) {
            QCOMPARE(e.text(), "Could not close COM1 (" + peer.Path() +
                                   "): Input/output error. The device may have been unplugged: "
                                   "check the cable, plug it in again, choose its port and send "
                                   "again.");
        }
        QVERIFY(!port.GetPortOpen());
        QVERIFY(!peer.HeldOpenByThisProcess());
        QCOMPARE(Facts(LockPath(peer.Path(), "own", {})), QStringLiteral("absent"));
    }

    // Something that is not a serial port is named as such.
    void notASerialPort()
    {
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = QStringLiteral("/dev/null");
        CMscomm1 port(resolver);
        try {
            port.SetPortOpen(true);
            QFAIL("/dev/null opened as a serial port");
        } catch (const SerialPortError& e) {
            QCOMPARE(e.text(), QStringLiteral("Could not open COM1 (/dev/null): it is not a "
                                              "serial port. Choose the port of the Kest's cable; "
                                              "if that is this one, its driver may not work: plug "
                                              "the adapter in again or reinstall its driver."));
        }
        QVERIFY(!port.GetPortOpen());
        QCOMPARE(Facts("/run/lock/LCK..null"), QStringLiteral("absent"));
    }

    // Busy and refused are told apart by what the system reports, so a
    // system that words its errors in another language gets the same advice.
    void adviceDoesNotDependOnTheErrorsWording_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("English") << "Device or resource busy";
        QTest::newRow("German") << "Das Gerät oder die Ressource ist belegt";
        QTest::newRow("French") << "Périphérique ou ressource occupé";
    }

    void adviceDoesNotDependOnTheErrorsWording()
    {
        QFETCH(QString, cause);
        PtyPeer peer;
        QVERIFY(::chmod(peer.Path().toLocal8Bit().constData(), 0666) == 0);
        const QString text =
            PortErrorText("COM1", peer.Path(), "open", PortFault::Permission, cause);
        QCOMPARE(text, "Could not open COM1 (" + peer.Path() + "): " + cause +
                           ". The port is in use by another program. Close that program, then "
                           "send again.");
    }

    // The device goes away in mid-send, then comes back behind the same port
    // number: the next send works without a restart.
    void unplugAndReplug()
    {
        PtyPeer peer(4 * 23);
        RealSend send(peer.Path());
        send.pause.during = [&](int gap) {
            if (gap == 4)
                QVERIFY(peer.WaitForHangUp(2s)); // before the fourth frame's close
        };
        QString text;
        try {
            send.sequence.SendConfiguration();
            QFAIL("the send went on after the device hung up");
        } catch (const SerialPortError& e) {
            text = e.text();
        }
        // The hang-up shows at the fourth frame's close, or at the fifth's open
        // when the device took its time to go.
        const bool atClose = text.startsWith("Could not close COM1 (" + peer.Path() + "): ");
        QVERIFY2((atClose || text.startsWith("Could not open COM1 (" + peer.Path() + "): ")) &&
                     text.endsWith(". The device may have been unplugged: check the cable, plug "
                                   "it in again, choose its port and send again.") &&
                     !text.contains("Unknown error"),
                 qPrintable(text));
        QCOMPARE(peer.Received(), Concatenated(StartConfigurationFrames().mid(0, 4)));
        QVERIFY(send.progress.visible);
        QCOMPARE(send.progress.counter.Position(), atClose ? 3 : 4);
        QVERIFY(!send.serial.GetPortOpen());
        QVERIFY(!peer.HeldOpenByThisProcess());

        PtyPeer replugged;
        send.resolver->devices[1] = replugged.Path();
        send.sequence.SendConfiguration();
        QVERIFY(replugged.WaitFor(22 * 23, 2s));
        QCOMPARE(replugged.Received(), Concatenated(StartConfigurationFrames()));
        QVERIFY(!send.progress.visible);
    }

    // A write the device does not take in time is an error, never a hang.
    void stalledDeviceGivesAWriteError()
    {
        PtyPeer peer;
        auto resolver = std::make_shared<MapPortResolver>();
        resolver->devices[1] = peer.Path();
        CMscomm1 port(resolver);
        port.SetPortOpen(true);
        peer.StopTakingData();
        // The error itself shows the write gave up; a hang would end in the
        // test runner's own timeout, so no clock is read here.
        try {
            port.SetOutput(std::vector<std::uint8_t>(23, 0x55));
            QFAIL("the write returned without the device taking the data");
        } catch (const SerialPortError& e) {
            QVERIFY2(e.text().startsWith("Could not write to COM1 (" + peer.Path() + ")") &&
                         e.text().contains("still waiting after 2000 ms"),
                     qPrintable(e.text()));
        }
        port.SetPortOpen(false);
        QVERIFY(!peer.HeldOpenByThisProcess());
    }

    // A line that holds more than a turn gives it in turns, in order, none
    // larger than a turn: a flood cannot keep the monitor from an interrupt
    // or grow its memory.
    void aFloodIsReadInTurns()
    {
        int master = -1, slave = -1;
        char name[128] = {};
        termios raw{};
        cfmakeraw(&raw);
        QCOMPARE(openpty(&master, &slave, name, &raw, nullptr), 0);
        const auto closeBoth = qScopeGuard([&] {
            ::close(master);
            ::close(slave);
        });
        const std::unique_ptr<ReadingLine> line = MakeSystemReadingLine();
        line->Open(QString::fromLocal8Bit(name));
        // As much as the pseudo-terminal takes before it would block.
        QVERIFY(::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK) == 0);
        QByteArray sent;
        char chunk[1000];
        for (;;) {
            for (std::size_t i = 0; i < sizeof chunk; ++i)
                chunk[i] = char((std::size_t(sent.size()) + i) % 251);
            const ssize_t n = ::write(master, chunk, sizeof chunk);
            if (n <= 0)
                break;
            sent.append(chunk, qsizetype(n));
        }
        QVERIFY2(sent.size() > 2 * ReadingLine::MaxRead, QByteArray::number(sent.size()));
        QByteArray got;
        int turns = 0;
        while (got.size() < sent.size()) {
            const QByteArray turn = line->Read(10s);
            QVERIFY(!turn.isEmpty());
            QVERIFY2(turn.size() <= ReadingLine::MaxRead, QByteArray::number(turn.size()));
            got += turn;
            ++turns;
        }
        QCOMPARE(got, sent);
        QVERIFY(turns > 2);
    }

    // A write whose last byte the device never takes has not been done: it
    // says how many bytes were left.
    void lastByteNeverTaken()
    {
        PtyPeer peer;
        const std::unique_ptr<SerialLine> line = MakeSystemSerialLine();
        line->Open(peer.Path());
        try {
            const TakesOnly limit(peer.Path(), 22);
            line->Write(std::vector<std::uint8_t>(23, 0x55), 50ms);
            QFAIL("a write of which the device took 22 of 23 bytes returned as done");
        } catch (const LineFailure& failure) {
            QCOMPARE(failure.fault, PortFault::Timeout);
            QCOMPARE(failure.cause, QStringLiteral("1 of 23 bytes were still waiting after 50 ms"));
        }
        line->Close();
        QVERIFY(peer.WaitFor(22, 2s));
        QCOMPARE(peer.Received(), QByteArray(22, 0x55));
    }

    void writeAfterCloseIsAnError()
    {
        CMscomm1 port(std::make_shared<MapPortResolver>());
        QVERIFY_THROWS_EXCEPTION(SerialPortError, port.SetOutput({1, 2, 3}));
    }
};

QTEST_GUILESS_MAIN(SerialPortTest)
#include "tst_serial_port.moc"
