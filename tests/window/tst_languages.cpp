// The language follows the system as Qt programs choose it: LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG. English, and a language the tool has no
// catalogue for, keep the texts as written; Qt's own buttons follow the
// tool's pick. Each case is a process of its own, as a user starts one.

#include "Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// The parent passes this word to a second run of the same executable, and main compares it exactly
// to tell a child run from a test run.
constexpr const char* Probe = "--buttons-as-shown";

// What the child shows on the three buttons of the unsaved-changes question.
int ShowButtons(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The box takes its button texts as it creates them and no event loop runs here to update them
    // later, so the translators must be installed first.
    kest::LoadTranslations(application);
    const QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Discard |
                               QDialogButtonBox::Cancel);
    // No line break follows, because the parent compares the whole output. The expected words are
    // plain ASCII, so local 8-bit output reads back unchanged as UTF-8.
    std::printf("%s|%s|%s", qPrintable(box.button(QDialogButtonBox::Save)->text()),
                qPrintable(box.button(QDialogButtonBox::Discard)->text()),
                qPrintable(box.button(QDialogButtonBox::Cancel)->text()));
    return 0;
}

} // namespace

class Languages : public QObject {
    Q_OBJECT

private slots:
    // A row holds the settings as NAME=value strings and the three button texts joined by bars.
    void followTheSystem_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("shown");
        const QString english = "Save|Discard|Cancel";
        QTest::newRow("LANG German")
            << QStringList{"LANG=de_DE.UTF-8"} << "Speichern|Verwerfen|Abbrechen";
        QTest::newRow("LANG French")
            << QStringList{"LANG=fr_FR.UTF-8"} << "Enregistrer|Ne pas tenir compte|Annuler";
        QTest::newRow("LANG Spanish, no region")
            << QStringList{"LANG=es.UTF-8"} << "Guardar|Descartar|Cancelar";
        QTest::newRow("LANG Italian, Swiss")
            << QStringList{"LANG=it_CH.UTF-8"} << "Salva|Scarta|Annulla";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=it_IT.UTF-8"} << "Salva|Scarta|Annulla";
        QTest::newRow("LC_ALL over both")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=it_IT.UTF-8", "LC_ALL=fr_FR.UTF-8"}
            << "Enregistrer|Ne pas tenir compte|Annuler";
        // There is no catalogue for pt_BR, so the search moves on to es and stops there. It never
        // reaches de, and LANG's French does not count.
        QTest::newRow("LANGUAGE over all, first it has")
            << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=pt_BR:es:de"}
            << "Guardar|Descartar|Cancelar";
        // English ends the search although a language with a catalogue follows it: the texts stay
        // as written instead of turning German.
        QTest::newRow("LANGUAGE English first")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << english;
        QTest::newRow("C") << QStringList{"LANG=C"} << english;
        QTest::newRow("nothing set") << QStringList{} << english;
        QTest::newRow("no catalogue") << QStringList{"LANG=pt_BR.UTF-8"} << english;
    }

    void followTheSystem()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, shown);
        // The child keeps the rest of the environment, which it may need to start at all. Only the
        // four language variables go, so the tester's own locale cannot decide a row.
        QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            system.remove(QString::fromLatin1(name));
        // The name is the part before the first equals sign and the value is everything after it:
        // "LANG=de_DE.UTF-8" sets LANG to "de_DE.UTF-8".
        for (const QString& setting : environment)
            system.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess child;
        child.setProcessEnvironment(system);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Probe)});
        // This also fails when the child could not be started, so the exit code below belongs to a
        // run that ended.
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), shown);
    }
};

int main(int argc, char** argv)
{
    // The child branch comes before the application object below, since a process may hold only
    // one and ShowButtons makes its own.
    if (argc == 2 && std::strcmp(argv[1], Probe) == 0)
        return ShowButtons(argc, argv);
    QApplication application(argc, argv);
    Languages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
