#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace kest::cli {

// A command's own options and arguments. Parse() says what is wrong on
// stderr, and answers --help, so the command only checks what it needs.
class CommandParser {
public:
    CommandParser(const QString& command, const QString& synopsis);
    QCommandLineParser& parser() { return parser_; }
    // Returns an exit status when the command is over (help or a usage
    // error), -1 to go on.
    int Parse(const QStringList& arguments);
    // A usage error of this command: says so, with the hint to --help.
    int UsageError(const QString& text) const;

    // For a command that takes one site file: the FILE argument in its help.
    void AddFileArgument();
    // That file; with none or more than one, a usage error and nothing.
    std::optional<QString> OneFile() const;
    // For a command that takes no arguments: false, after a usage error,
    // where there are some.
    bool NoArguments() const;

private:
    QCommandLineParser parser_;
    QString command_;
    QString synopsis_;
};

} // namespace kest::cli
