// Texts for people: placeholders filled where the language puts them, counts
// in the language's forms, English where no catalogue is installed.

#include "Text.h"
#include "Utf8Text.h"

#include <QTest>

#include <cstring>

using kest::Tr;

namespace {

// A catalogue of one sentence, as a translator would write it: the
// placeholders in another order, and a plural of its own.
std::string German(const char*, const char* english, const char*, int n)
{
    if (std::strcmp(english, "%1, line %2: %3") == 0)
        return "Zeile %2 von %1: %3";
    if (std::strcmp(english, "%n frame(s)") == 0)
        return n == 1 ? "%n Datenpaket" : "%n Datenpakete";
    return english;
}

} // namespace

class TextTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { kest::SetTextLookup(nullptr); }

    void englishWithoutACatalogue_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << QString::fromStdString(
                                         Tr("T", "%1, line %2: %3").Arg("a.kest").Arg(4).Arg("x"))
                                  << "a.kest, line 4: x";
        QTest::newRow("an argument with a placeholder stays")
            << QString::fromStdString(Tr("T", "%1 and %2").Arg("%2").Arg("b")) << "%2 and b";
        QTest::newRow("a placeholder without argument stays")
            << QString::fromStdString(Tr("T", "%1 of %2").Arg(1)) << "1 of %2";
        QTest::newRow("one") << QString::fromStdString(Tr("T", "%n frame(s)", nullptr, 1))
                             << "1 frame";
        QTest::newRow("none") << QString::fromStdString(Tr("T", "%n frame(s)", nullptr, 0))
                              << "0 frames";
        QTest::newRow("many, with an argument")
            << QString::fromStdString(Tr("T", "%n frame(s), %1 bad", nullptr, 22).Arg(3))
            << "22 frames, 3 bad";
        QTest::newRow("one, a word's two forms")
            << QString::fromStdString(Tr("T", "%n key(s) (was|were) ignored", nullptr, 1))
            << "1 key was ignored";
        QTest::newRow("many, a word's two forms")
            << QString::fromStdString(Tr("T", "%n key(s) (was|were) ignored", nullptr, 3))
            << "3 keys were ignored";
        QTest::newRow("no count: (was|were) is text")
            << QString::fromStdString(Tr("T", "(was|were) (x)").Str()) << "(was|were) (x)";
        QTest::newRow("a count: brackets without a bar are text")
            << QString::fromStdString(Tr("T", "%n (x) (a|b", nullptr, 2)) << "2 (x) (a|b";
        QTest::newRow("no count: (s) is text")
            << QString::fromStdString(Tr("T", "name(s)").Str()) << "name(s)";
    }

    void englishWithoutACatalogue()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // The window's lists hold wide texts; a port's name goes into a Text and
    // back unchanged, whatever its characters.
    void wideTextsThroughATextAndBack()
    {
        const std::wstring name = L"/dev/ttyUSB0 \u00fc\u20ac\U0001D11E";
        QCOMPARE(kest::Utf8Wide(Tr("T", "%1 did not open").Arg(kest::WideUtf8(name)).Str()),
                 name + L" did not open");
        QCOMPARE(kest::WideUtf8(name),
                 std::string("/dev/ttyUSB0 \xC3\xBC\xE2\x82\xAC\xF0\x9D\x84\x9E"));
        QCOMPARE(kest::Utf8Wide("a\xFF"
                                "b"),
                 std::wstring(L"a\uFFFDb"));
    }

    void aCatalogueOrdersAndCounts()
    {
        kest::SetTextLookup(&German);
        QCOMPARE(std::string(Tr("T", "%1, line %2: %3").Arg("a.kest").Arg(4).Arg("x")),
                 "Zeile 4 von a.kest: x");
        QCOMPARE(Tr("T", "%n frame(s)", nullptr, 1).Str(), "1 Datenpaket");
        QCOMPARE(Tr("T", "%n frame(s)", nullptr, 5).Str(), "5 Datenpakete");
        QCOMPARE(Tr("T", "Not in the catalogue.").Str(), "Not in the catalogue.");
    }
};

QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
