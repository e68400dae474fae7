// The real window in the language the system asks for (LANG, set by the
// test's registration): its button and labels, the question before work is
// lost with Qt's own buttons, the send line, and a send byte for byte.

#include "PtyPeer.h"
#include "Translations.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QLocale>

using namespace kest;
using namespace std::chrono_literals;

namespace {

struct Shown {
    QString send, close, input, source1, output1, comPort;
    QString question, save, discard, cancel;
    QString notSent;
    QString configuration, none; // the default configuration and an unassigned row, as listed
};

Shown Expected()
{
    const QString nbsp(QChar(0x00a0));
    if (QLocale().language() == QLocale::French)
        return {"Envoyer la configuration au Kest",
                "Fermer",
                "Entrée Kest" + nbsp + ":",
                "Source 1" + nbsp + ":",
                "Sortie Kest 1" + nbsp + ":",
                "Port COM",
                "Le site contient des modifications qui ne sont ni enregistrées ni envoyées. "
                "Voulez-vous les enregistrer" +
                    nbsp + "?",
                "Enregistrer",
                "Ne pas tenir compte",
                "Annuler",
                "Non envoyé" + nbsp + ": ",
                "8 sources, 8 zones",
                "aucune"};
    return {"Konfiguration an Kest senden",
            "Schließen",
            "Kest-Eingang:",
            "Quelle 1:",
            "Kest-Ausgang 1:",
            "COM-Anschluss",
            "Die Anlage enthält Änderungen, die weder gespeichert noch gesendet sind. Möchten Sie "
            "sie speichern?",
            "Speichern",
            "Verwerfen",
            "Abbrechen",
            "Nicht gesendet: ",
            "8 Quellen, 8 Zonen",
            "keine"};
}

QStringList LabelTexts(const Window& w)
{
    QStringList texts;
    for (const QLabel* label : w.dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class WindowLanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QLocale().language() == QLocale::German || QLocale().language() == QLocale::French,
                 "registered with LANG German or French");
    }

    void buttonsAndLabelsInTheLanguage()
    {
        const Shown shown = Expected();
        Window w;
        QCOMPARE(w.Button(ids::Send)->text(), shown.send);
        QCOMPARE(w.Button(ids::Ok)->text(), shown.close);
        const QStringList labels = LabelTexts(w);
        for (const QString& text : {shown.input, shown.source1, shown.output1, shown.comPort})
            QVERIFY2(labels.contains(text), qPrintable(text + " not among " + labels.join('|')));
        QVERIFY(!labels.contains("Kest Input:"));
        // A screen reader names a row's list by its row and its column.
        QCOMPARE(w.Controller(1)->accessibleName(),
                 shown.output1 + ' ' +
                     (QLocale().language() == QLocale::French ? QStringLiteral("Contrôleur")
                                                              : QStringLiteral("Controller")));
        // The lists read in the language too; the site file keeps the stored words.
        QCOMPARE(w.Combo(ids::ControllerConfiguration)->currentText(), shown.configuration);
        QCOMPARE(w.Source(9)->currentText(), shown.none);
        // The product's name is the same in every language.
        QCOMPARE(w.dialog.windowHandle()->title(), "Kest Configuration Tool");
    }

    void unsavedQuestionWithQtsButtonsTranslated()
    {
        const Shown shown = Expected();
        Window w;
        QVERIFY(PickWithMouse(w.Source(2), 5));
        QString text;
        QStringList buttons;
        When([] { return ModalInFront<QMessageBox>(); },
             [&] {
                 auto* box = ModalInFront<QMessageBox>();
                 text = box->text();
                 for (auto which : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                     buttons << (box->button(which) ? box->button(which)->text() : QString());
                 ClickAt(box->button(QMessageBox::Cancel));
             });
        ClickAt(w.Button(ids::Ok));
        QTRY_VERIFY(!buttons.isEmpty());
        QCOMPARE(text, shown.question);
        QCOMPARE(buttons, (QStringList{shown.save, shown.discard, shown.cancel}));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.dialog.isVisible()); // Cancel kept the work
    }

    // The language changes what is read, never what is sent.
    void sendIsByteExact()
    {
        PtyPeer peer;
        Window w;
        w.ports->devices[1] = peer.Path();
        w.Send();
        QVERIFY(peer.WaitFor(22 * 23, 2s));
        QCOMPARE(peer.Received(), AllFrames());
    }

    void sendLineOfAFailedSendInTheLanguage()
    {
        Window w;
        w.ports->devices[1] = "/nonexistent/kest-port";
        MessageCatcher message;
        w.Send();
        QTRY_VERIFY(message.seen);
        const QLabel* line = w.dialog.findChild<QLabel*>("sendLine");
        QVERIFY(line);
        QCOMPARE(line->text(), Expected().notSent + message.text.section('\n', 0, 0));
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    LoadTranslations(application);
    WindowLanguagesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_languages.moc"
