#include "CMscomm1.h"
#include "LockFile.h"
#include "PortHold.h"
#include "PortInventory.h"
#include "PortMessages.h"
#include "PortResolver.h"
#include "SerialPortError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace kest;

// What users read when a port fails, on every system.
class PortMessagesTest : public QObject {
    Q_OBJECT

private slots:
    // One full stop, whatever the system's text ends with.
    void systemTextsEndInOneFullStop_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("with a full stop") << "Access denied.";
        QTest::newRow("with a full stop and a line break") << "Access denied.\r\n";
        QTest::newRow("without") << "Access denied";
    }

    void systemTextsEndInOneFullStop()
    {
        QFETCH(QString, cause);
        QCOMPARE(PortErrorText("COM3", "COM3", "write to", PortFault::Write, cause),
                 "Could not write to COM3: Access denied.");
    }

    // Every cause gets words of its own: Qt's "Unknown error" and the
    // system's "No error" are no reasons.
    void emptyCausesGetAReason_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unknown") << int(PortFault::Other) << "Unknown error"
                                 << "Could not write to COM3: the system gave no reason.";
        QTest::newRow("none") << int(PortFault::Write) << "No error"
                              << "Could not write to COM3: the device did not accept the data.";
        QTest::newRow("empty") << int(PortFault::Resource) << ""
                               << "Could not write to COM3: the device stopped responding. The "
                                  "device may have been unplugged: check the cable, plug it in "
                                  "again, choose its port and send again.";
        QTest::newRow("not a port")
            << int(PortFault::NotAPort) << "Incorrect function."
            << "Could not write to COM3: Incorrect function. Choose the port of the Kest's cable; "
               "if that is this one, its driver may not work: plug the adapter in again or "
               "reinstall its driver.";
        QTest::newRow("held") << int(PortFault::AlreadyOpen) << "Lock violation."
                              << "Could not write to COM3: Lock violation. Close the other "
                                 "program that uses the port, then send again.";
    }

    void emptyCausesGetAReason()
    {
        QFETCH(int, fault);
        QFETCH(QString, cause);
        QFETCH(QString, expected);
        QCOMPARE(PortErrorText("COM3", "COM3", "write to", PortFault(fault), cause), expected);
    }

    // The holder as far as it is known: never "process 0".
    void holderNamedAsFarAsKnown_data()
    {
        QTest::addColumn<long long>("pid");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("holder");
        QTest::newRow("unknown") << 0LL << ""
                                 << "";
        QTest::newRow("unknown, with a name") << 0LL << "picocom"
                                              << "";
        QTest::newRow("process") << 4711LL << ""
                                 << " (process 4711)";
        QTest::newRow("process and program") << 4711LL << "picocom"
                                             << " (process 4711, picocom)";
    }

    void holderNamedAsFarAsKnown()
    {
        QFETCH(long long, pid);
        QFETCH(QString, program);
        QFETCH(QString, holder);
        const QString expected = "Could not open COM1 (/dev/ttyUSB0): the port is in use by "
                                 "another program" +
                                 holder + ". Close that program, then send again.";
        QCOMPARE(InUseText("COM1", "/dev/ttyUSB0", PortHold{pid, program, {}, {}}), expected);
        if (program.isEmpty())
            QCOMPARE(InUseText("COM1", "/dev/ttyUSB0", pid), expected);
    }

    // One reading of "COMn", as the command line and Windows' port list take it.
    void comPortNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number"); // -1: not a COM port name
        QTest::newRow("COM3") << "COM3" << 3;
        QTest::newRow("lower case") << "com12" << 12;
        QTest::newRow("zero") << "COM0" << 0;
        QTest::newRow("no number") << "COM" << -1;
        QTest::newRow("sign") << "COM+3" << -1;
        QTest::newRow("space") << "COM 3" << -1;
        QTest::newRow("trailing text") << "COM3x" << -1;
        QTest::newRow("path") << "/dev/ttyCOM3" << -1;
        QTest::newRow("Windows device namespace") << "\\\\.\\COM3" << -1;
    }
    void comPortNames()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(ParseComPortName(text).value_or(-1), number);
    }

    // A port is named by what the user chose: "COMn (device)" for a number,
    // the path alone for a path.
    void portNamesInMessages()
    {
        QCOMPARE(PortWithDevice("COM3", "/dev/ttyUSB0"), QStringLiteral("COM3 (/dev/ttyUSB0)"));
        QCOMPARE(PortWithDevice("COM3", "COM3"), QStringLiteral("COM3"));
        QCOMPARE(PortWithDevice("/dev/ttyUSB1", "/dev/ttyUSB1"), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(PortWithDevice("COM3", QString()), QStringLiteral("COM3"));
        QCOMPARE(PortIsDevice(2, "/dev/ttyS0"), QStringLiteral("COM2 is /dev/ttyS0"));
        QCOMPARE(PortIsDevice(2, "COM2"), QStringLiteral("COM2"));
        QCOMPARE(InUseText("/dev/ttyUSB1", "/dev/ttyUSB1", 0),
                 QStringLiteral("Could not open /dev/ttyUSB1: the port is in use by another "
                                "program. Close that program, then send again."));
        QCOMPARE(PortErrorText("/dev/ttyUSB1", "/dev/ttyUSB1", "write to", PortFault::Write, "EIO"),
                 QStringLiteral("Could not write to /dev/ttyUSB1: EIO."));
    }

    // Where a device's own group tells nothing, the advice names the group
    // this system gives serial devices.
    void serialDeviceGroupIsTheSystems_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("group");
        QTest::newRow("Debian") << QStringList{"tty", "dialout", "uucp"} << "dialout";
        QTest::newRow("Arch") << QStringList{"tty", "uucp"} << "uucp";
        QTest::newRow("neither") << QStringList{"tty"} << "dialout";
    }
    void serialDeviceGroupIsTheSystems()
    {
        QFETCH(QStringList, groups);
        QFETCH(QString, group);
        QCOMPARE(SerialDeviceGroup([&](const QString& name) { return groups.contains(name); }),
                 group);
    }

    // The advice for a device the user may not open never sends the user to
    // a group the user is in: then the device's permissions are at fault, or
    // a session that began before the user joined.
    void noAccessAdviceNeverNamesAGroupTheUserIsIn_data()
    {
        QTest::addColumn<QString>("owner");    // the device's group
        QTest::addColumn<QString>("memberOf"); // in this session
        QTest::addColumn<QString>("listedIn"); // in the system's list only
        QTest::addColumn<QString>("advice");
        const QString join = "Your user account may not use this device: add it to the group "
                             "that owns it (%1), for example with \"sudo usermod -aG %2 "
                             "$USER\", then log out and in again.";
        QTest::newRow("not in the device's group") << "uucp"
                                                   << "kim"
                                                   << "" << join.arg("'uucp'", "uucp");
        QTest::newRow("a terminal's device, not in the usual group")
            << "tty"
            << "kim"
            << "" << join.arg("typically 'dialout'", "dialout");
        QTest::newRow("root's device, not in the usual group")
            << "root"
            << ""
            << "" << join.arg("typically 'dialout'", "dialout");
        QTest::newRow("in the device's own group, as a new terminal of one's own")
            << "kim"
            << "kim"
            << ""
            << "Your user account is in the group that owns this device ('kim'), but the "
               "device's permissions let no one open it: ask the computer's administrator for "
               "read and write access to /dev/pts/7, for example with \"sudo chmod g+rw "
               "/dev/pts/7\".";
        QTest::newRow("in the usual group, the device root's")
            << "root"
            << "dialout"
            << ""
            << "Your user account is in the group 'dialout', but this device does not belong to "
               "it and its permissions let no one open it: ask the computer's administrator for "
               "read and write access to /dev/pts/7, for example with \"sudo chgrp dialout "
               "/dev/pts/7\" and \"sudo chmod g+rw /dev/pts/7\".";
        QTest::newRow("added to the device's group since the session began")
            << "dialout"
            << ""
            << "dialout"
            << "Your user account was added to the group 'dialout' after this session began: "
               "log out and in again, then send again.";
    }
    void noAccessAdviceNeverNamesAGroupTheUserIsIn()
    {
        QFETCH(QString, owner);
        QFETCH(QString, memberOf);
        QFETCH(QString, listedIn);
        QFETCH(QString, advice);
        QCOMPARE(NoAccessAdvice(QStringLiteral("/dev/pts/7"), owner, QStringLiteral("dialout"),
                                [&](const QString& group) {
                                    if (group == memberOf)
                                        return GroupMembership::InSession;
                                    return group == listedIn ? GroupMembership::Listed
                                                             : GroupMembership::No;
                                }),
                 advice);
    }

#ifdef Q_OS_UNIX
    // This process's own groups, as the system tells them.
    void membershipOfThisProcess()
    {
        const struct group* own = ::getgrgid(::getegid());
        QVERIFY(own);
        QCOMPARE(MembershipOf(QString::fromLocal8Bit(own->gr_name)), GroupMembership::InSession);
        QCOMPARE(MembershipOf(QStringLiteral("no-such-group-kest")), GroupMembership::No);
    }
#endif

    // The numbers of the system's ports: adapters first, each group in
    // natural order; every port reachable, the last one too; an adapter
    // plugged in while the program runs is found at the next look, and the
    // tooltip shows the numbers the send uses.
    void portNumbering()
    {
        auto listed = std::make_shared<QList<ListedPort>>(QList<ListedPort>{
            {"/dev/ttyS1", false},
            {"/dev/ttyUSB10", true},
            {"/dev/ttyS0", false},
            {"/dev/ttyACM0", true},
            {"/dev/ttyUSB2", true},
        });
        const SystemPortResolver resolver([listed] { return *listed; });
#ifdef Q_OS_WIN
        // The number is the name's own; what is not "COMn" has no number.
        *listed = {{"COM7", false}, {"COM3", false}, { "\\\\.\\CNCA0", false }};
        QCOMPARE(resolver.Ports(), (QMap<int, QString>{{3, "COM3"}, { 7, "COM7" }}));
        QCOMPARE(resolver.DeviceFor(7), QStringLiteral("COM7"));
#else
        const QStringList expected{"/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyS0",
                                   "/dev/ttyS1"};
        for (int n = 1; n <= expected.size(); ++n)
            QCOMPARE(resolver.DeviceFor(n), expected.at(n - 1));
        QCOMPARE(resolver.DeviceFor(0), QString());
        QCOMPARE(resolver.DeviceFor(6), QString());
        QCOMPARE(resolver.Ports().size(), 5);
        QCOMPARE(resolver.Ports().value(5), QStringLiteral("/dev/ttyS1"));

        listed->append({"/dev/ttyUSB0", true}); // plugged in
        QCOMPARE(resolver.DeviceFor(2), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(resolver.DeviceFor(6), QStringLiteral("/dev/ttyS1"));
        QCOMPARE(PortInventoryText(PortInventory(resolver), 7),
                 QStringLiteral("Serial ports on this computer now:\nCOM1 is /dev/ttyACM0\nCOM2 "
                                "is /dev/ttyUSB0\nCOM3 is /dev/ttyUSB2\nCOM4 is /dev/ttyUSB10\n"
                                "COM5 is /dev/ttyS0\nCOM6 is /dev/ttyS1\nCOM7: no device"));

#endif
    }

    // The system's list is kept while the device folder stays as it was, and
    // asked again once it changes; an adapter plugged in within the same tick
    // of the folder's clock as the last list, which leaves its time as it
    // was, is found all the same.
    void portPluggedInAfterStartIsFound()
    {
        using std::chrono::milliseconds;
        using std::chrono::seconds;
        // Each system's own kind of port name.
#ifdef Q_OS_WIN
        const QString first = "COM3", second = "COM4", third = "COM5";
#else
        const QString first = "/dev/ttyUSB0", second = "/dev/ttyACM0", third = "/dev/ttyACM1";
#endif
        QList<ListedPort> system{{first, true}};
        int asked = 0;
        std::optional<WallTime> changed = seconds(100);
        WallTime now = seconds(200);
        const SystemPortResolver resolver(CachedPortLister(
            [&] {
                ++asked;
                return system;
            },
            [&] { return changed; }, [&] { return now; }));
        const auto listed = [&](const QString& name) {
            return resolver.Ports().values().contains(name);
        };
        QVERIFY(listed(first));
        QVERIFY(!listed(second));
        QCOMPARE(asked, 1); // kept: the folder had not changed for a while
        now += seconds(5);
        QVERIFY(!listed(second));
        QCOMPARE(asked, 1);

        system.append({second, true}); // plugged in
        changed = now;
        QVERIFY(listed(second));
        QCOMPARE(asked, 2);
        // Another one in the same tick: the folder's time stays.
        system.append({third, true});
        now += milliseconds(3);
        QVERIFY(listed(third));
        QCOMPARE(asked, 3);
        now += seconds(2);
        QCOMPARE(resolver.Ports().size(), 3);
        QCOMPARE(resolver.Ports().size(), 3);
        QCOMPARE(asked, 4); // settled: kept again

        // A folder whose time is not known: asked every time.
        changed.reset();
        QCOMPARE(resolver.Ports().size(), 3);
        QCOMPARE(resolver.Ports().size(), 3);
        QCOMPARE(asked, 6);
    }

#ifdef Q_OS_UNIX
    // Every reason the lock-file reader gives, on real files, is worded as a
    // sentence of its own: none falls through to the catch-all.
    void eachLockFileInTheWayHasItsSentence_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {"folder", "empty", "link", "pipe", "oversized", "no process",
                                 "process 0", "unreadable"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }

    void eachLockFileInTheWayHasItsSentence()
    {
        QFETCH(QString, form);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("LCK..ttyUSB0"));
        const auto write = [&](const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        if (form == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (form == "empty")
            write({});
        else if (form == "link")
            QVERIFY(QFile::link(dir.filePath("elsewhere"), path));
        else if (form == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (form == "oversized")
            write(QByteArray(4096, ' '));
        else if (form == "no process")
            write("kest\tx\n");
        else if (form == "process 0")
            write("         0\n");
        else if (form == "unreadable") {
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            write("      4242\n");
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        const LockFileState state = ReadLockFile(path);
        QCOMPARE(state.kind, LockFileState::InTheWay);
        const QString text = InUseText("COM3", "/dev/ttyUSB0", PortHold{0, {}, path, state.reason});
        QVERIFY2(text.startsWith("Could not open COM3 (/dev/ttyUSB0): the port counts as in use, "
                                 "because its lock file " +
                                 path + ' ' + state.reason + ". "),
                 qPrintable(text));
        QVERIFY2(!text.contains("because of its lock file"), qPrintable(text));
    }
#endif

#ifdef Q_OS_WIN
    // A port number the system does not have: said so, with the ports it has,
    // as everywhere.
    void missingPortListsThePortsThatExist()
    {
        CMscomm1 port;
        port.SetCommPort(250);
        try {
            port.SetPortOpen(true);
            QFAIL("COM250 opened");
        } catch (const SerialPortError& e) {
            const QString text = e.text();
            QVERIFY2(text.startsWith("Could not open COM250: this computer has no serial port "
                                     "number 250. ") &&
                         (text.contains(" Its serial ports: COM") ||
                          text.endsWith(" It reports no serial ports at all: connect the Kest's "
                                        "serial or USB cable, then choose its port.")),
                     qPrintable(text));
        }
        QVERIFY(!port.GetPortOpen());
    }
#endif
};

QTEST_GUILESS_MAIN(PortMessagesTest)
#include "tst_port_messages.moc"
