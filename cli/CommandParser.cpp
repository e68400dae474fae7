#include "CommandParser.h"

#include "Console.h"
#include "ExitCodes.h"

#include <QCoreApplication>

namespace kest::cli {

CommandParser::CommandParser(const QString& command, const QString& synopsis)
    : command_(command), synopsis_(synopsis)
{
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addHelpOption();
}

int CommandParser::Parse(const QStringList& arguments)
{
    if (!parser_.parse(QStringList{QCoreApplication::applicationName()} + arguments))
        return UsageError(parser_.errorText());
    if (parser_.isSet(QStringLiteral("help"))) {
        QString help = parser_.helpText();
        // Qt's first line names the program alone; the command belongs in it.
        help = help.mid(help.indexOf('\n') + 1);
        Out(QStringLiteral("Usage: %1 %2\n%3")
                .arg(QCoreApplication::applicationName(), synopsis_, help.trimmed()));
        return Done;
    }
    return -1;
}

int CommandParser::UsageError(const QString& text) const
{
    Err(QStringLiteral("%1 %2: %3").arg(QCoreApplication::applicationName(), command_, text));
    Err(QStringLiteral("Usage: %1 %2").arg(QCoreApplication::applicationName(), synopsis_));
    return Usage;
}

void CommandParser::AddFileArgument()
{
    parser_.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A site file."));
}

std::optional<QString> CommandParser::OneFile() const
{
    const QStringList files = parser_.positionalArguments();
    if (files.size() != 1) {
        UsageError(files.isEmpty() ? QStringLiteral("no site file given")
                                   : QStringLiteral("one site file at a time"));
        return std::nullopt;
    }
    return files.first();
}

bool CommandParser::NoArguments() const
{
    if (parser_.positionalArguments().isEmpty())
        return true;
    UsageError(
        QStringLiteral("unexpected argument '%1'").arg(parser_.positionalArguments().first()));
    return false;
}

} // namespace kest::cli
