#include "CKestConfigurationToolApp.h"

#include "DisplayCheck.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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

// Command-line words, the same in every language.
constexpr const char* Synopsis = "KestConfigurationTool [SITE-FILE]";

QString Usage()
{
    //: %1 is the program and its argument as typed, never translated.
    return QCoreApplication::translate(
               "KestConfigurationTool",
               "Usage: %1\nOpens the window, with the site file (.kest) open if one is given.")
               .arg(QLatin1String(Synopsis)) +
           '\n';
}

// What is said before the window can open, in the reader's language: an
// application without a display, for the catalogues alone, gone before the
// window's starts.
int Say(char** argv, std::FILE* stream, int status, const auto& text)
{
    int argc = 1;
    QCoreApplication core(argc, argv);
    kest::LoadTranslations(core);
    std::fputs(qPrintable(text()), stream);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // Only a site file: Qt's own options are not taken either.
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    parser.addOption(help);
    if (!parser.parse(Arguments(argc, argv)) || parser.positionalArguments().size() > 1) {
        return Say(argv, stderr, 2, [&] {
            // Parsed again, so that Qt words its fault in the reader's language.
            if (parser.parse(Arguments(argc, argv)))
                return QCoreApplication::translate(
                           "KestConfigurationTool",
                           "KestConfigurationTool: only one site file can be opened") +
                       '\n' + Usage();
            //: %1 is Qt's own words for what is wrong with the arguments.
            return QCoreApplication::translate("KestConfigurationTool", "KestConfigurationTool: %1")
                       .arg(parser.errorText()) +
                   '\n' + Usage();
        });
    }
    if (parser.isSet(help))
        return Say(argv, stdout, 0, [] { return Usage(); });
    const QString siteFile = parser.positionalArguments().value(0);

    // Without a usable display Qt would abort with advice few users can act on.
    if (!kest::DisplayProblem().empty()) {
        return Say(argv, stderr, 1, [&] {
            // Asked again once the catalogues are in, for the reader's words.
            //: %1 is the display system's own account of what is missing.
            return QCoreApplication::translate(
                       "KestConfigurationTool",
                       "KestConfigurationTool: no graphical display found (%1).\nStart it from a "
                       "desktop session, or through an X server such as Xvfb.")
                       .arg(QString::fromStdString(kest::DisplayProblem())) +
                   '\n';
        });
    }
    int qtArgc = 1;
    kest::CKestConfigurationToolApp app(qtArgc, argv);
    kest::LoadTranslations(app);
    return app.InitInstance(siteFile) ? app.exec() : 0;
}
