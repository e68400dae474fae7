#pragma once

#include "Commands.h"
#include "Site.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kest::cli {

// A command's own options and arguments. Parse() says what is wrong on
// stderr, and answers --help, so the command only checks what it needs.
class CommandParser {
public:
    explicit CommandParser(const CommandLine& line);
    QCommandLineParser& parser() { return parser_; }
    [[nodiscard]] const QCommandLineParser& parser() const { return parser_; }
    // Returns an exit status when the command is over (help or a usage
    // error), -1 to go on.
    int Parse();
    // A usage error of this command: says so, with the hint to --help; under
    // --json also as JSON on stdout.
    int UsageError(const QString& text) const;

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
    // For a command that takes no arguments: false, after a usage error,
    // where there are some.
    bool NoArguments() const;

private:
    QCommandLineParser parser_;
    CommandLine line_;
    bool jsonOption_ = false;
    bool jsonLines_ = false;
};

// A --json answer on stdout: `rest` with its "result" and "message" (null
// when there is nothing to say).
void PrintJson(const QString& result, const QString& message, const QJsonObject& rest = {},
               bool oneLine = false);
// One object on one line, for answers of one object a line.
void PrintJsonLine(const QJsonObject& object);

// A USB vendor or product id as JSON: four hex digits, or null.
QJsonValue UsbId(const std::optional<quint16>& id);

} // namespace kest::cli
