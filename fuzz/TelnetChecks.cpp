#include "TelnetChecks.h"

#include "Telnet.h"

namespace kest::fuzz {
namespace {

using namespace kest::telnet;

struct Run {
    QByteArray answers;
    ComPortSession session;
};

// Takes `bytes` in pieces of 1 to 64 bytes, in sizes the input itself sets;
// 0 takes them whole.
void Feed(Run& run, std::span<const std::uint8_t> bytes, bool pieces)
{
    run.session.KeepData(true);
    run.answers = run.session.Start();
    std::uint32_t state = 2166136261u;
    for (std::size_t at = 0; at < bytes.size();) {
        state = (state ^ bytes[at]) * 16777619u;
        const std::size_t size =
            pieces ? std::min<std::size_t>(1 + (state >> 26), bytes.size() - at) : bytes.size();
        run.answers += run.session.Receive(
            QByteArray(reinterpret_cast<const char*>(bytes.data() + at), qsizetype(size)));
        at += size;
    }
}

// Only negotiations and COM-PORT-OPTION subnegotiations, each whole.
std::string WellFormed(const QByteArray& out)
{
    for (qsizetype i = 0; i < out.size();) {
        if (quint8(out[i]) != Iac || i + 2 >= out.size())
            return "an answer that is not a whole Telnet command";
        const auto verb = quint8(out[i + 1]);
        if (verb >= Will && verb <= Dont) {
            i += 3;
            continue;
        }
        if (verb != Sb || quint8(out[i + 2]) != ComPortOption)
            return "an answer with Telnet command " + std::to_string(verb);
        qsizetype j = i + 3;
        for (;; ++j) {
            if (j + 1 >= out.size())
                return "a subnegotiation in the answers that does not end";
            if (quint8(out[j]) != Iac)
                continue;
            if (quint8(out[j + 1]) == Se)
                break;
            if (quint8(out[j + 1]) != Iac)
                return "a lone IAC in a subnegotiation of the answers";
            ++j;
        }
        i = j + 2;
    }
    return {};
}

} // namespace

std::string CheckTelnetInput(std::span<const std::uint8_t> bytes)
{
    Run whole, pieces;
    Feed(whole, bytes, false);
    Feed(pieces, bytes, true);
    const ComPortSession& a = whole.session;
    ComPortSession& b = pieces.session;
    if (a.state() != b.state() || a.Failure() != b.Failure() ||
        a.SettingRefused() != b.SettingRefused() || whole.answers != pieces.answers ||
        a.Said() != b.Said() || a.Waiting() != b.Waiting() || a.Checked() != b.Checked())
        return "fed in pieces, the session ends otherwise";
    if (whole.session.TakeData() != b.TakeData())
        return "fed in pieces, the session keeps other data";
    if ((a.state() == ComPortSession::State::Failed) == a.Failure().isEmpty())
        return a.Failure().isEmpty() ? "a failure without a cause" : "a cause without a failure";
    if (a.SettingRefused() && a.state() != ComPortSession::State::Failed)
        return "a setting refused without a failure";
    if (a.Said().size() > MaxSaid)
        return "more of the server's text kept than a message quotes";
    const bool waits = !a.Waiting().isEmpty();
    if (a.state() != ComPortSession::State::Failed &&
        waits != (a.state() == ComPortSession::State::Negotiating ||
                  a.state() == ComPortSession::State::Setting))
        return "waiting said for a session that is " + std::to_string(int(a.state()));
    if (std::string fault = WellFormed(whole.answers); !fault.empty())
        return fault;
    // Each command of the server's is answered by one of three bytes at
    // most, and the requests of the settings go once.
    if (whole.answers.size() > 3 * qsizetype(bytes.size()) + 256)
        return "answers of " + std::to_string(whole.answers.size()) + " bytes to " +
               std::to_string(bytes.size());
    if (a.state() == ComPortSession::State::Ready) {
        const QByteArray check = b.Check();
        if (std::string fault = WellFormed(check); !fault.empty())
            return "the check: " + fault;
        if (b.Checked() || b.Waiting().isEmpty())
            return "a check that does not wait for its answer";
    }
    return {};
}

} // namespace kest::fuzz
