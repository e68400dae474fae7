#include "CommandParser.h"

#include "Console.h"
#include "ExitCodes.h"
#include "QtText.h"
#include "SiteModel.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>

namespace kest::cli {
using namespace kest::fleet;
namespace {

// Letters left out, added, changed, or two beside each other swapped.
qsizetype EditDistance(const QString& a, const QString& b)
{
    const qsizetype n = a.size(), m = b.size();
    QList<QList<qsizetype>> d(n + 1, QList<qsizetype>(m + 1));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = i;
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = j;
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const qsizetype changed = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

} // namespace

bool OptionParser::addOption(const QCommandLineOption& option)
{
    options_ << option;
    return QCommandLineParser::addOption(option);
}

bool OptionParser::addOptions(const QList<QCommandLineOption>& options)
{
    options_ << options;
    return QCommandLineParser::addOptions(options);
}

const QCommandLineOption* OptionParser::Option(const QString& name) const
{
    for (const QCommandLineOption& option : options_) {
        if (option.names().contains(name))
            return &option;
    }
    return nullptr;
}

QStringList OptionParser::LongNames() const
{
    QStringList names;
    for (const QCommandLineOption& option : options_) {
        for (const QString& name : option.names()) {
            if (name.size() > 1)
                names << name;
        }
    }
    return names;
}

QString LikelyMeant(const QString& typed, const QStringList& names)
{
    const QString word = typed.toLower();
    if (word.isEmpty())
        return {};
    QStringList started;
    for (const QString& name : names) {
        if (word.size() >= 2 && name.startsWith(word))
            started << name;
    }
    if (started.size() == 1)
        return started.first();
    // Near enough: at most two slips, and fewer than half the word's letters.
    qsizetype best = std::min<qsizetype>(2, (word.size() - 1) / 2) + 1;
    QString meant;
    bool tied = false;
    for (const QString& name : names) {
        const qsizetype distance = EditDistance(word, name);
        if (distance < best) {
            best = distance;
            meant = name;
            tied = false;
        } else if (distance == best && !meant.isEmpty()) {
            tied = true;
        }
    }
    return tied ? QString() : meant;
}

CommandParser::CommandParser(const CommandLine& line) : line_(line)
{
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all lists Qt's own options, which a
    // command-line program without a window has no use for.
    parser_.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                       QCoreApplication::translate("kest-config", "Show this command's help.")});
}

int CommandParser::Parse()
{
    const int status = ParseKeepingFaults();
    return status < 0 && HasFaults() ? UsageErrors() : status;
}

int CommandParser::ParseKeepingFaults()
{
    if (!parser_.parse(QStringList{QCoreApplication::applicationName()} + line_.arguments)) {
        const QStringList faults = ParserFaults();
        faults_ << (faults.isEmpty() ? QStringList{Echoed(parser_.errorText())} : faults);
        return -1;
    }
    if (parser_.isSet(QStringLiteral("help"))) {
        QString help = parser_.helpText();
        // Qt's first line names the program alone; the command belongs in it.
        help = help.mid(help.indexOf('\n') + 1);
        //: %1 is the program, %2 the command's synopsis, %3 its options as Qt lists them.
        Out(QCoreApplication::translate("kest-config", "Usage: %1 %2\n%3")
                .arg(QCoreApplication::applicationName(), line_.synopsis, help.trimmed()));
        return Done;
    }
    return -1;
}

QStringList CommandParser::ParserFaults() const
{
    // As Qt's parser reads them: single-dash words are long options, and an
    // option's value is the next argument unless it follows an '='.
    QStringList faults;
    const QStringList& arguments = line_.arguments;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith('-') || argument == QLatin1String("-"))
            continue;
        const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
        const qsizetype equals = argument.indexOf('=');
        const QString typed = equals < 0 ? argument : argument.left(equals);
        const QString name = typed.mid(dashes);
        const QCommandLineOption* option = parser_.Option(name);
        if (!option) {
            const QString meant = LikelyMeant(name, parser_.LongNames());
            faults << (meant.isEmpty()
                           ? QCoreApplication::translate("kest-config", "unknown option '%1'")
                                 .arg(Echoed(typed))
                           : QCoreApplication::translate(
                                 "kest-config", "unknown option '%1'; did you mean '--%2'?")
                                 .arg(Echoed(typed), meant));
            continue;
        }
        const bool takesValue = !option->valueName().isEmpty();
        if (takesValue && equals < 0) {
            if (++i == arguments.size())
                faults << QCoreApplication::translate("kest-config", "%1 needs a value: %1 %2")
                              .arg(typed, option->valueName());
        } else if (!takesValue && equals >= 0) {
            faults << QCoreApplication::translate("kest-config", "%1 takes no value, not '%2'")
                          .arg(typed, Echoed(argument.mid(equals + 1)));
        }
    }
    return faults;
}

int CommandParser::UsageError(const QStringList& texts) const
{
    const QString program = QCoreApplication::applicationName();
    for (const QString& text : texts)
        Err(QStringLiteral("%1 %2: %3").arg(program, line_.name, text));
    Err(QCoreApplication::translate("kest-config", "Usage: %1 %2").arg(program, line_.synopsis));
    if (Json())
        PrintJson(QStringLiteral("usage"), texts.join('\n'), {}, jsonLines_);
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
    parser_.addPositionalArgument(QStringLiteral("FILE"),
                                  QCoreApplication::translate("kest-config", "A site file."));
}

std::optional<Site> CommandParser::OneSiteFile(QString& file, int& status) const
{
    const QStringList files = parser_.positionalArguments();
    if (files.size() != 1) {
        status =
            UsageError(files.isEmpty()
                           ? QCoreApplication::translate("kest-config", "no site file given")
                           : QCoreApplication::translate("kest-config", "one site file at a time"));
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
    QStringList faults;
    for (const QString& argument : parser_.positionalArguments())
        faults << QCoreApplication::translate("kest-config", "unexpected argument '%1'")
                      .arg(Echoed(argument));
    UsageError(faults);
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

} // namespace kest::cli
