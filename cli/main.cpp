// kest-config: the tool's send, site files and a frame monitor for scripts,
// without a window.

#include "Commands.h"
#include "Console.h"
#include "ExitCodes.h"

#include <QCoreApplication>

namespace {

using namespace kest::cli;

struct Command {
    const char* name;
    const char* synopsis;
    int (*run)(const QStringList&);
};

const Command Commands[] = {
    {"ports", "ports [--json]", RunPorts},
    {"new", "new --model M --configuration C [-o FILE]", RunNew},
    {"check", "check FILE", RunCheck},
    {"frames", "frames FILE [--format hex|binary]", RunFrames},
    {"send", "send FILE --port PORT [--dry-run] [--timeout S] [--json]", RunSend},
    {"monitor", "monitor (--port PORT | --virtual) [--sequences N] [--timeout S]", RunMonitor},
};

QString HelpText()
{
    const QString program = QCoreApplication::applicationName();
    QStringList lines{
        QStringLiteral("Usage: %1 COMMAND [options]").arg(program),
        QString(),
        QStringLiteral("Sends a Kest site file's routing configuration, checks site files, and "
                       "shows what a serial line carries."),
        QString(),
        QStringLiteral("Commands:"),
    };
    for (const Command& command : Commands)
        lines << QStringLiteral("  %1 %2").arg(program, QLatin1String(command.synopsis));
    lines << QString()
          << QStringLiteral("%1 COMMAND --help describes a command's options.").arg(program);
    lines << QString() << QStringLiteral("Exit status:");
    for (const ExitCodeMeaning& row : ExitCodeTable)
        lines << QStringLiteral("  %1  %2").arg(int(row.code)).arg(QLatin1String(row.meaning));
    return lines.join('\n');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kest-config"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KEST_VERSION));

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        Err(HelpText());
        return Usage;
    }
    const QString first = arguments.takeFirst();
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
    for (const Command& command : Commands) {
        if (first == QLatin1String(command.name)) {
            try {
                return command.run(arguments);
            } catch (const std::exception& e) {
                Err(QStringLiteral("%1 %2: %3")
                        .arg(QCoreApplication::applicationName(), first,
                             QString::fromUtf8(e.what())));
                return Failed;
            }
        }
    }
    Err(QStringLiteral("%1: unknown command '%2'; %1 --help lists the commands.")
            .arg(QCoreApplication::applicationName(), first));
    return Usage;
}
