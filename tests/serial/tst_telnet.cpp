/*
 * Replays a server's Telnet bytes, written in hex, to a ComPortSession without a socket and checks
 * what it sends back, its state and its failure text. Start() returns the client's opening;
 * Receive() then takes any piece of the server's stream and returns the bytes to answer. Streams
 * from the larger tables are replayed with a fresh session for each piece size, so that no result
 * depends on where a read ends. Agrees, Settings and Answers are the script of a setup that
 * succeeds, which many rows extend or bend.
 */
#include "HexBytes.h"
#include "Telnet.h"

#include <QTest>

using namespace kest::telnet;

namespace {

// The server's answers to the opening and to every setting, as ser2net and
// sredird send them.
const char* const Agrees = "ff fd 00 ff fb 00 ff fd 2c";
// What the client sends once the server has agreed, in this order. The baud rate travels as four
// bytes, high byte first: 00 00 4b 00 is 0x4b00, or 19200.
const char* const Settings = "ff fa 2c 01 00 00 4b 00 ff f0"
                             "ff fa 2c 02 08 ff f0"
                             "ff fa 2c 03 01 ff f0"
                             "ff fa 2c 04 01 ff f0"
                             "ff fa 2c 05 01 ff f0"
                             "ff fa 2c 0c 03 ff f0";
// Each answer carries the request's command plus 100 and repeats its value: 01 comes back as 0x65
// (101), 0c as 0x70 (112). The first answer is 10 bytes long, which a row below relies on to cut
// it off.
const char* const Answers = "ff fa 2c 65 00 00 4b 00 ff f0"
                            "ff fa 2c 66 08 ff f0"
                            "ff fa 2c 67 01 ff f0"
                            "ff fa 2c 68 01 ff f0"
                            "ff fa 2c 69 01 ff f0"
                            "ff fa 2c 70 03 ff f0";

QByteArray Repeated(const char* hex, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += Hex(hex);
    return out;
}

} // namespace

class TelnetTest : public QObject {
    Q_OBJECT

private slots:
    void dataIsEscaped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("no 0xFF") << Hex("01 02 fe") << Hex("01 02 fe");
        QTest::newRow("one") << Hex("40 ff 41") << Hex("40 ff ff 41");
        // 0xFF opens a Telnet command, so each one in the data goes out twice: the three here turn
        // 4 bytes into 7.
        QTest::newRow("runs and ends") << Hex("ff ff 00 ff") << Hex("ff ff ff ff 00 ff ff");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void dataIsEscaped()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, wire);
        QCOMPARE(Escaped(std::vector<std::uint8_t>(bytes.cbegin(), bytes.cend())), wire);
    }

    // A server's whole side of the setup, fed whole and in every split, so
    // that each escape and each command is also cut across two reads.
    void setup_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::addColumn<QByteArray>("client"); // what the session answers after its opening
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("failure");
        using S = ComPortSession::State;
        const QByteArray agreed = Hex(Agrees);
        QTest::newRow("agreed and set")
            << agreed + Hex(Answers) << Hex(Settings) << int(S::Ready) << QString();
        // Only the baud rate is confirmed; the other five settings still keep the session from
        // Ready.
        QTest::newRow("settings not yet answered") << agreed + Hex("ff fa 2c 65 00 00 4b 00 ff f0")
                                                   << Hex(Settings) << int(S::Setting) << QString();
        QTest::newRow("no answer yet")
            << Hex("ff fd 00 ff fb 00") << QByteArray() << int(S::Negotiating) << QString();
        // ff fb 01 (WILL) gets ff fe 01 (DONT), and ff fd 18 (DO) gets ff fc 18 (WONT). The device
        // bytes between them and the two-byte command ff f1 get no answer.
        QTest::newRow("the server's own requests refused, device data skipped")
            << Hex("ff fb 01 41 ff ff 42 ff fd 18 ff f1") + agreed + Hex(Answers)
            << Hex("ff fe 01 ff fc 18") + Hex(Settings) << int(S::Ready) << QString();
        // Ready depends on which settings are answered, not on their order; the 6b notification
        // answers none of them.
        QTest::newRow("answers in another order, notifications between")
            << agreed + Hex("ff fa 2c 70 03 ff f0 ff fa 2c 6b 00 ff f0") +
                   Hex("ff fa 2c 69 01 ff f0 ff fa 2c 68 01 ff f0 ff fa 2c 67 01 ff f0"
                       "ff fa 2c 66 08 ff f0 ff fa 2c 65 00 00 4b 00 ff f0")
            << Hex(Settings) << int(S::Ready) << QString();
        // The opening already offered option 2c, so ff fd 2c only confirms it. Answering
        // confirmations could keep both sides replying to each other without end.
        QTest::newRow("a repeated agreement is not answered")
            << Hex("ff fd 2c ff fd 2c") << QByteArray() << int(S::Negotiating) << QString();
        QTest::newRow("binary refused")
            << Hex("ff fe 00") << QByteArray() << int(S::Failed)
            << "the server refused binary transmission, which the Kest's frames need";
        // Binary is agreed for each direction on its own: ff fd 00 accepts the client's, ff fc 00
        // denies the server's, and one denial is enough to fail.
        QTest::newRow("binary refused by the server's side")
            << Hex("ff fd 00 ff fc 00") << QByteArray() << int(S::Failed)
            << "the server refused binary transmission, which the Kest's frames need";
        QTest::newRow("com port option refused")
            << Hex("ff fd 00 ff fb 00 ff fe 2c") << QByteArray() << int(S::Failed)
            << "the server refused to let its serial port be set up (COM-PORT-OPTION); for a "
               "server whose port is set up on the server, use socket://";
        // The eight-byte rate is taken because the four bytes after 00 00 4b 00 are zero. mid(10)
        // drops the ordinary baud rate answer from Answers, so the long one alone has to satisfy
        // that setting.
        QTest::newRow("sredird's own requests, its 8-byte baud rate and its modem states")
            << Hex("ff fb 00 ff fd 00 ff fb 01 ff fb 03 ff fd 03 ff fd 2c ff fa 2c 6b aa ff f0") +
                   Hex("ff fa 2c 65 00 00 4b 00 00 00 00 00 ff f0 ff fa 2c 6b 11 ff f0") +
                   Hex(Answers).mid(10)
            << Hex("ff fe 01 ff fe 03 ff fc 03") + Hex(Settings) << int(S::Ready) << QString();
        // With 01 as the last byte the tail is no longer padding, and the value counts as no rate
        // at all.
        QTest::newRow("an 8-byte baud rate that is not")
            << agreed + Hex("ff fa 2c 65 00 00 4b 00 00 00 00 01 ff f0") << Hex(Settings)
            << int(S::Failed) << "the server set the baud rate to nothing instead of 19200";
        QTest::newRow("another baud rate")
            << agreed + Hex("ff fa 2c 65 00 00 25 80 ff f0") << Hex(Settings) << int(S::Failed)
            << "the server set the baud rate to 9600 instead of 19200";
        // Undoing the escapes turns 00 00 ff ff ff ff into 00 00 ff ff, which is 65535. Left as
        // they are, the six bytes would not make a four-byte rate.
        QTest::newRow("an escaped baud rate")
            << agreed + Hex("ff fa 2c 65 00 00 ff ff ff ff ff f0") << Hex(Settings)
            << int(S::Failed) << "the server set the baud rate to 65535 instead of 19200";
        QTest::newRow("another parity")
            << agreed + Hex("ff fa 2c 67 03 ff f0") << Hex(Settings) << int(S::Failed)
            << "the server set the parity to even instead of none";
        QTest::newRow("another flow control")
            << agreed + Hex("ff fa 2c 69 03 ff f0") << Hex(Settings) << int(S::Failed)
            << "the server set the flow control to hardware instead of none";
        QTest::newRow("an empty answer")
            << agreed + Hex("ff fa 2c 66 ff f0") << Hex(Settings) << int(S::Failed)
            << "the server set the data bits to nothing instead of 8";
        // Requests up to the limit are refused with ff fe 01; the one after it gets no answer and
        // ends the session, so there is one refusal fewer than there are requests.
        QTest::newRow("an option storm")
            << Repeated("ff fb 01", MaxUnaskedCommands + 1)
            << Repeated("ff fe 01", MaxUnaskedCommands) << int(S::Failed)
            << QStringLiteral("the server kept sending Telnet requests (more than %1)")
                   .arg(MaxUnaskedCommands);
        QTest::newRow("two stop bits")
            << agreed + Hex("ff fa 2c 68 02 ff f0") << Hex(Settings) << int(S::Failed)
            << "the server set the stop bits to 2 instead of 1";
        QTest::newRow("no telnet") << Hex("ff 41") << QByteArray() << int(S::Failed)
                                   << "the server sent bytes that are not Telnet; for a server "
                                      "that passes raw bytes, use socket://";
        // Inside a subnegotiation ff may be followed only by ff, an escaped byte, or by f0, the
        // end; 41 is neither.
        QTest::newRow("a broken subnegotiation")
            << Hex("ff fa 2c 65 ff 41") << QByteArray() << int(S::Failed)
            << "the server sent a broken Telnet subnegotiation";
    }

    void setup()
    {
        QFETCH(QByteArray, server);
        QFETCH(QByteArray, client);
        QFETCH(int, state);
        QFETCH(QString, failure);
        // Starts with the whole stream in one read and goes down to one byte per read.
        for (qsizetype piece = server.size(); piece >= 1; --piece) {
            ComPortSession session;
            QCOMPARE(session.Start(), Hex("ff fb 00 ff fd 00 ff fb 2c"));
            QByteArray sent;
            for (qsizetype at = 0; at < server.size(); at += piece)
                sent += session.Receive(server.mid(at, piece));
            const QByteArray where = "in pieces of " + QByteArray::number(piece);
            // The answers are joined over all pieces first, because the split decides which call
            // returns them.
            QVERIFY2(sent == client, where + ": " + sent.toHex(' '));
            QVERIFY2(int(session.state()) == state, where);
            QCOMPARE(session.Failure(), failure);
            if (server.isEmpty())
                break;
        }
    }

    // RFC 2217 sets no length: a signature or a notification of any sensible
    // length is taken, one longer than that or without an end is named.
    void longSubnegotiations_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("failure");
        using S = ComPortSession::State;
        const QByteArray signature = Hex("ff fa 2c 64");
        const QByteArray end = Hex("ff f0");
        // The length counts the command byte 64 but not the option 2c, so one filler byte fewer
        // than the limit reaches it exactly.
        QTest::newRow("a signature as long as taken")
            << Hex(Agrees) + signature + QByteArray(MaxSubnegotiation - 1, 's') + end + Hex(Answers)
            << int(S::Ready) << QString();
        // Cut at 1000, the pattern holds 333 whole groups of 41 ff ff and one more 41, so no
        // escaped pair is torn before the end marker. It also arrives before the agreement.
        QTest::newRow("a signature of 1000 bytes, 0xFF among them")
            << signature + Repeated("41 ff ff", 500).left(1000) + end + Hex(Agrees) + Hex(Answers)
            << int(S::Ready) << QString();
        QTest::newRow("one longer than taken")
            << Hex(Agrees) + signature + QByteArray(MaxSubnegotiation, 's') + end << int(S::Failed)
            << QStringLiteral("the server sent a Telnet subnegotiation of %1 bytes, longer "
                              "than the %2 taken")
                   .arg(MaxSubnegotiation + 1)
                   .arg(MaxSubnegotiation);
        // Already too long, yet the state stays Setting: the length is judged when the end comes,
        // or once more than MaxSkipped bytes have gone by.
        QTest::newRow("a long one on its way")
            << Hex(Agrees) + signature + QByteArray(MaxSubnegotiation * 2, 's') << int(S::Setting)
            << QString();
        QTest::newRow("an endless one")
            << Hex("ff fa 2c") + QByteArray(MaxSkipped + 1, 'x') << int(S::Failed)
            << QStringLiteral("the server sent an endless Telnet subnegotiation (no end after "
                              "%1 bytes)")
                   .arg(MaxSkipped);
    }

    void longSubnegotiations()
    {
        QFETCH(QByteArray, server);
        QFETCH(int, state);
        QFETCH(QString, failure);
        for (const qsizetype piece : {qsizetype(1), qsizetype(3), qsizetype(512), server.size()}) {
            ComPortSession session;
            session.Start();
            for (qsizetype at = 0; at < server.size(); at += piece)
                session.Receive(server.mid(at, piece));
            const QByteArray where = "in pieces of " + QByteArray::number(piece);
            QVERIFY2(int(session.state()) == state, where);
            QCOMPARE(session.Failure(), failure);
        }
    }

    // What a wait that ran out says: a server that said nothing did not
    // answer; one in the middle of an answer was slow.
    void waiting()
    {
        ComPortSession session;
        session.Start();
        const std::chrono::milliseconds waited(500);
        QCOMPARE(session.Waiting(false, waited),
                 "the server did not answer the Telnet negotiation; for a server that passes "
                 "raw bytes, use socket://");
        // Half a command: its option byte is still to come, and the next Receive() starts with it.
        session.Receive(Hex("ff fd"));
        QVERIFY(session.InCommand());
        QCOMPARE(session.Waiting(true, waited),
                 "the server was slow: the Telnet negotiation had not ended after 500 ms");
        // Completes the agreement and confirms the baud rate, so the data bits are the next
        // setting due and the one named.
        session.Receive(Hex("00 ff fb 00 ff fd 2c ff fa 2c 65 00 00 4b 00 ff f0"));
        QCOMPARE(session.Waiting(false, waited),
                 "the server did not answer the request to set the data bits");
        // The session has not moved since the check above; the first argument alone turns "did not
        // answer" into "was slow".
        QCOMPARE(session.Waiting(true, waited),
                 "the server was slow: it had not answered the request to set the data bits "
                 "after 500 ms");
    }

    // The check behind each frame: the server's baud rate, asked for again.
    void check_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("failure");
        QTest::newRow("answered") << Hex("ff fa 2c 65 00 00 4b 00 ff f0") << true << QString();
        // A different rate still counts as an answer: Checked() turns true and Failure() reports
        // the change.
        QTest::newRow("changed") << Hex("ff fa 2c 65 00 00 25 80 ff f0") << true
                                 << "the server's baud rate changed to 9600";
        QTest::newRow("not yet") << Hex("ff fa 2c 65 00 00 4b") << false << QString();
        QTest::newRow("another answer") << Hex("ff fa 2c 66 08 ff f0") << false << QString();
    }

    void check()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, checked);
        QFETCH(QString, failure);
        ComPortSession session;
        session.Start();
        session.Receive(Hex(Agrees) + Hex(Answers));
        QCOMPARE(session.state(), ComPortSession::State::Ready);
        // A baud rate of zero asks for the current rate instead of setting one.
        QCOMPARE(session.Check(), Hex("ff fa 2c 01 00 00 00 00 ff f0"));
        QVERIFY(!session.Checked());
        QCOMPARE(session.Receive(answer), QByteArray());
        QCOMPARE(session.Checked(), checked);
        QCOMPARE(session.Failure(), failure);
        // While a check is pending, Waiting() speaks of a server that no longer reads, not of a
        // setup step.
        if (!checked)
            QCOMPARE(session.Waiting(), "the server stopped reading what was sent");
    }

    // A reader's device bytes, whatever the splits: escapes undone, answers
    // and requests taken out.
    void dataAmongAnswers()
    {
        const QByteArray server = Hex("41 ff ff 42 ff fb 01 43 ff fa 2c 6b 00 ff f0 ff ff");
        for (qsizetype piece = 1; piece <= server.size(); ++piece) {
            ComPortSession session;
            session.Start();
            // The setup is never completed in this test, so device bytes are handed out before
            // Ready too.
            session.KeepData(true);
            QByteArray answers, data;
            for (qsizetype at = 0; at < server.size(); at += piece) {
                answers += session.Receive(server.mid(at, piece));
                // With small pieces the sum matches only if each byte is handed out once, so
                // TakeData() has to empty what it returns.
                data += session.TakeData();
            }
            QCOMPARE(data, Hex("41 ff 42 43 ff"));
            QCOMPARE(answers, Hex("ff fe 01"));
        }
    }

    // What ser2net says to a second client before it closes the connection.
    void refusalIsKept()
    {
        ComPortSession session;
        session.Start();
        session.Receive(Hex("ff fb 03 ff fd 00 ff fb 00 ff fd 2c") + "Port already in use\r\n" +
                        QByteArray(200, 'x'));
        // Only the plain text is kept, without the commands before it, and it is cut at MaxSaid.
        // The text sent is 221 bytes long; a larger MaxSaid would need more filler, or the size
        // check below fails.
        QCOMPARE(session.Said(), ("Port already in use\r\n" + QByteArray(200, 'x')).left(MaxSaid));
        // Once the room is used up, later text neither replaces nor extends what was said first.
        session.Receive(Hex(Answers) + "later");
        QVERIFY(session.Said().startsWith("Port already in use"));
        QCOMPARE(session.Said().size(), MaxSaid);
    }

    void waitingNamesTheStep()
    {
        ComPortSession session;
        session.Start();
        QVERIFY(session.Waiting().startsWith("the server did not answer the Telnet negotiation"));
        session.Receive(Hex(Agrees) + Hex("ff fa 2c 65 00 00 4b 00 ff f0"));
        QCOMPARE(session.Waiting(), "the server did not answer the request to set the data bits");
    }
};

// No application object is created: the session works on bytes alone and needs no event loop.
QTEST_APPLESS_MAIN(TelnetTest)
#include "tst_telnet.moc"
