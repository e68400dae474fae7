#include "CKestConfigurationToolApp.h"

#include "DisplayCheck.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

// The program's arguments as the user gave them; on Windows from the command
// line itself, as argv holds them only in the ANSI code page.
QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    if (LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        ::LocalFree(wide);
    }
#else
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
#endif
    return arguments;
}

constexpr const char* Usage = "Usage: KestConfigurationTool [SITE-FILE]\n"
                              "Opens the window, with the site file (.kest) open if one is "
                              "given.\n";

} // namespace

int main(int argc, char** argv)
{
    // Only a site file: Qt's own options are not taken either.
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    parser.addOption(help);
    if (!parser.parse(Arguments(argc, argv)) || parser.positionalArguments().size() > 1) {
        const QString problem = parser.errorText().isEmpty()
                                    ? QStringLiteral("only one site file can be opened")
                                    : parser.errorText();
        std::fprintf(stderr, "KestConfigurationTool: %s\n%s", qPrintable(problem), Usage);
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const QString siteFile = parser.positionalArguments().value(0);

    // Without a usable display Qt would abort with advice few users can act on.
    if (const std::string problem = kest::DisplayProblem(); !problem.empty()) {
        std::fprintf(stderr,
                     "KestConfigurationTool: no graphical display found (%s).\nStart it from a "
                     "desktop session, or through an X server such as Xvfb.\n",
                     problem.c_str());
        return 1;
    }
    int qtArgc = 1;
    kest::CKestConfigurationToolApp app(qtArgc, argv);
    kest::LoadTranslations(app);
    return app.InitInstance(siteFile) ? app.exec() : 0;
}
