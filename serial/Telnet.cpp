#include "Telnet.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace kest::telnet {
namespace {

constexpr quint32 Baud = 19200;
constexpr std::uint8_t DataBits = 8;
constexpr std::uint8_t NoParity = 1;
constexpr std::uint8_t OneStopBit = 1;
constexpr std::uint8_t NoFlowControl = 1;
constexpr std::uint8_t PurgeBoth = 3;

QByteArray BaudValue(quint32 baud)
{
    QByteArray value(4, '\0');
    for (int i = 0; i < 4; ++i)
        value[i] = char((baud >> (8 * (3 - i))) & 0xFF);
    return value;
}

quint32 BaudOf(const QByteArray& value)
{
    quint32 baud = 0;
    for (const char c : value)
        baud = (baud << 8) | quint8(c);
    return baud;
}

QByteArray Byte(std::uint8_t b)
{
    return QByteArray(1, char(b));
}

// What the server did with a setting it was asked for, a sentence for each
// setting: the wait that ran out while it was on its way (%1 the wait in
// ms), no answer, and another value set (%1 the server's, %2 the one asked).
struct SettingSentences {
    std::uint8_t command;
    const char* slow;
    const char* unanswered;
    const char* otherValue;
};

constexpr SettingSentences Settings[] = {
    {SetBaudRate,
     QT_TRANSLATE_NOOP("Serial port", "the server was slow: it had not answered the request to "
                                      "set the baud rate after %1 ms"),
     QT_TRANSLATE_NOOP("Serial port", "the server did not answer the request to set the baud rate"),
     QT_TRANSLATE_NOOP("Serial port", "the server set the baud rate to %1 instead of %2")},
    {SetDataSize,
     QT_TRANSLATE_NOOP("Serial port", "the server was slow: it had not answered the request to "
                                      "set the data bits after %1 ms"),
     QT_TRANSLATE_NOOP("Serial port", "the server did not answer the request to set the data bits"),
     QT_TRANSLATE_NOOP("Serial port", "the server set the data bits to %1 instead of %2")},
    {SetParity,
     QT_TRANSLATE_NOOP("Serial port", "the server was slow: it had not answered the request to "
                                      "set the parity after %1 ms"),
     QT_TRANSLATE_NOOP("Serial port", "the server did not answer the request to set the parity"),
     QT_TRANSLATE_NOOP("Serial port", "the server set the parity to %1 instead of %2")},
    {SetStopSize,
     QT_TRANSLATE_NOOP("Serial port", "the server was slow: it had not answered the request to "
                                      "set the stop bits after %1 ms"),
     QT_TRANSLATE_NOOP("Serial port", "the server did not answer the request to set the stop bits"),
     QT_TRANSLATE_NOOP("Serial port", "the server set the stop bits to %1 instead of %2")},
    {SetControl,
     QT_TRANSLATE_NOOP("Serial port", "the server was slow: it had not answered the request to "
                                      "set the flow control after %1 ms"),
     QT_TRANSLATE_NOOP("Serial port",
                       "the server did not answer the request to set the flow control"),
     QT_TRANSLATE_NOOP("Serial port", "the server set the flow control to %1 instead of %2")},
    {PurgeData,
     QT_TRANSLATE_NOOP("Serial port", "the server was slow: it had not answered the request to "
                                      "set the purge of its buffers after %1 ms"),
     QT_TRANSLATE_NOOP("Serial port",
                       "the server did not answer the request to set the purge of its buffers"),
     QT_TRANSLATE_NOOP("Serial port",
                       "the server set the purge of its buffers to %1 instead of %2")},
};

const SettingSentences* SentencesOf(std::uint8_t command)
{
    const auto* found =
        std::find_if(std::begin(Settings), std::end(Settings),
                     [&](const SettingSentences& s) { return s.command == command; });
    return found == std::end(Settings) ? nullptr : found;
}

QString Translated(const char* english)
{
    return QCoreApplication::translate("Serial port", english);
}

QString SlowText(std::uint8_t command, qint64 ms)
{
    if (const SettingSentences* sentences = SentencesOf(command))
        return Translated(sentences->slow).arg(ms);
    //: %1 is the number of a command the tool does not send itself, %2 the wait in ms.
    return QCoreApplication::translate("Serial port", "the server was slow: it had not answered "
                                                      "the request to set command %1 after %2 ms")
        .arg(command)
        .arg(ms);
}

QString UnansweredText(std::uint8_t command)
{
    if (const SettingSentences* sentences = SentencesOf(command))
        return Translated(sentences->unanswered);
    return QCoreApplication::translate("Serial port",
                                       "the server did not answer the request to set command %1")
        .arg(command);
}

QString OtherValueText(std::uint8_t command, const QString& set, const QString& asked)
{
    if (const SettingSentences* sentences = SentencesOf(command))
        return Translated(sentences->otherValue).arg(set, asked);
    return QCoreApplication::translate("Serial port",
                                       "the server set command %1 to %2 instead of %3")
        .arg(QString::number(command), set, asked);
}

// A setting's value, in the setting's own word for it.
struct Word {
    const char* source;
    const char* setting;
};

QString Translated(const Word& word)
{
    return QCoreApplication::translate("Serial port", word.source, word.setting);
}

// A setting's value as the sentences name it.
QString ValueText(std::uint8_t command, const QByteArray& value)
{
    //: A setting's value that the server left out.
    const QString nothing = QCoreApplication::translate("Serial port", "nothing");
    if (command == SetBaudRate)
        return value.size() == 4 ? QString::number(BaudOf(value)) : nothing;
    if (value.size() != 1)
        return nothing;
    const auto v = quint8(value[0]);
    switch (command) {
    case SetParity: {
        static const Word names[] = {QT_TRANSLATE_NOOP3("Serial port", "none", "parity"),
                                     QT_TRANSLATE_NOOP3("Serial port", "odd", "parity"),
                                     QT_TRANSLATE_NOOP3("Serial port", "even", "parity"),
                                     QT_TRANSLATE_NOOP3("Serial port", "mark", "parity"),
                                     QT_TRANSLATE_NOOP3("Serial port", "space", "parity")};
        return v >= 1 && v <= 5 ? Translated(names[v - 1]) : QString::number(v);
    }
    case SetStopSize:
        return v == 3 ? QLocale().toString(1.5) : QString::number(v);
    case SetControl: {
        static const Word names[] = {QT_TRANSLATE_NOOP3("Serial port", "none", "flow control"),
                                     {"XON/XOFF", "flow control"},
                                     QT_TRANSLATE_NOOP3("Serial port", "hardware", "flow control")};
        return v >= 1 && v <= 3 ? Translated(names[v - 1]) : QString::number(v);
    }
    default:
        return QString::number(v);
    }
}

} // namespace

QByteArray Escaped(const std::vector<std::uint8_t>& bytes)
{
    QByteArray out;
    out.reserve(qsizetype(bytes.size()) + 8);
    for (const std::uint8_t b : bytes) {
        out.append(char(b));
        if (b == Iac)
            out.append(char(Iac));
    }
    return out;
}

QByteArray Negotiation(std::uint8_t verb, std::uint8_t option)
{
    return Byte(Iac) + Byte(verb) + Byte(option);
}

QByteArray ComPortCommand(std::uint8_t command, const QByteArray& value)
{
    QByteArray out = Byte(Iac) + Byte(Sb) + Byte(ComPortOption) + Byte(command);
    out += Escaped(std::vector<std::uint8_t>(value.cbegin(), value.cend()));
    return out + Byte(Iac) + Byte(Se);
}

QByteArray ComPortSession::Start()
{
    ourBinary_ = Side::WantYes;
    theirBinary_ = Side::WantYes;
    ourComPort_ = Side::WantYes;
    return Negotiation(Will, BinaryOption) + Negotiation(Do, BinaryOption) +
           Negotiation(Will, ComPortOption);
}

QString ComPortSession::Waiting(bool slow, std::chrono::milliseconds waited) const
{
    const qint64 ms = waited.count();
    if (state_ == State::Negotiating) {
        if (slow)
            return QCoreApplication::translate("Serial port",
                                               "the server was slow: the Telnet negotiation had "
                                               "not ended after %1 ms")
                .arg(ms);
        return QCoreApplication::translate("Serial port",
                                           "the server did not answer the Telnet negotiation; for "
                                           "a server that passes raw bytes, use socket://");
    }
    if (!pending_.empty()) {
        if (slow)
            return SlowText(pending_.front().command, ms);
        return UnansweredText(pending_.front().command);
    }
    if (checking_) {
        if (slow)
            return QCoreApplication::translate("Serial port",
                                               "the server was slow: it had not confirmed the "
                                               "frame after %1 ms")
                .arg(ms);
        return QCoreApplication::translate("Serial port",
                                           "the server stopped reading what was sent");
    }
    return {};
}

void ComPortSession::Fail(const QString& why)
{
    if (state_ == State::Failed)
        return;
    state_ = State::Failed;
    failure_ = why;
}

bool ComPortSession::Unasked()
{
    if (++unasked_ <= MaxUnaskedCommands)
        return true;
    Fail(QCoreApplication::translate("Serial port",
                                     "the server kept sending Telnet requests (more than %1)")
             .arg(MaxUnaskedCommands));
    return false;
}

QByteArray ComPortSession::Negotiate(std::uint8_t verb, std::uint8_t option)
{
    // Each side of an option we want moves towards yes once; an option we do
    // not want is refused each time it is offered (RFC 1143), which a
    // looping server pays for with its budget of unasked commands.
    const bool ours = verb == Do || verb == Dont;
    Side* side = nullptr;
    if (option == BinaryOption)
        side = ours ? &ourBinary_ : &theirBinary_;
    else if (option == ComPortOption && ours)
        side = &ourComPort_;

    const bool yes = verb == Do || verb == Will;
    if (side == nullptr) {
        if (!Unasked() || !yes)
            return {};
        return Negotiation(ours ? Wont : Dont, option);
    }
    if (yes) {
        if (*side == Side::WantYes) {
            *side = Side::Yes;
            return Advance();
        }
        if (!Unasked() || *side == Side::Yes)
            return {};
        *side = Side::Yes;
        return Negotiation(ours ? Will : Do, option);
    }
    if (*side == Side::No) {
        Unasked();
        return {};
    }
    *side = Side::No;
    if (option == ComPortOption)
        Fail(QCoreApplication::translate(
            "Serial port", "the server refused to let its serial port be set up "
                           "(COM-PORT-OPTION); for a server whose port is set up on the "
                           "server, use socket://"));
    else
        Fail(QCoreApplication::translate(
            "Serial port", "the server refused binary transmission, which the Kest's frames "
                           "need"));
    return {};
}

QByteArray ComPortSession::Advance()
{
    if (state_ != State::Negotiating || ourBinary_ != Side::Yes || theirBinary_ != Side::Yes ||
        ourComPort_ != Side::Yes)
        return {};
    state_ = State::Setting;
    unasked_ = 0;
    pending_ = {
        {SetBaudRate, BaudValue(Baud)},    {SetDataSize, Byte(DataBits)},
        {SetParity, Byte(NoParity)},       {SetStopSize, Byte(OneStopBit)},
        {SetControl, Byte(NoFlowControl)}, {PurgeData, Byte(PurgeBoth)},
    };
    QByteArray out;
    for (const Request& r : pending_)
        out += ComPortCommand(r.command, r.value);
    return out;
}

QByteArray ComPortSession::Check()
{
    checking_ = true;
    unasked_ = 0;
    return ComPortCommand(SetBaudRate, BaudValue(0));
}

QByteArray ComPortSession::Subnegotiation(std::uint8_t option, const QByteArray& payload)
{
    if (option != ComPortOption || payload.isEmpty()) {
        Unasked();
        return {};
    }
    const auto code = quint8(payload[0]);
    if (code < ServerOffset) {
        Unasked();
        return {};
    }
    const auto command = std::uint8_t(code - ServerOffset);
    QByteArray value = payload.mid(1);
    // sredird built for 64 bits sends its baud rate as an 8-byte long: the
    // 4 bytes in network order, then 4 zeros.
    if (command == SetBaudRate && value.size() == 8 && value.endsWith(QByteArray(4, '\0')))
        value.chop(4);
    const auto request = std::find_if(pending_.begin(), pending_.end(),
                                      [&](const Request& r) { return r.command == command; });
    if (request != pending_.end()) {
        if (value != request->value) {
            settingRefused_ = true;
            Fail(OtherValueText(command, ValueText(command, value),
                                ValueText(command, request->value)));
            return {};
        }
        pending_.erase(request);
        if (pending_.empty() && state_ == State::Setting)
            state_ = State::Ready;
        return {};
    }
    if (checking_ && command == SetBaudRate) {
        checking_ = false;
        if (value != BaudValue(Baud)) {
            settingRefused_ = true;
            Fail(QCoreApplication::translate("Serial port", "the server's baud rate changed to %1")
                     .arg(ValueText(command, value)));
        }
        return {};
    }
    Unasked(); // notifications of line and modem states, among others
    return {};
}

void ComPortSession::TakeSb(char c)
{
    if (sb_.size() < MaxSubnegotiation) {
        sb_.append(c);
        return;
    }
    // Read on to its end, to say which it is.
    sbLength_ = sb_.size() + 1;
    sb_.clear();
    parse_ = Parse::SbSkip;
}

void ComPortSession::Skip(std::uint8_t b)
{
    if (parse_ == Parse::SbSkipIac) {
        if (b == Se) {
            Fail(QCoreApplication::translate(
                     "Serial port", "the server sent a Telnet subnegotiation of %1 bytes, longer "
                                    "than the %2 taken")
                     .arg(sbLength_)
                     .arg(MaxSubnegotiation));
            return;
        }
        if (b != Iac) {
            Fail(QCoreApplication::translate("Serial port",
                                             "the server sent a broken Telnet subnegotiation"));
            return;
        }
        parse_ = Parse::SbSkip;
    } else if (b == Iac) {
        parse_ = Parse::SbSkipIac;
        return;
    }
    if (++sbLength_ > MaxSkipped)
        Fail(QCoreApplication::translate(
                 "Serial port", "the server sent an endless Telnet subnegotiation (no end after "
                                "%1 bytes)")
                 .arg(MaxSkipped));
}

void ComPortSession::Keep(char c)
{
    if (keepData_ && data_.size() < MaxKeptData)
        data_.append(c);
}

QByteArray ComPortSession::Receive(const QByteArray& bytes)
{
    QByteArray out;
    for (const char c : bytes) {
        if (state_ == State::Failed)
            return out;
        const auto b = quint8(c);
        if (parse_ != Parse::Data || b == Iac)
            ++commandBytes_;
        switch (parse_) {
        case Parse::Data:
            if (b == Iac) {
                parse_ = Parse::Iac;
                break;
            }
            Keep(c);
            if (state_ != State::Ready && said_.size() < MaxSaid)
                said_.append(c);
            break;
        case Parse::Iac:
            if (b == Iac) {
                parse_ = Parse::Data;
                Keep(c);
            } else if (b >= Will && b <= Dont) {
                verb_ = b;
                parse_ = Parse::Verb;
            } else if (b == Sb) {
                parse_ = Parse::SbOption;
            } else if (b > Se && b < Sb) {
                parse_ = Parse::Data; // NOP, go-ahead and the like
            } else {
                Fail(QCoreApplication::translate(
                    "Serial port", "the server sent bytes that are not Telnet; for a server "
                                   "that passes raw bytes, use socket://"));
            }
            break;
        case Parse::Verb:
            parse_ = Parse::Data;
            out += Negotiate(verb_, b);
            break;
        case Parse::SbOption:
            sbOption_ = b;
            sb_.clear();
            parse_ = Parse::SbData;
            break;
        case Parse::SbData:
            if (b == Iac)
                parse_ = Parse::SbIac;
            else
                TakeSb(c);
            break;
        case Parse::SbIac:
            if (b == Iac) {
                parse_ = Parse::SbData;
                TakeSb(c);
            } else if (b == Se) {
                parse_ = Parse::Data;
                out += Subnegotiation(sbOption_, sb_);
            } else {
                Fail(QCoreApplication::translate("Serial port",
                                                 "the server sent a broken Telnet subnegotiation"));
            }
            break;
        case Parse::SbSkip:
        case Parse::SbSkipIac:
            Skip(b);
            break;
        }
    }
    return out;
}

} // namespace kest::telnet
