// kest-config: the tool's send, site files and a frame monitor for scripts,
// without a window.

#include "CommandParser.h"
#include "Commands.h"
#include "Console.h"
#include "ExitCodes.h"
#include "Fleet.h"
#include "QtText.h"
#include "ToolVersion.h"
#include "Translations.h"

#include <QGuiApplication>

#include <memory>
#include <string_view>

namespace {

using namespace kest;
using namespace kest::cli;
using namespace kest::fleet;

struct Command {
    const char* name;
    const char* synopsis; // the one place each is written; the parser shows it too
    int (*run)(const CommandLine&);
};

const Command Commands[] = {
    {"ports", "ports [--json]", RunPorts},
    {"new", "new --model M --configuration C [--name NAME] [-o FILE [--force]]", RunNew},
    {"check", "check FILE... [--json]", RunCheck},
    {"diff", "diff A B [--json]", RunDiff},
    {"frames", "frames FILE [--format hex|binary]", RunFrames},
    {"send", "send FILE --port PORT [--dry-run] [--timeout S] [--json]", RunSend},
    // Only listed: send hands an inventory on with this synopsis itself.
    {"send", FleetSendSynopsis, RunSend},
    {"monitor", "monitor (--port PORT | --virtual) [--sequences N] [--timeout S] [--json]",
     RunMonitor},
    {"sheet", "sheet (FILE | --inventory CSV) -o PDF", RunSheet},
};

const Command* Find(const QString& name)
{
    for (const Command& command : Commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

int Run(const Command& command, const QStringList& arguments)
{
    const QString name = QLatin1String(command.name);
    try {
        return command.run({name, QLatin1String(command.synopsis), arguments});
    } catch (const std::exception& e) {
        Err(QStringLiteral("%1 %2: %3")
                .arg(QCoreApplication::applicationName(), name, QString::fromUtf8(e.what())));
        return Failed;
    }
}

int UnknownCommand(const QString& name)
{
    QStringList names;
    if (name.startsWith('-')) {
        names = QStringList{QStringLiteral("--help"), QStringLiteral("--version")};
    } else {
        names << QStringLiteral("help");
        for (const Command& command : Commands) {
            if (!names.contains(QLatin1String(command.name)))
                names << QLatin1String(command.name);
        }
    }
    const QString meant = LikelyMeant(name, names);
    const QString program = QCoreApplication::applicationName();
    if (meant.isEmpty())
        //: %1 is the program, %2 what was typed.
        Err(QCoreApplication::translate("kest-config",
                                        "%1: unknown command '%2'; %1 --help lists the commands.")
                .arg(program, Echoed(name)));
    else
        //: %1 is the program, %2 what was typed, %3 the command meant.
        Err(QCoreApplication::translate("kest-config", "%1: unknown command '%2'; did you mean "
                                                       "'%3'? %1 --help lists the commands.")
                .arg(program, Echoed(name), meant));
    return Usage;
}

QString HelpText()
{
    const QString program = QCoreApplication::applicationName();
    QStringList lines{
        //: %1 is the program; COMMAND is what a user types, as the commands list writes it.
        QCoreApplication::translate("kest-config", "Usage: %1 COMMAND [options]").arg(program),
        QString(),
        QCoreApplication::translate("kest-config",
                                    "Sends a Kest site file's routing configuration, checks site "
                                    "files, and shows what a serial line carries."),
        QString(),
        QCoreApplication::translate("kest-config", "Commands:"),
    };
    // The synopses are what a user types, the same in every language.
    for (const Command& command : Commands)
        lines << QStringLiteral("  %1 %2").arg(program, QLatin1String(command.synopsis));
    lines << QString()
          << QCoreApplication::translate(
                 "kest-config",
                 "%1 help COMMAND or %1 COMMAND --help describes a command's options.")
                 .arg(program);
    lines << QString() << QCoreApplication::translate("kest-config", "Exit status:");
    for (const ExitCodeMeaning& row : ExitCodeTable)
        lines << QStringLiteral("  %1  %2")
                     .arg(int(row.code))
                     .arg(QCoreApplication::translate("kest-config", row.meaning));
    return lines.join('\n');
}

} // namespace

int main(int argc, char** argv)
{
    // Only the routing sheet needs fonts, and so a platform: one that shows
    // nothing, so it runs without a display.
    const bool sheet = argc > 1 && std::string_view(argv[1]) == "sheet";
    if (sheet) {
#ifndef _WIN32
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        // The platform's notes (a missing runtime folder, fonts) are not the
        // user's business; the command says itself what went wrong.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                Err(text);
        });
    }
    const std::unique_ptr<QCoreApplication> app(sheet ? new QGuiApplication(argc, argv)
                                                      : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("kest-config"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ToolVersion));
    LoadTranslations(*app);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        Err(HelpText());
        return Usage;
    }
    const QString first = arguments.takeFirst();
    if (first == QLatin1String("help") && !arguments.isEmpty()) {
        const Command* command = Find(arguments.first());
        return command ? Run(*command, {QStringLiteral("--help")})
                       : UnknownCommand(arguments.first());
    }
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        Out(HelpText());
        return Done;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        Out(QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                        QCoreApplication::applicationVersion()));
        return Done;
    }
    if (const Command* command = Find(first))
        return Run(*command, arguments);
    return UnknownCommand(first);
}
