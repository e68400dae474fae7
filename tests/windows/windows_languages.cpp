// The window of the Windows build in the user's display language, run from
// the unpacked zip under Wine (scripts/windows/languages-under-wine.sh): the
// send button, the labels, and the question before work is lost with Qt's
// own buttons, which come from the catalogues beside the program.
// KEST_EXPECTED names the language the script set up for the user ("de" or
// "en"), KEST_EXPECTED_QT the one Qt's buttons must be in: English where the
// program's folder holds no catalogues of Qt's.
#include "Translations.h"
#include "WindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QLocale>

using namespace kest;

namespace {

struct Shown {
    QString send, close, input, source1, output1;
};

const Shown German{"Konfiguration an Kest senden", "Schließen",
                   "Kest-Eingang:", "Quelle 1:", "Kest-Ausgang 1:"};
const Shown English{"Send Confiuration to Kest", "Close",
                    "Kest Input:", "Source 1:", "Kest Output 1:"};

QString Expected(const char* name)
{
    return qEnvironmentVariable(name);
}

QStringList LabelTexts(const Window& w)
{
    QStringList texts;
    for (const QLabel* label : w.dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class WindowsLanguagesTest : public QObject {
    Q_OBJECT

private slots:
    // What Qt reads on Windows: the user's preferred display languages.
    void theSystemGivesTheUsersLanguage()
    {
        const QString expected = Expected("KEST_EXPECTED");
        QVERIFY2(expected == "de" || expected == "en", "KEST_EXPECTED is de or en");
        const QStringList languages = QLocale::system().uiLanguages();
        QVERIFY2(!languages.isEmpty() && languages.first().startsWith(expected),
                 qPrintable(languages.join(',')));
    }

    void buttonsAndLabelsInTheLanguage()
    {
        const Shown shown = Expected("KEST_EXPECTED") == "de" ? German : English;
        Window w;
        QCOMPARE(w.Button(ids::Send)->text(), shown.send);
        QCOMPARE(w.Button(ids::Ok)->text(), shown.close);
        const QStringList labels = LabelTexts(w);
        for (const QString& text : {shown.input, shown.source1, shown.output1})
            QVERIFY2(labels.contains(text), qPrintable(text + " not among " + labels.join('|')));
        QCOMPARE(w.dialog.windowHandle()->title(), "Kest Configuration Tool");
    }

    void unsavedQuestionWithQtsButtons()
    {
        const QString qt = Expected("KEST_EXPECTED_QT");
        QVERIFY2(qt == "de" || qt == "en", "KEST_EXPECTED_QT is de or en");
        // Qt's buttons follow the window's language where its catalogues
        // are beside the program, as the zip and the installer put them.
        QCOMPARE(QDir(QCoreApplication::applicationDirPath())
                     .exists(QStringLiteral("translations/qtbase_de.qm")),
                 qt == Expected("KEST_EXPECTED"));
        const QStringList expected = qt == "de" ? QStringList{"Speichern", "Verwerfen", "Abbrechen"}
                                                : QStringList{"Save", "Discard", "Cancel"};
        Window w;
        QVERIFY(PickWithMouse(w.Source(2), 5));
        QStringList buttons;
        When([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
             [&] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 for (auto which : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                     buttons << (box->button(which) ? box->button(which)->text() : QString());
                 ClickAt(box->button(QMessageBox::Cancel));
             });
        ClickAt(w.Button(ids::Ok));
        QTRY_VERIFY(!buttons.isEmpty());
        QCOMPARE(buttons, expected);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.dialog.isVisible()); // Cancel kept the work
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    LoadTranslations(application);
    WindowsLanguagesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "windows_languages.moc"
