#include "Counted.h"

#include <QCoreApplication>
#include <QTranslator>

namespace kest::cli {
namespace {

constexpr const char* Context = "kest-config";

class EnglishPlurals : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int n) const override
    {
        (void)disambiguation;
        if (n < 0 || qstrcmp(context, Context) != 0)
            return {};
        QString text = QString::fromUtf8(sourceText);
        return text.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
    }
    [[nodiscard]] bool isEmpty() const override { return false; }
};

} // namespace

QString Counted(const char* sentence, int n)
{
    return QCoreApplication::translate(Context, sentence, nullptr, n);
}

void InstallEnglishPlurals()
{
    static EnglishPlurals english;
    QCoreApplication::installTranslator(&english);
}

} // namespace kest::cli
