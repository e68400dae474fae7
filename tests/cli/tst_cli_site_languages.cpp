// Site files under every language: a fault in the reader's language with the
// exit status and the file's own words unchanged, and a file written in one
// language byte for byte the file written in any other.

#include "CliRun.h"
#include "ExitStatus.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// As a user's shell runs it: the language in LANG alone.
CliResult RunIn(const QString& language, const QStringList& arguments, const QString& folder)
{
    // The child gets the whole parent environment except the four variables that choose a message
    // language. LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so one of them left
    // over from the developer's shell would decide the language instead of the value inserted
    // below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), language);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(CliProgram(), arguments);
    // Closing standard input gives a child that reads it an end of file at once, instead of a wait
    // that lasts until the guard time runs out.
    process.closeWriteChannel();
    CliResult result;
    // True only for a process that ended by itself within CliGuardMs; a timeout, a crash and a
    // program that never started all give false. The exit code read below has a meaning only when
    // this is true, which is why callers test finished along with it.
    result.finished =
        process.waitForFinished(CliGuardMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// The first two characters of each entry also name output files ("de-written.kest",
// "C.-written.kest"), so they must differ between entries. Each entry needs its key in ShownRows
// too: value() returns an empty list for an unknown key, and the row check would then pass without
// looking at anything.
const QStringList Languages{"C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"};

// Source 9 has no input under the Halden configuration, and Kest Output 7
// serves the second controller: their rows as check shows them in each
// language.
const QMap<QString, QStringList> ShownRows{
    {"C.UTF-8", {"^  Source 9 +None$", "^  Kest Output 7  Controller 2, Zone 1$"}},
    {"de_DE.UTF-8", {"^  Quelle 9 +keine$", "^  Kest-Ausgang 7  Controller 2, Zone 1$"}},
    {"fr_FR.UTF-8", {"^  Source 9 +aucune$", "^  Sortie Kest 7  Contrôleur 2, zone 1$"}},
    {"es_ES.UTF-8", {"^  Fuente 9 +ninguna$", "^  Salida Kest 7  Controlador 2, zona 1$"}},
    {"it_IT.UTF-8", {"^  Sorgente 9 +nessuna$", "^  Uscita Kest 7  Controller 2, zona 1$"}},
};

// The arguments stop before the output path, so each caller appends its own "-o" and file name.
// The ü in the site name takes a non-ASCII character through the command line, the file and the
// sheet.
const QStringList NewSite{
    "new",    "--model",  "Kest-8", "--configuration", "7 Sources, 6 Zones (Halden)",
    "--name", "Halle Süd"};

// A file that cannot be opened yields a marker text rather than an empty array, so a failed
// comparison shows that the read went wrong and not that the file was empty.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Replaces the whole file. A failed check in here marks the running test as failed but returns
// only from this helper, so the calling function carries on with its next statement.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Qt Test runs initTestCase once before the other slots, and it leaves site.kest and three altered
// copies in the shared folder. Each test slot then runs once per row of the slot with the same
// name plus _data, and QFETCH reads that row's columns by name.
class CliSiteLanguagesTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests and used as the working directory of each run, so the command line can
    // take bare file names. The folder and its files go when the test object is destroyed.
    QTemporaryDir folder_;

    QString Path(const QString& name) const { return folder_.filePath(name); }

private slots:
    // The file made here in the C locale is the reference that the other tests compare with or
    // read. If a check in this function fails, Qt Test does not run the test slots.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        const CliResult english =
            RunIn("C.UTF-8", NewSite + QStringList{"-o", "site.kest"}, folder_.path());
        QVERIFY2(english.finished && english.exitCode == ExitStatus::Done, Said(english));
        QByteArray text = Bytes(Path("site.kest"));
        Write(Path("model.kest"), text.replace("model = \"Kest-8\"", "model = \"Kest-9\""));
        text = Bytes(Path("site.kest"));
        Write(Path("input.kest"), text.replace("1 = { input = 1 }", "1 = { input = 99 }"));
        // One key past the warnings the reader lists.
        QByteArray keys;
        // Makes extra00 to extra20, 21 keys in all. With 20 of them listed one by one, a single
        // key is left for the closing count, hence "1 more key" in the expected messages.
        for (int i = 0; i < 21; ++i)
            keys += "extra" + QByteArray::number(i).rightJustified(2, '0') + " = 1\n";
        Write(Path("keys.kest"), keys + Bytes(Path("site.kest")));
    }

    void writtenInOneLanguageTheSameInEvery_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // Written in one language, the file opens in all five: valid, its
    // routing shown in the reader's words and stored in JSON's, and its
    // frames the same bytes in each.
    void writtenInOneLanguageTheSameInEvery()
    {
        QFETCH(QString, language);
        const QString name = language.left(2) + "-written.kest";
        const CliResult written =
            RunIn(language, NewSite + QStringList{"-o", name}, folder_.path());
        QVERIFY2(written.finished && written.exitCode == ExitStatus::Done, Said(written));
        QCOMPARE(Bytes(Path(name)), Bytes(Path("site.kest")));
        // The keyword stays "None" in the file whatever language wrote it. This also rules out a
        // match above between two unreadable files, since the marker text from Bytes does not
        // contain it.
        QVERIFY(Bytes(Path(name)).contains("input = \"None\""));

        // The C locale's reading of the file is the reference for the JSON of all readers below.
        // Output that is not valid JSON becomes an empty object, and the configuration check then
        // fails.
        const CliResult englishJson = RunIn("C.UTF-8", {"check", name, "--json"}, folder_.path());
        const QJsonObject stored = QJsonDocument::fromJson(englishJson.out).object();
        QCOMPARE(stored["configuration"].toString(), QString("7 Sources, 6 Zones (Halden)"));
        const QJsonArray rows = stored["rows"].toArray();
        QCOMPARE(rows.size(), 20);
        // Rows count from 0, so Source 9 is at index 8.
        QCOMPARE(rows[8].toObject()["row"].toString(), QString("Source 9"));
        QCOMPARE(rows[8].toObject()["routing"].toString(), QString("None"));
        QCOMPARE(rows[18].toObject()["routing"].toString(), QString("Controller 2, Zone 1"));
        QStringList frames;
        for (const QStringList& format : {QStringList{}, QStringList{"--format", "binary"}}) {
            const CliResult english =
                RunIn("C.UTF-8", QStringList{"frames", name} + format, folder_.path());
            QVERIFY2(english.exitCode == ExitStatus::Done && !english.out.isEmpty(), Said(english));
            // Hex text keeps each byte, zeros included, and can be printed when a comparison
            // fails. Index 0 holds the default format and index 1 the binary one.
            frames << QString::fromLatin1(english.out.toHex());
        }

        // Each of the five writers is paired with each of the five readers, so 25 pairs are
        // checked over the whole test.
        for (const QString& reader : Languages) {
            const CliResult check = RunIn(reader, {"check", name}, folder_.path());
            QVERIFY2(check.finished && check.exitCode == ExitStatus::Done,
                     qPrintable(reader + '\n' + Said(check)));
            QVERIFY2(check.err.isEmpty(), Said(check));
            for (const QString& pattern : ShownRows.value(reader)) {
                // MultilineOption lets ^ and $ match at each line of the output; without it they
                // would match only at the ends of the whole text, and a row in the middle would
                // not be found.
                const QRegularExpression row(pattern, QRegularExpression::MultilineOption);
                QVERIFY2(row.match(QString::fromUtf8(check.out)).hasMatch(),
                         qPrintable(reader + ": " + pattern + '\n' + Said(check)));
            }

            const CliResult json = RunIn(reader, {"check", name, "--json"}, folder_.path());
            QCOMPARE(json.exitCode, int(ExitStatus::Done));
            const QJsonObject said = QJsonDocument::fromJson(json.out).object();
            // Only these five keys must agree between languages; a difference in another key of
            // the JSON goes unnoticed here.
            for (const char* key : {"result", "model", "configuration", "rows", "fingerprint"})
                QCOMPARE(said[key], stored[key]);

            for (const QStringList& format : {QStringList{}, QStringList{"--format", "binary"}}) {
                const CliResult shown =
                    RunIn(reader, QStringList{"frames", name} + format, folder_.path());
                QVERIFY2(shown.exitCode == ExitStatus::Done && shown.err.isEmpty(), Said(shown));
                // An empty format list is the default format, stored first in frames. The loop
                // that filled frames and this choice of index must keep the same order.
                QCOMPARE(QString::fromLatin1(shown.out.toHex()), frames[format.isEmpty() ? 0 : 1]);
            }
        }
    }

    void sheetInTheReadersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown"); // title, a row, its "None", the configuration
        QTest::newRow("en") << "C.UTF-8"
                            << QStringList{"Kest routing sheet: Halle Süd", "Source 9", "None",
                                           "7 Sources, 6 Zones (Halden)"};
        QTest::newRow("de") << "de_DE.UTF-8"
                            << QStringList{"Kest-Belegungsplan: Halle Süd", "Quelle 9", "keine",
                                           "7 Quellen, 6 Zonen (Halden)"};
        QTest::newRow("fr") << "fr_FR.UTF-8"
                            << QStringList{"Fiche de routage Kest\u00a0: Halle Süd", "Source 9",
                                           "aucune", "7 sources, 6 zones (Halden)"};
        QTest::newRow("es") << "es_ES.UTF-8"
                            << QStringList{"Hoja de asignaciones Kest: Halle Süd", "Fuente 9",
                                           "ninguna", "7 fuentes, 6 zonas (Halden)"};
        QTest::newRow("it") << "it_IT.UTF-8"
                            << QStringList{"Scheda di assegnazione Kest: Halle Süd", "Sorgente 9",
                                           "nessuna", "7 sorgenti, 6 zone (Halden)"};
    }

    // The routing sheet is for people on site: its rows and routing in their words.
    void sheetInTheReadersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
#ifdef Q_OS_WIN
        // QSKIP leaves the function, so on Windows each language row counts as skipped and no
        // sheet is made.
        QSKIP("poppler's pdftotext reads the sheet on the Linux build");
#endif
        const QString pdf = language.left(2) + "-sheet.pdf";
        const CliResult sheet = RunIn(language, {"sheet", "site.kest", "-o", pdf}, folder_.path());
        QVERIFY2(sheet.finished && sheet.exitCode == ExitStatus::Done, Said(sheet));
        QProcess text;
        // The "-" sends the extracted text to standard output. A pdftotext that is not installed
        // makes the next check fail; it does not skip the test.
        text.start(QStringLiteral("pdftotext"), {Path(pdf), "-"});
        QVERIFY(text.waitForFinished(CliGuardMs) && text.exitCode() == 0);
        // pdftotext breaks lines where the table's cells end.
        const QString page = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        for (QString word : shown) {
            word.replace("\\u00a0", QString(QChar(0x00a0))).replace(QChar(0x00a0), ' ');
            QVERIFY2(page.contains(word), qPrintable(word + " not in:\n" + page));
        }
    }

    void faultsInTheReadersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        // Converts each argument to its column's type. The int parameter matters for the status,
        // because Qt Test expects the type streamed into a row to match the declared column, and
        // an ExitStatus value is not an int by itself.
        const auto row = [](const char* name, const char* language, const char* file, int status,
                            const QString& said) {
            QTest::newRow(name) << QString(language) << QString(file) << status << said;
        };
        row("English model", "C.UTF-8", "model.kest", ExitStatus::BadSiteFile,
            "model.kest, line 4: The model must be \"Kest-4\" or \"Kest-8\", not \"Kest-9\".");
        row("German model", "de_DE.UTF-8", "model.kest", ExitStatus::BadSiteFile,
            "model.kest, Zeile 4: Das Modell muss \"Kest-4\" oder \"Kest-8\" sein, nicht "
            "\"Kest-9\".");
        row("French model", "fr_FR.UTF-8", "model.kest", ExitStatus::BadSiteFile,
            QString::fromUtf8("model.kest, ligne 4\u00a0: Le modèle doit être \"Kest-4\" ou "
                              "\"Kest-8\", et non \"Kest-9\"."));
        row("English input", "C.UTF-8", "input.kest", ExitStatus::BadSiteFile,
            "input.kest, line 9: Source 1: there is no input 99; the inputs are 1 to 8, or "
            "\"None\".");
        // "Quelle" is translated but "None" is not: the message quotes what the user must type in
        // the file, whereas the check listing shows the same routing as "keine".
        row("German input", "de_DE.UTF-8", "input.kest", ExitStatus::BadSiteFile,
            QString::fromUtf8("input.kest, Zeile 9: Quelle 1: Einen Eingang 99 gibt es nicht; "
                              "gültig sind die Eingänge 1 bis 8 oder \"None\"."));
        row("French input", "fr_FR.UTF-8", "input.kest", ExitStatus::BadSiteFile,
            QString::fromUtf8("input.kest, ligne 9\u00a0: Source 1\u00a0: l'entrée 99 n'existe "
                              "pas\u00a0; les entrées vont de 1 à 8, ou \"None\"."));
        row("Spanish model", "es_ES.UTF-8", "model.kest", ExitStatus::BadSiteFile,
            QString::fromUtf8("model.kest, línea 4: El modelo debe ser \"Kest-4\" o \"Kest-8\", no "
                              "\"Kest-9\"."));
        row("Italian model", "it_IT.UTF-8", "model.kest", ExitStatus::BadSiteFile,
            "model.kest, riga 4: Il modello deve essere \"Kest-4\" o \"Kest-8\", non \"Kest-9\".");
        row("Spanish input", "es_ES.UTF-8", "input.kest", ExitStatus::BadSiteFile,
            QString::fromUtf8("input.kest, línea 9: Fuente 1: no existe la entrada 99; las "
                              "entradas van de 1 a 8, o \"None\"."));
        row("Italian input", "it_IT.UTF-8", "input.kest", ExitStatus::BadSiteFile,
            "input.kest, riga 9: Sorgente 1: l'ingresso 99 non esiste; gli ingressi vanno da 1 a "
            "8, "
            "oppure \"None\".");
        // No test creates gone.kest. A missing file ends with the same status as a faulty one, and
        // its message has no line number.
        row("German missing file", "de_DE.UTF-8", "gone.kest", ExitStatus::BadSiteFile,
            "gone.kest: Die Datei existiert nicht.");
        row("French missing file", "fr_FR.UTF-8", "gone.kest", ExitStatus::BadSiteFile,
            QString::fromUtf8("gone.kest\u00a0: Le fichier n'existe pas."));
        // Unknown keys are a warning and not a fault: the status is Done although the message goes
        // to standard error.
        row("English count", "C.UTF-8", "keys.kest", ExitStatus::Done,
            "keys.kest: 1 more key that is not part of a site file is kept as it is, not used.");
        row("German count", "de_DE.UTF-8", "keys.kest", ExitStatus::Done,
            QString::fromUtf8("keys.kest: 1 weiterer Schlüssel, der nicht zu einer Anlagendatei "
                              "gehört, bleibt unverändert erhalten, wird aber nicht verwendet."));
        row("French count", "fr_FR.UTF-8", "keys.kest", ExitStatus::Done,
            QString::fromUtf8("keys.kest\u00a0: 1 autre clé qui ne fait pas partie d'un fichier "
                              "de site est conservée telle quelle, mais n'est pas utilisée."));
    }

    void faultsInTheReadersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(int, status);
        QFETCH(QString, said);
        const CliResult check = RunIn(language, {"check", file}, folder_.path());
        QVERIFY2(check.finished, Said(check));
        QCOMPARE(check.exitCode, status);
        // Splitting first makes this a comparison with whole lines, so extra words before or after
        // the message fail the test. Other lines may stand beside it, such as the warnings listed
        // before the count for keys.kest.
        QVERIFY2(QString::fromUtf8(check.err).split('\n').contains(said), Said(check));
    }
};

// The guiless main sets up a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(CliSiteLanguagesTest)
#include "tst_cli_site_languages.moc"
