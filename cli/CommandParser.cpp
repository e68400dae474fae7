#include "CommandParser.h"

#include "Console.h"
#include "ExitCodes.h"
#include "QtText.h"
#include "SiteModel.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace kest::cli {

CommandParser::CommandParser(const CommandLine& line) : line_(line)
{
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all lists Qt's own options, which a
    // command-line program without a window has no use for.
    parser_.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                       QStringLiteral("Show this command's help.")});
}

int CommandParser::Parse()
{
    if (!parser_.parse(QStringList{QCoreApplication::applicationName()} + line_.arguments))
        return UsageError(Echoed(parser_.errorText()));
    if (parser_.isSet(QStringLiteral("help"))) {
        QString help = parser_.helpText();
        // Qt's first line names the program alone; the command belongs in it.
        help = help.mid(help.indexOf('\n') + 1);
        Out(QStringLiteral("Usage: %1 %2\n%3")
                .arg(QCoreApplication::applicationName(), line_.synopsis, help.trimmed()));
        return Done;
    }
    return -1;
}

int CommandParser::UsageError(const QString& text) const
{
    Err(QStringLiteral("%1 %2: %3").arg(QCoreApplication::applicationName(), line_.name, text));
    Err(QStringLiteral("Usage: %1 %2").arg(QCoreApplication::applicationName(), line_.synopsis));
    if (Json())
        PrintJson(QStringLiteral("usage"), text, {}, jsonLines_);
    return Usage;
}

void CommandParser::AddJsonOption(const QString& description, bool lines)
{
    parser_.addOption({QStringLiteral("json"), description});
    jsonOption_ = true;
    jsonLines_ = lines;
}

bool CommandParser::Json() const
{
    // Before or after a parse that failed, the word itself counts: a script
    // that asked for JSON gets JSON, even about its own mistake.
    return jsonOption_ && (line_.arguments.contains(QLatin1String("--json")) ||
                           line_.arguments.contains(QLatin1String("-json")));
}

void CommandParser::AddFileArgument()
{
    parser_.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A site file."));
}

std::optional<Site> CommandParser::OneSiteFile(QString& file, int& status) const
{
    const QStringList files = parser_.positionalArguments();
    if (files.size() != 1) {
        status = UsageError(files.isEmpty() ? QStringLiteral("no site file given")
                                            : QStringLiteral("one site file at a time"));
        return std::nullopt;
    }
    file = files.first();
    QString error;
    std::optional<Site> site = ReadSite(file, &error);
    if (!site) {
        status = BadSiteFile;
        if (Json())
            PrintJson(QStringLiteral("bad-site-file"), error, {{"file", file}}, jsonLines_);
    }
    return site;
}

bool CommandParser::NoArguments() const
{
    if (parser_.positionalArguments().isEmpty())
        return true;
    UsageError(QStringLiteral("unexpected argument '%1'")
                   .arg(Echoed(parser_.positionalArguments().first())));
    return false;
}

void PrintJson(const QString& result, const QString& message, const QJsonObject& rest, bool oneLine)
{
    QJsonObject answer = rest;
    answer.insert(QStringLiteral("result"), result);
    answer.insert(QStringLiteral("message"),
                  message.isEmpty() ? QJsonValue() : QJsonValue(message));
    if (oneLine) {
        PrintJsonLine(answer);
        return;
    }
    Out(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Indented)).trimmed());
}

void PrintJsonLine(const QJsonObject& object)
{
    Out(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

QJsonValue UsbId(const std::optional<quint16>& id)
{
    return id ? QJsonValue(QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0'))) : QJsonValue();
}

} // namespace kest::cli
