#pragma once

#include "Commands.h"
#include "Site.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kest::cli {

// Qt's parser, keeping what the tool's own usage errors need to know of each
// option: its names, and whether it takes a value.
class OptionParser : public QCommandLineParser {
public:
    bool addOption(const QCommandLineOption& option);
    bool addOptions(const QList<QCommandLineOption>& options);
    // The option called `name` (without dashes), or null.
    [[nodiscard]] const QCommandLineOption* Option(const QString& name) const;
    [[nodiscard]] QStringList LongNames() const;

private:
    QList<QCommandLineOption> options_;
};

// The one of `names` that `typed` most likely meant: the only one it starts,
// or the nearest by letters left out, added, changed or swapped, if that is
// near enough and nearer than any other. Empty when none is.
QString LikelyMeant(const QString& typed, const QStringList& names);

// A command's own options and arguments. Parse() says what is wrong on
// stderr, and answers --help, so the command only checks what it needs.
class CommandParser {
public:
    explicit CommandParser(const CommandLine& line);
    OptionParser& parser() { return parser_; }
    [[nodiscard]] const OptionParser& parser() const { return parser_; }
    // Returns an exit status when the command is over (help, or a usage
    // error that names every unknown option and every missing value), -1
    // to go on.
    int Parse();
    // The same for a command that names every bad argument at once: the
    // parser's faults are kept, the command adds its own with Fault(), and
    // UsageErrors() says them all. -1 to go on, even after faults.
    int ParseKeepingFaults();
    void Fault(const QString& text) { faults_ << text; }
    [[nodiscard]] bool HasFaults() const { return !faults_.isEmpty(); }
    int UsageErrors() const { return UsageError(faults_); }
    // A usage error of this command: says so, with the hint to --help; under
    // --json also as JSON on stdout.
    int UsageError(const QString& text) const { return UsageError(QStringList{text}); }
    int UsageError(const QStringList& texts) const;

    // --json, for commands that answer in JSON: one object, or with `lines`
    // one object a line as things happen.
    void AddJsonOption(const QString& description, bool lines = false);
    [[nodiscard]] bool Json() const;

    // For a command that takes one site file: the FILE argument in its help.
    void AddFileArgument();
    // That one file, read as the window opens it. Empty with `status` set
    // (a usage error, or a site file that does not open, said on stderr and
    // under --json on stdout) when there is none to go on with.
    std::optional<Site> OneSiteFile(QString& file, int& status) const;
    // For a command that takes no arguments: false, after a usage error
    // that names each, where there are some.
    bool NoArguments() const;

private:
    // What is wrong with the arguments, each as the user typed it; run after
    // Qt's parser has refused them.
    [[nodiscard]] QStringList ParserFaults() const;

    OptionParser parser_;
    CommandLine line_;
    QStringList faults_;
    bool jsonOption_ = false;
    bool jsonLines_ = false;
};

// A --json answer on stdout: `rest` with its "result" and "message" (null
// when there is nothing to say).
void PrintJson(const QString& result, const QString& message, const QJsonObject& rest = {},
               bool oneLine = false);
// One object on one line, for answers of one object a line.
void PrintJsonLine(const QJsonObject& object);

} // namespace kest::cli
