// kest-config in the language the system asks for, as a user starts it:
// the sentences change, the words scripts read do not (exit statuses, JSON
// keys and result words, the frames, the command and option names).

#include "CliRun.h"
#include "ExitStatus.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The baseline language. Its runs give the English sentences the tests look for and the exit
// statuses, keys and bytes the translated runs are compared with.
const QString English = QStringLiteral("C.UTF-8");

// Run with LANG alone, as a user's session sets it; nothing else of the
// test's environment chooses the language.
CliResult RunIn(const QString& lang, const QStringList& arguments, bool withoutSerialPorts = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG for messages, so one left over from the
    // developer's session would decide the language in place of `lang`.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess process;
    process.setProcessEnvironment(environment);
    // The script runs under sh and gets the program and its arguments as its own, as in `sh
    // without-serial-ports.sh <program> send ...`. The macro is a string literal, joined to the
    // path at compile time.
    if (withoutSerialPorts)
        process.start(
            QStringLiteral("sh"),
            QStringList{QStringLiteral(KEST_SOURCE_DIR "/scripts/windows/without-serial-ports.sh"),
                        CliProgram()} +
                arguments);
    else
        process.start(CliProgram(), arguments);
    // A program that reads its standard input then sees the end of it instead of waiting until the
    // guard time is over.
    process.closeWriteChannel();
    CliResult result;
    // A crash counts as not finished, just as running out of time does. The exit code means
    // something only when this is true.
    result.finished =
        process.waitForFinished(CliGuardMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Output that is not a JSON object gives an empty object here, not an error. Two such results
// compare equal, so a test also has to check a value against a literal.
QJsonObject Json(const CliResult& r)
{
    return QJsonDocument::fromJson(r.out).object();
}

} // namespace

// Most tests run the same command in English and in another language. Translated text is checked
// against literals, while statuses, JSON keys and frames are checked for equality with the English
// run. Where a test has a `_data` twin, Qt Test calls it first and then runs the test once for
// each row.
class CliLanguages : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Path of the one site file the tests read. It lies in dir_, which removes it when the test
    // object goes.
    QString site_;

private slots:
    void initTestCase()
    {
        // Qt Test runs this before the other slots and does not run them if it fails, so they can
        // rely on the site file being there.
        QVERIFY(dir_.isValid());
        // The space is part of the test. Each list element reaches the process as one argument, so
        // no quoting is needed.
        site_ = dir_.filePath(QStringLiteral("halden road.kest"));
        const CliResult r = RunIn(English, {"new", "--model", "Kest-8", "--configuration",
                                            "7 Sources, 6 Zones (Halden)", "-o", site_});
        QVERIFY2(r.finished && r.exitCode == 0, Said(r));
    }

    // A COM port with no device behind it: the message in the language, the
    // exit status, the JSON keys and the result word as in English.
    void sendToAMissingComPort_data()
    {
        QTest::addColumn<QString>("lang");
        // A bare literal streamed into a row becomes a QString, so a column of this type needs its
        // values wrapped in QByteArray.
        QTest::addColumn<QByteArray>("says");
        QTest::addColumn<QByteArray>("reportLine");
        // \xc2\xa0 is the no-break space in UTF-8, which French puts before a colon. The colon
        // also ends the hex escape, which would otherwise take in any hex digits that followed.
        QTest::newRow("French") << "fr_FR.UTF-8"
                                << QByteArray("Impossible d'ouvrir COM7\xc2\xa0: cet ordinateur "
                                              "n'a pas de port série numéro 7.")
                                << QByteArray("Résultat\xc2\xa0: non envoyé\n");
        QTest::newRow("German") << "de_DE.UTF-8"
                                << QByteArray("COM7 konnte nicht geöffnet werden: Dieser Computer "
                                              "hat keinen seriellen Anschluss mit der Nummer 7.")
                                << QByteArray("Ergebnis: nicht gesendet\n");
    }

    void sendToAMissingComPort()
    {
        QFETCH(QString, lang);
        QFETCH(QByteArray, says);
        QFETCH(QByteArray, reportLine);
        // A harmless command shows whether the script can do its work here. Without it COM7 might
        // be a real port of this machine, and the send would go there.
        if (RunIn(English, {"--version"}, true).exitCode != 0)
            QSKIP("no private mount namespace here to hide the machine's serial ports in");

        const QStringList send{"send", site_, "--port", "COM7"};
        const CliResult english = RunIn(English, send, true);
        const CliResult shown = RunIn(lang, send, true);
        // The English run is held to fixed values first. Otherwise two runs failing alike in some
        // other way would pass the comparisons below.
        QVERIFY2(english.finished && english.exitCode == ExitStatus::PortNotUsable, Said(english));
        QVERIFY2(english.err.startsWith("Could not open COM7: this computer has no serial port "
                                        "number 7."),
                 Said(english));
        QVERIFY2(shown.finished && shown.exitCode == english.exitCode, Said(shown));
        QVERIFY2(shown.err.startsWith(says), Said(shown));
        QVERIFY2(shown.out.contains(reportLine), Said(shown));

        const CliResult englishJson = RunIn(English, send + QStringList{"--json"}, true);
        const CliResult shownJson = RunIn(lang, send + QStringList{"--json"}, true);
        QCOMPARE(shownJson.exitCode, englishJson.exitCode);
        const QJsonObject a = Json(englishJson);
        const QJsonObject b = Json(shownJson);
        // keys() returns the names sorted, so this compares which keys there are, not the order
        // they were printed in.
        QCOMPARE(b.keys(), a.keys());
        // The literal also rules out two empty objects, which would pass the comparison of keys
        // above.
        QCOMPARE(a["result"].toString(), QStringLiteral("port-not-usable"));
        QCOMPARE(b["result"], a["result"]);
        QCOMPARE(b["fault"], a["fault"]);
        QCOMPARE(b["port"], a["port"]);
        QCOMPARE(b["framesWritten"], a["framesWritten"]);
        // The one field compared that does change with the language: it starts with the sentence
        // shown on stderr.
        QVERIFY2(b["error"].toString().toUtf8().startsWith(says), shownJson.out);
    }

    // A usage error, in every language: the sentence translated, the status
    // and the result word a script tests not.
    void usageErrorsKeepTheirWords_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("says");
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "kest-config send: kein --port angegeben";
        QTest::newRow("French") << "fr_FR.UTF-8"
                                << "kest-config send: aucun --port indiqué";
        QTest::newRow("Spanish") << "es_ES.UTF-8"
                                 << "kest-config send: no se indicó --port";
        QTest::newRow("Italian") << "it_IT.UTF-8"
                                 << "kest-config send: nessun --port indicato";
    }

    void usageErrorsKeepTheirWords()
    {
        QFETCH(QString, lang);
        QFETCH(QString, says);
        const CliResult english = RunIn(English, {"send", site_, "--json"});
        const CliResult shown = RunIn(lang, {"send", site_, "--json"});
        QCOMPARE(english.exitCode, ExitStatus::Usage);
        QCOMPARE(shown.exitCode, english.exitCode);
        // With the line end added, the sentence has to be the whole first line, not just the start
        // of it.
        QVERIFY2(shown.err.startsWith(says.toUtf8() + '\n'), Said(shown));
        QCOMPARE(Json(shown)["result"].toString(), QStringLiteral("usage"));
        QCOMPARE(Json(shown).keys(), Json(english).keys());
    }

    // The frames are the device's, the same bytes in all five languages.
    void framesAreTheSameBytes()
    {
        for (const QStringList& format : {QStringList{}, QStringList{"--format", "binary"}}) {
            // The output must not be empty, or the comparisons below could hold between runs that
            // wrote no frames.
            const CliResult english = RunIn(English, QStringList{"frames", site_} + format);
            QVERIFY2(english.finished && english.exitCode == 0 && !english.out.isEmpty(),
                     Said(english));
            for (const char* lang : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"}) {
                const CliResult shown =
                    RunIn(QLatin1String(lang), QStringList{"frames", site_} + format);
                QVERIFY2(shown.exitCode == 0, Said(shown));
                QCOMPARE(shown.out, english.out);
                // Equal stderr means that a successful run may print nothing there that depends on
                // the language.
                QCOMPARE(shown.err, english.err);
            }
        }
    }

    // The help in the language; what a user types, as typed.
    void helpIsTranslated_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("usage");
        QTest::addColumn<QByteArray>("heading");
        // The line ends on both sides make the heading match only as a line of its own.
        QTest::newRow("German") << "de_DE.UTF-8" << QByteArray("Aufruf: kest-config COMMAND")
                                << QByteArray("\nBefehle:\n");
        QTest::newRow("French") << "fr_FR.UTF-8"
                                << QByteArray("Utilisation\xc2\xa0: kest-config COMMAND")
                                << QByteArray("\nCommandes\xc2\xa0:\n");
        QTest::newRow("Spanish") << "es_ES.UTF-8" << QByteArray("Uso: kest-config COMMAND")
                                 << QByteArray("\nComandos:\n");
        QTest::newRow("Italian") << "it_IT.UTF-8" << QByteArray("Uso: kest-config COMMAND")
                                 << QByteArray("\nComandi:\n");
    }

    void helpIsTranslated()
    {
        QFETCH(QString, lang);
        QFETCH(QByteArray, usage);
        QFETCH(QByteArray, heading);
        const CliResult english = RunIn(English, {"--help"});
        const CliResult shown = RunIn(lang, {"--help"});
        QVERIFY2(english.exitCode == 0 && english.out.startsWith("Usage: kest-config COMMAND"),
                 Said(english));
        QVERIFY2(shown.exitCode == 0 && shown.out.startsWith(usage), Said(shown));
        QVERIFY2(shown.out.contains(heading), shown.out);
        QVERIFY2(!shown.out.contains("anything else"), shown.out);
        // The synopses and the exit statuses' numbers, as in English.
        for (const QByteArray& line : english.out.split('\n')) {
            // Adding the line end back, which split() took away, makes a synopsis with extra text
            // after it fail.
            if (line.startsWith("  kest-config "))
                QVERIFY2(shown.out.contains(line + '\n'), line);
        }
        // Counts the lines indented by two or more spaces, so a translation that drops an entry,
        // or wraps one onto a further indented line, is noticed.
        QCOMPARE(shown.out.count("\n  "), english.out.count("\n  "));

        const CliResult send = RunIn(lang, {"send", "--help"});
        // replace() changes `usage` itself, here from "Uso: kest-config COMMAND" to "Uso:
        // kest-config send FILE", so the check of the general help has to come before it.
        QVERIFY2(send.exitCode == 0 && send.out.startsWith(usage.replace("COMMAND", "send FILE")),
                 Said(send));
        for (const char* option : {"--port <PORT>", "--dry-run", "--timeout <S>", "--json"})
            QVERIFY2(send.out.contains(option), send.out);
        // The option's name stays, but its English description must be gone.
        QVERIFY2(!send.out.contains("Print the report as JSON."), send.out);
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include below is there because a
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(CliLanguages)
#include "tst_cli_languages.moc"
