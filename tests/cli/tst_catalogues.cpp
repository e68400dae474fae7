// Every catalogue in the tree, as a translator leaves it: each entry
// translated, and each translation, in every plural form, with exactly the
// placeholders of its English text. A dropped %2 would show the reader a
// sentence without the port; an extra %3 would show "%3".

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString Folder = QStringLiteral(KEST_SOURCE_DIR "/resources/translations");
const QStringList Parts{"core", "serial", "cli", "window"};
const QStringList Languages{"en", "de", "fr", "es", "it"};

QSet<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9]|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found.insert(m.captured(0));
    return found;
}

QString Listed(const QSet<QString>& set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list.isEmpty() ? QStringLiteral("none") : list.join(' ');
}

struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one, or one per plural form
};

QList<Entry> Entries(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            if (!entry.source.isNull())
                entries << entry;
            entry = Entry{
                context, {}, xml.attributes().value("numerus") == QLatin1String("yes"), {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value("type").toString();
            if (!entry.numerus)
                entry.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            entry.translations << xml.readElementText();
        }
    }
    if (!entry.source.isNull())
        entries << entry;
    if (xml.hasError())
        error = xml.errorString();
    return entries;
}

// What is wrong with one catalogue: entries left untranslated, and
// translations whose placeholders differ from the English.
struct Faults {
    QString error;
    QStringList unfinished;
    QStringList wrong;
};

Faults Check(const QString& path)
{
    Faults faults;
    const QList<Entry> entries = Entries(path, faults.error);
    for (const Entry& entry : entries) {
        if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete"))
            continue; // never compiled
        const QString where = entry.context + QStringLiteral(" \"") + entry.source + '"';
        const bool empty = entry.translations.isEmpty() ||
                           std::any_of(entry.translations.cbegin(), entry.translations.cend(),
                                       [](const QString& t) { return t.isEmpty(); });
        if (entry.type == QLatin1String("unfinished") || empty) {
            faults.unfinished << where;
            continue;
        }
        if (entry.numerus && entry.translations.size() < 2)
            faults.wrong << where + QStringLiteral(": one form for a text with a count");
        const QSet<QString> wanted = Placeholders(entry.source);
        for (const QString& translation : entry.translations) {
            const QSet<QString> has = Placeholders(translation);
            if (has != wanted)
                faults.wrong << where + QStringLiteral(": \"%1\" has %2, the English %3")
                                            .arg(translation, Listed(has), Listed(wanted));
        }
    }
    return faults;
}

} // namespace

class Catalogues : public QObject {
    Q_OBJECT

private slots:
    // The loader and the build take a catalogue per part and language; none
    // is missing, and none lies there that neither would compile.
    void onePerPartAndLanguage()
    {
        QStringList expected;
        for (const QString& part : Parts) {
            for (const QString& language : Languages)
                expected << QStringLiteral("%1_%2.ts").arg(part, language);
        }
        expected.sort();
        QStringList present = QDir(Folder).entryList({QStringLiteral("*.ts")}, QDir::Files);
        present.sort();
        QCOMPARE(present, expected);
    }

    void everyEntryTranslatedWithItsPlaceholders_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : QDir(Folder).entryList({QStringLiteral("*.ts")}, QDir::Files))
            QTest::newRow(qPrintable(file)) << file;
    }

    void everyEntryTranslatedWithItsPlaceholders()
    {
        QFETCH(QString, file);
        const Faults faults = Check(Folder + '/' + file);
        QVERIFY2(faults.error.isEmpty(), qPrintable(faults.error));
        QVERIFY2(faults.wrong.isEmpty(), qPrintable(faults.wrong.join('\n')));
        QVERIFY2(faults.unfinished.isEmpty(),
                 qPrintable(QStringLiteral("not translated:\n") + faults.unfinished.join('\n')));
    }

    // The check itself, on a catalogue with each fault once.
    void catchesEachFault()
    {
        const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>kest-config</name>
    <message><source>Could not open %1: %2.</source><translation>%1 konnte nicht geöffnet werden.</translation></message>
    <message><source>Port: %1</source><translation>Anschluss: %1 %3</translation></message>
    <message numerus="yes"><source>%1 of %n target(s) succeeded.</source><translation><numerusform>%1 von %n Ziel erfolgreich.</numerusform><numerusform>%1 Ziele erfolgreich.</numerusform></translation></message>
    <message><source>sent</source><translation type="unfinished"></translation></message>
    <message><source>Bytes: %1</source><translation>Bytes: %1</translation></message>
    <message numerus="yes"><source>Total: %n</source><translation><numerusform>Summe: %n</numerusform></translation></message>
</context>
</TS>
)";
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(ts);
        file.close();
        const Faults faults = Check(file.fileName());
        QVERIFY2(faults.error.isEmpty(), qPrintable(faults.error));
        QCOMPARE(faults.unfinished, QStringList{"kest-config \"sent\""});
        QCOMPARE(faults.wrong,
                 (QStringList{
                     "kest-config \"Could not open %1: %2.\": \"%1 konnte nicht geöffnet "
                     "werden.\" has %1, the English %1 %2",
                     "kest-config \"Port: %1\": \"Anschluss: %1 %3\" has %1 %3, the English %1",
                     "kest-config \"%1 of %n target(s) succeeded.\": \"%1 Ziele erfolgreich.\" "
                     "has %1, the English %1 %n",
                     "kest-config \"Total: %n\": one form for a text with a count",
                 }));
    }
};

QTEST_GUILESS_MAIN(Catalogues)
#include "tst_catalogues.moc"
