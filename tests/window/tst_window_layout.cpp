// The window in every language the tool has, and in a pseudo-language made
// here from the catalogues' English texts (accented, 40 % longer), which
// catches a text the four languages happen to leave short: each text shows
// whole in its control as the style measures it, no two controls overlap,
// and the window fits the screen CTest gives it (a 1366 × 768 laptop at
// 125 %) as the English one does, scrolling at most up and down.

#include "CAboutDlg.h"
#include "DialogLayout.h"
#include "DialogUnits.h"
#include "LayoutBuilder.h"
#include "SerialServerDialog.h"
#include "SiteDetailsDialog.h"
#include "Translations.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

using namespace kest;

namespace {

// English made longer and accented, its placeholders kept: "Send
// Confiuration to Kest" becomes "[Ŝéñð Çöñƒîûŕåţîöñ ţö Ķéšţ ~~~~ ~~]".
QString Pseudo(const QString& english)
{
    static const QString from = QStringLiteral("abcdefghijklnoprstuwyzACDEGHIJKLNOPRSTUWYZ");
    static const QString to = QStringLiteral("åƀçðéƒĝĥîĵķļñöþŕšţûŵýžÅÇÐÉĜĤÎĴĶĻÑÖÞŔŜŢÛŴÝŽ");
    QString shown;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QChar c = english.at(i);
        if (c == '%') { // %1, %L1, %n: as the code fills them in
            qsizetype end = i + 1;
            if (end < english.size() && english.at(end) == 'L')
                ++end;
            if (end < english.size() && english.at(end) == 'n')
                ++end;
            while (end < english.size() && english.at(end).isDigit())
                ++end;
            shown += english.mid(i, end - i);
            i = end - 1;
            continue;
        }
        const qsizetype at = from.indexOf(c);
        shown += at < 0 ? c : to.at(at);
    }
    // The padding in words, as a language's longer words would wrap.
    QString padding;
    for (int left = std::max(1, int(std::ceil(english.size() * 0.4)) - 3); left > 0; left -= 5)
        padding += (padding.isEmpty() ? "" : " ") + QString(std::min(left, 4), '~');
    return '[' + shown + ' ' + padding + ']';
}

struct Message {
    QString source, comment;
    bool numerus = false;
};

// Every text of the tool's catalogues, by context, as the code writes it.
std::map<QString, std::map<std::tuple<QString, QString>, Message>>
EnglishTexts(const QString& folder, QString& error)
{
    std::map<QString, std::map<std::tuple<QString, QString>, Message>> texts;
    for (const QFileInfo& catalogue : QDir(folder).entryInfoList({"*.ts"}, QDir::Files)) {
        QFile file(catalogue.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            error = "cannot read " + file.fileName();
            return {};
        }
        QXmlStreamReader xml(&file);
        QString context;
        Message message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message")
                message = {{}, {}, xml.attributes().value("numerus") == u"yes"};
            else if (xml.name() == u"source")
                message.source = xml.readElementText();
            else if (xml.name() == u"comment")
                message.comment = xml.readElementText();
            else if (xml.name() == u"translation")
                texts[context][{message.source, message.comment}] = message;
        }
        if (xml.hasError()) {
            error = file.fileName() + ": " + xml.errorString();
            return {};
        }
    }
    return texts;
}

// The pseudo-language's catalogue, written as a translator's .ts and
// compiled by Qt's own lrelease; an empty text when it was made.
QString MakePseudoCatalogue(const QString& folder, const QString& qm)
{
    QString error;
    const auto texts = EnglishTexts(QStringLiteral(KEST_CATALOGUES), error);
    if (!error.isEmpty())
        return error;
    if (texts.empty())
        return "no texts in " KEST_CATALOGUES;
    const QString ts = QDir(folder).filePath("kest_pseudo.ts");
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return "cannot write " + ts;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD("<!DOCTYPE TS>");
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", "en"); // two forms of a count
    for (const auto& [context, messages] : texts) {
        xml.writeStartElement("context");
        xml.writeTextElement("name", context);
        for (const auto& [key, message] : messages) {
            xml.writeStartElement("message");
            if (message.numerus)
                xml.writeAttribute("numerus", "yes");
            xml.writeTextElement("source", message.source);
            if (!message.comment.isEmpty())
                xml.writeTextElement("comment", message.comment);
            if (message.numerus) {
                xml.writeStartElement("translation");
                for (int form = 0; form < 2; ++form)
                    xml.writeTextElement("numerusform", Pseudo(message.source));
                xml.writeEndElement();
            } else {
                xml.writeTextElement("translation", Pseudo(message.source));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    file.close();
    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QStringLiteral(KEST_LRELEASE), {"-silent", ts, "-qm", qm});
    if (!lrelease.waitForFinished(60000) || lrelease.exitStatus() != QProcess::NormalExit ||
        lrelease.exitCode() != 0)
        return "lrelease failed: " + QString::fromLocal8Bit(lrelease.readAll());
    return {};
}

// The window's layout: the controls the layout built, beside each other in
// the window or in the scroll area that holds them on a small screen.
QList<QWidget*> LaidOut(const QWidget& control)
{
    QList<QWidget*> controls;
    for (QWidget* child :
         control.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The send line takes the bar's place once a send is over.
        if (!child->isWindow() && !qobject_cast<QMenuBar*>(child) &&
            !qobject_cast<QScrollArea*>(child) && child->objectName() != "sendLine")
            controls << child;
    }
    return controls;
}

QString Name(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return "label \"" + label->text() + '"';
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return "button \"" + button->text() + '"';
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return "frame \"" + frame->title() + '"';
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return "list " + list->objectName() + " \"" + list->currentText() + '"';
    return control->metaObject()->className() + (' ' + control->objectName());
}

QString Size(const QSize& size)
{
    return QString("%1×%2").arg(size.width()).arg(size.height());
}

QStyleOptionGroupBox FrameOption(const QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!frame.title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    return option;
}

// Each text that would not show whole in its control, measured as the
// control's style draws it.
// Texts of the window that no catalogue reached: in the pseudo-language
// every text a person reads is bracketed, but for the names that stay as
// they are in every language (the models, the ports, the numbers).
QStringList Untranslated(const QList<QWidget*>& controls, const QMenuBar& bar)
{
    static const QRegularExpression kept(QStringLiteral("^(Kest-[48]|COM[0-9]+|[0-9]+|)$"));
    QStringList texts;
    for (const QWidget* control : controls) {
        if (const auto* label = qobject_cast<const QLabel*>(control))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            texts << button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            texts << frame->title();
        else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
    }
    for (const QAction* menu : bar.actions()) {
        texts << menu->text();
        if (menu->menu()) {
            for (const QAction* item : menu->menu()->actions()) {
                if (!item->isSeparator())
                    texts << item->text();
            }
        }
    }
    QStringList bare;
    for (const QString& text : texts) {
        if (!text.contains('[') && !kept.match(text).hasMatch())
            bare << text;
    }
    return bare;
}

QStringList CutTexts(const QList<QWidget*>& controls)
{
    QStringList cut;
    for (const QWidget* control : controls) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->text().isEmpty())
                continue; // the About box's icon
            const QRect room = label->contentsRect();
            int flags = int(label->alignment());
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            if (label->buddy()) // "&" marks the access key
                flags |= Qt::TextShowMnemonic;
            const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
            // A line more than the label has room for is a line cut off.
            if (!room.contains(text) || label->heightForWidth(label->width()) > label->height())
                cut << QString("%1 takes %2 in %3")
                           .arg(Name(label), Size(text.size()), Size(room.size()));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            const QSize needed = button->sizeHint();
            if (needed.width() > button->width() || needed.height() > button->height())
                cut << QString("%1 needs %2 in %3")
                           .arg(Name(button), Size(needed), Size(button->size()));
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            const QStyleOptionGroupBox option = FrameOption(*frame);
            const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, frame);
            if (frame->minimumSizeHint().width() > frame->width() || !frame->rect().contains(title))
                cut << QString("%1 needs %2 in %3")
                           .arg(Name(frame), Size(frame->minimumSizeHint()), Size(frame->size()));
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            option.frame = true;
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i) {
                const QString entry = list->itemText(i);
                const int width = list->fontMetrics().horizontalAdvance(entry);
                // As QComboBox::sizeHint measures an entry.
                const QSize needed = list->style()->sizeFromContents(
                    QStyle::CT_ComboBox, &option,
                    QSize(list->fontMetrics().boundingRect(entry).width(),
                          list->fontMetrics().height()),
                    list);
                if (width > field.width() || needed.width() > list->width())
                    cut << QString("list %1 entry \"%2\" needs %3 px in %4")
                               .arg(list->objectName(), entry)
                               .arg(needed.width())
                               .arg(list->width());
            }
        }
    }
    return cut;
}

// Controls that lie on each other: a frame holds a control whole, below its
// title, or lies clear of it; any other two lie clear of each other; and
// all within the window.
QStringList Overlaps(const QList<QWidget*>& controls)
{
    QStringList overlaps;
    const auto title = [](const QGroupBox* frame) {
        const QStyleOptionGroupBox option = FrameOption(*frame);
        return frame->style()
            ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
            .translated(frame->pos());
    };
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls.at(i);
        if (!a->parentWidget()->rect().contains(a->geometry()))
            overlaps << Name(a) + " lies beyond the window";
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* b = controls.at(j);
            const QRect ra = a->geometry();
            const QRect rb = b->geometry();
            if (!ra.intersects(rb))
                continue;
            const auto* fa = qobject_cast<const QGroupBox*>(a);
            const auto* fb = qobject_cast<const QGroupBox*>(b);
            const bool held =
                (fa && ra.contains(rb) && !(fa->title().size() && title(fa).intersects(rb))) ||
                (fb && rb.contains(ra) && !(fb->title().size() && title(fb).intersects(ra)));
            if (!held)
                overlaps << Name(a) + " overlaps " + Name(b);
        }
    }
    return overlaps;
}

// A catalogue installed for as long as it lives.
class Language {
public:
    explicit Language(const QString& file)
    {
        if (file.isEmpty())
            return;
        loaded_ = translator_.load(file) && QCoreApplication::installTranslator(&translator_);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator_); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    [[nodiscard]] bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = true;
};

// The width of the window's layout, below its menu bar.
int LayoutWidth(const Window& w)
{
    return w.Button(ids::Ok)->parentWidget()->width();
}

// A small layout of its own: a frame holding a label and two lists in a
// row, a note of several lines beside it, a button below.
constexpr std::array<layout::Control, 6> GrowthControls = {{
    {-1, layout::Kind::GroupBox, "", 5, 5, 110, 24},
    {1, layout::Kind::Label, "Row:", 10, 14, 20, 8},
    {2, layout::Kind::DropDownList, "", 35, 12, 35, 30},
    {3, layout::Kind::DropDownList, "", 75, 12, 35, 30},
    {4, layout::Kind::Label, "A note\n\nof lines.", 120, 5, 60, 32},
    {5, layout::Kind::PushButton, "Close", 130, 42, 50, 16},
}};
constexpr layout::Dialog GrowthDialog{"", 185, 64, GrowthControls};

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        pseudo_ = folder_.filePath("kest_pseudo.qm");
        const QString error = MakePseudoCatalogue(folder_.path(), pseudo_);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("English") << "";
        for (const char* language : {"de", "fr", "es", "it"})
            QTest::newRow(language) << QString(":/i18n/kest_%1.qm").arg(language);
        QTest::newRow("pseudo") << "pseudo";
    }

    void everyTextShowsWhole()
    {
        QFETCH(QString, catalogue);
        const bool pseudo = catalogue == "pseudo";
        int englishWidth = 0;
        if (pseudo) {
            Window english;
            englishWidth = LayoutWidth(english);
        }
        Language language(pseudo ? pseudo_ : catalogue);
        QVERIFY(language.Loaded());
        Window w;
        if (!catalogue.isEmpty())
            QVERIFY2(w.Button(ids::Send)->text() != "Send Confiuration to Kest",
                     "the window is not in the language");
        const QList<QWidget*> controls = LaidOut(*w.Button(ids::Ok));
        QVERIFY(controls.size() >= 66 - 1); // the layout's, the serial control aside
        const QStringList cut = CutTexts(controls);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        const QStringList overlaps = Overlaps(controls);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join('\n')));
        // A column's lists keep one edge and one width.
        for (const auto& column : {std::span<const int>(ids::SourceLists),
                                   std::span<const int>(ids::OutputControllerLists),
                                   std::span<const int>(ids::OutputZoneLists)}) {
            const QRect first = w.Combo(column.front())->geometry();
            for (int id : column) {
                const QRect box = w.Combo(id)->geometry();
                QVERIFY2(box.left() == first.left() && box.width() == first.width(),
                         qPrintable(w.Combo(id)->objectName()));
            }
        }
        const QMenuBar* bar = w.dialog.findChild<QMenuBar*>();
        QVERIFY(bar);
        if (catalogue.isEmpty()) { // English: the rectangles as the layout gives them
            const QWidget* laidOut = w.Button(ids::Ok)->parentWidget();
            const QSize specified =
                DialogUnits(QFontMetrics(w.dialog.font()))
                    .ToPixels(layout::MainDialog.width, layout::MainDialog.height);
            QCOMPARE(laidOut->size(),
                     specified + QSize(0, laidOut == &w.dialog ? bar->height() : 0));
        }
        if (pseudo) { // the longer texts made room, which the test sees
            QVERIFY2(LayoutWidth(w) > englishWidth,
                     qPrintable(QString("%1 px as in English").arg(englishWidth)));
            const QStringList bare = Untranslated(controls, *bar);
            QVERIFY2(bare.isEmpty(), qPrintable("not through a catalogue: " + bare.join(" | ")));
        }

        // Every menu of the bar shows its title, none in its overflow.
        for (QAction* menu : bar->actions()) {
            const QRect place = bar->actionGeometry(menu);
            QVERIFY2(!place.isEmpty() && bar->rect().contains(place) &&
                         place.width() >=
                             bar->fontMetrics().size(Qt::TextShowMnemonic, menu->text()).width(),
                     qPrintable(menu->text()));
        }

        // The screen holds the window; where it is too low for it, the
        // window scrolls up and down only, as in English.
        const QRect area = w.dialog.screen()->availableGeometry();
        QVERIFY2(area.contains(w.dialog.frameGeometry()),
                 qPrintable(QString("frame %1 on a work area of %2")
                                .arg(Size(w.dialog.frameGeometry().size()), Size(area.size()))));
        if (const auto* scroll = w.dialog.findChild<QScrollArea*>()) {
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        }

        CAboutDlg about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QList<QWidget*> aboutControls = LaidOut(*about.findChild<QPushButton*>());
        QCOMPARE(aboutControls.size(), 3);
        const QStringList aboutCut = CutTexts(aboutControls) + Overlaps(aboutControls);
        QVERIFY2(aboutCut.isEmpty(), qPrintable(aboutCut.join('\n')));
    }

    // The dialogs laid out by Qt's layouts hold their texts too.
    void dialogsHoldTheirTexts_data() { everyTextShowsWhole_data(); }

    void dialogsHoldTheirTexts()
    {
        QFETCH(QString, catalogue);
        Language language(catalogue == "pseudo" ? pseudo_ : catalogue);
        QVERIFY(language.Loaded());
        SiteDetailsDialog details(nullptr, Site{});
        SerialServerDialog server(nullptr, QStringLiteral("rfc2217://127.0.0.1:4001"));
        for (QDialog* dialog : std::initializer_list<QDialog*>{&details, &server}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QList<QWidget*> shown;
            for (QWidget* widget : dialog->findChildren<QWidget*>()) {
                if (widget->isVisible())
                    shown << widget;
            }
            const QStringList cut = CutTexts(shown);
            QVERIFY2(cut.isEmpty(),
                     qPrintable(dialog->metaObject()->className() + ('\n' + cut.join('\n'))));
        }
    }

    // The rule itself, on a layout of its own: a longer text or entry takes
    // the free room beside it, then moves what lies beyond by what it still
    // lacks, stretching what the seam crosses, and the window grows by as
    // much; what lies before it stays.
    void aLongerTextMovesWhatLiesBeyond_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("label") << 1 << "A label far longer than its row";
        QTest::newRow("entry") << 2 << "An entry far longer than its list";
        QTest::newRow("button") << 5 << "A button text longer than the window";
        QTest::newRow("note") << 4 << "A note\n\nof lines, and of lines, and of lines, and more.";
    }

    void aLongerTextMovesWhatLiesBeyond()
    {
        QFETCH(int, control);
        QFETCH(QString, text);
        const auto fill = [](const BuiltLayout& built) {
            for (int list : {2, 3})
                qobject_cast<QComboBox*>(built.byId.value(list))->addItems({"None", "12"});
        };
        QWidget english;
        const BuiltLayout before = BuildLayout(english, GrowthDialog);
        fill(before);
        WidenListsToFit(before);

        // The same layout with the longer text, as a catalogue gives it.
        QWidget longer;
        BuiltLayout after;
        if (control == 2) {
            after = BuildLayout(longer, GrowthDialog);
            fill(after);
            qobject_cast<QComboBox*>(after.byId.value(2))->addItem(text);
        } else {
            QTranslator translator;
            QVERIFY(Catalogue(translator, TextOf(control), text));
            QCoreApplication::installTranslator(&translator);
            after = BuildLayout(longer, GrowthDialog);
            QCoreApplication::removeTranslator(&translator);
            fill(after);
        }
        WidenListsToFit(after);
        longer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&longer));

        const QStringList cut = CutTexts(after.inOrder) + Overlaps(after.inOrder);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        const QRect was = before.byId.value(control)->geometry();
        QCOMPARE(after.byId.value(control)->y(), was.y());
        const QSize growth = longer.size() - english.size();
        if (control == 4) {
            QVERIFY2(growth.height() > 0 && growth.width() == 0, qPrintable(Size(growth)));
        } else {
            QVERIFY2(growth.width() > 0 && growth.height() == 0, qPrintable(Size(growth)));
        }
        for (int id = 1; id <= 5; ++id) {
            if (id == control)
                continue;
            const QRect a = before.byId.value(id)->geometry();
            const QRect b = after.byId.value(id)->geometry();
            const QString which = QString::number(id);
            if (control == 4 ? a.top() > was.bottom() : a.left() > was.right())
                QVERIFY2(b == a.translated(growth.width(), growth.height()), qPrintable(which));
            else if (control == 4 ? a.bottom() < was.top() : a.right() < was.left())
                QVERIFY2(b == a, qPrintable(which));
        }
        // The frame the seam crosses stretches with it.
        const QRect frame = before.inOrder.front()->geometry();
        if (control == 1 || control == 2)
            QCOMPARE(after.inOrder.front()->geometry(), frame.adjusted(0, 0, growth.width(), 0));
    }

private:
    static QString TextOf(int id)
    {
        for (const layout::Control& c : GrowthControls) {
            if (c.id == id)
                return QString::fromUtf8(c.text.data(), qsizetype(c.text.size()));
        }
        return {};
    }

    // A catalogue that shows `english` of the layout as `shown`.
    bool Catalogue(QTranslator& translator, const QString& english, const QString& shown)
    {
        const QString ts = folder_.filePath("growth.ts");
        const QString qm = folder_.filePath("growth.qm");
        QFile file(ts);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QXmlStreamWriter xml(&file);
        xml.writeStartDocument();
        xml.writeDTD("<!DOCTYPE TS>");
        xml.writeStartElement("TS");
        xml.writeAttribute("version", "2.1");
        xml.writeStartElement("context");
        xml.writeTextElement("name", layout::TextContext);
        xml.writeStartElement("message");
        xml.writeTextElement("source", english);
        xml.writeTextElement("translation", shown);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        file.close();
        return QProcess::execute(QStringLiteral(KEST_LRELEASE), {"-silent", ts, "-qm", qm}) == 0 &&
               translator.load(qm);
    }

    QTemporaryDir folder_;
    QString pseudo_;
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    LoadTranslations(application); // English, as the test's registration asks
    WindowLayoutTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_layout.moc"
