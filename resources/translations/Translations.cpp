#include "Translations.h"

#include "Text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kest {

namespace {

// Debian's Qt has its catalogues in the system's folder; the Windows folder
// and installer ship them beside the program.
QString QtCatalogues()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

bool Install(QCoreApplication& application, const QLocale& locale, const QString& name,
             const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// English's forms of every part's count texts, from the way the code
// writes them ("%n frame(s)"): the same forms the core gives without
// catalogues, so that English has them in one place.
class EnglishCounts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char*, const char* english, const char*, int n) const override
    {
        if (n < 0 || !english)
            return {};
        const std::string forms = EnglishForms(english, n);
        return forms == english ? QString() : QString::fromStdString(forms);
    }
    bool isEmpty() const override { return false; }
};

// The core's texts through the same catalogues.
std::string CatalogueText(const char* context, const char* english, const char* disambiguation,
                          int n)
{
    return QCoreApplication::translate(context, english, disambiguation, n).toStdString();
}

} // namespace

void LoadTranslations(QCoreApplication& application)
{
    SetTextLookup(&CatalogueText);
    // English's plural forms ("1 frame", "2 frames") under every language,
    // asked last: for a language the tool has no catalogue for, and for
    // the texts a catalogue has not translated yet.
    QCoreApplication::installTranslator(new EnglishCounts(&application));
    // The system's locale lists the languages the user reads, best first
    // (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; on Windows the display
    // language). The tool's catalogue picks the first it has, English
    // included, so that "en:de" stays English; Qt's own follows that pick.
    auto* own = new QTranslator(&application);
    if (!own->load(QLocale(), QStringLiteral("kest"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    Install(application, QLocale(own->language()), QStringLiteral("qtbase"), QtCatalogues());
}

} // namespace kest
