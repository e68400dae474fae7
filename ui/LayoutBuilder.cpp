#include "LayoutBuilder.h"

#include "DialogUnits.h"
#include "FocusWheelComboBox.h"
#include "QtText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>

namespace kest {
namespace {

QWidget* Create(QWidget& dialog, const layout::Control& control, const DialogUnits& units)
{
    using layout::Kind;
    const QString text = ShownText(control.text);
    QRect geometry = units.ToPixels(control.x, control.y, control.width, control.height);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Kind::SerialControl:
        return nullptr;
    case Kind::GroupBox:
        widget = new QGroupBox(text, &dialog);
        break;
    case Kind::Label: {
        auto* label = new QLabel(text, &dialog);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        widget = label;
        break;
    }
    case Kind::Icon: {
        auto* icon = new QLabel(&dialog);
        icon->setPixmap(dialog.windowIcon().pixmap(geometry.size()));
        widget = icon;
        break;
    }
    case Kind::DropDownList: {
        auto* list = new FocusWheelComboBox(&dialog);
        list->setEditable(false);
        list->setInsertPolicy(QComboBox::NoInsert);
        // The layout's height includes the opened list; the closed box takes
        // its natural height.
        geometry.setHeight(list->sizeHint().height());
        widget = list;
        break;
    }
    case Kind::PushButton:
    case Kind::DefaultPushButton: {
        auto* button = new QPushButton(text, &dialog);
        button->setDefault(control.kind == Kind::DefaultPushButton);
        widget = button;
        break;
    }
    case Kind::ProgressBar: {
        auto* bar = new QProgressBar(&dialog);
        bar->setTextVisible(false);
        widget = bar;
        break;
    }
    }
    // Frames and labels lie above the lists they surround; like the dialogs
    // this layout was drawn for, they let the mouse through to what is below.
    if (control.kind == Kind::GroupBox || control.kind == Kind::Label)
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setGeometry(geometry);
    return widget;
}

// Room for a text longer than its box (another language, another font): a
// control first takes the free room beside it, up to its neighbour or the
// frame around it; what it still lacks opens a seam at its far edge across
// the whole layout, so that what lies beyond moves on by as much, what the
// seam crosses (frames, longer controls) stretches, and the window grows.
// Distances between controls never shrink, so nothing comes to overlap, and
// a layout whose texts fit keeps every pixel.
class Room {
public:
    Room(QWidget& dialog, const QList<QWidget*>& controls, int gap)
        : dialog_(dialog), controls_(controls), gap_(gap)
    {
    }

    // A column of controls (one above another, the same left and right
    // edges) `needed` pixels wide, growing to the right.
    void Widen(const QList<QWidget*>& column, int needed)
    {
        const QRect box = column.front()->geometry();
        if (needed <= box.width())
            return;
        int limit = dialog_.width();
        for (const QWidget* control : column)
            limit = std::min(limit, FreeRight(*control));
        const int width = std::max(box.width(), std::min(needed, limit - box.left()));
        OpenColumn(box.left() + width, needed - width);
        Span(column, box.left(), std::max(width, needed));
    }

    // A column of lists `needed` pixels wide: lists stand right-aligned in
    // their columns, so they take the room to their left first.
    void WidenLists(const QList<QWidget*>& column, int needed)
    {
        const QRect box = column.front()->geometry();
        if (needed <= box.width())
            return;
        int limit = 0;
        for (const QWidget* list : column)
            limit = std::max(limit, FreeLeft(*list));
        const int left = std::max(box.right() + 1 - needed, std::min(limit, box.left()));
        Span(column, left, box.right() + 1 - left);
        Widen(column, needed);
    }

    // A control `needed` pixels high, growing downwards.
    void Heighten(QWidget& control, int needed)
    {
        QRect box = control.geometry();
        if (needed <= box.height())
            return;
        box.setHeight(std::max(box.height(), std::min(needed, FreeBelow(control) - box.top())));
        control.setGeometry(box);
        OpenRow(box.bottom() + 1, needed - box.height());
        control.setGeometry(box.adjusted(0, 0, 0, std::max(0, needed - box.height())));
    }

private:
    static bool IsFrame(const QWidget* w) { return qobject_cast<const QGroupBox*>(w); }

    static void Span(const QList<QWidget*>& column, int left, int width)
    {
        for (QWidget* control : column)
            control->setGeometry(left, control->y(), width, control->height());
    }

    // The first pixel column right of `control` that a neighbour in its band,
    // the frame around it or the window's edge leaves it.
    int FreeRight(const QWidget& control) const
    {
        const QRect box = control.geometry();
        int limit = dialog_.width() - gap_;
        for (const QWidget* other : controls_) {
            const QRect o = other->geometry();
            if (other == &control || o.top() > box.bottom() || o.bottom() < box.top() ||
                box.contains(o))
                continue;
            if (IsFrame(other) && o.contains(box.topLeft()))
                limit = std::min(limit, o.right() - gap_);
            else if (o.left() > box.left())
                limit = std::min(limit, o.left() - gap_);
        }
        return limit;
    }

    int FreeLeft(const QWidget& control) const
    {
        const QRect box = control.geometry();
        int limit = gap_;
        for (const QWidget* other : controls_) {
            const QRect o = other->geometry();
            if (other == &control || o.top() > box.bottom() || o.bottom() < box.top() ||
                box.contains(o))
                continue;
            if (IsFrame(other) && o.contains(box.topRight()))
                limit = std::max(limit, o.left() + gap_);
            else if (o.right() < box.left())
                limit = std::max(limit, o.right() + 1 + gap_);
        }
        return limit;
    }

    int FreeBelow(const QWidget& control) const
    {
        const QRect box = control.geometry();
        int limit = dialog_.height() - gap_;
        for (const QWidget* other : controls_) {
            const QRect o = other->geometry();
            if (other == &control || o.left() > box.right() || o.right() < box.left() ||
                box.contains(o))
                continue;
            if (IsFrame(other) && o.contains(box.topLeft()))
                limit = std::min(limit, o.bottom() - gap_);
            else if (o.top() > box.top())
                limit = std::min(limit, o.top() - gap_);
        }
        return limit;
    }

    // `by` pixels more before pixel column `at`.
    void OpenColumn(int at, int by)
    {
        if (by <= 0)
            return;
        for (QWidget* control : controls_) {
            const QRect o = control->geometry();
            if (o.left() >= at)
                control->move(o.left() + by, o.top());
            else if (o.right() >= at)
                control->resize(o.width() + by, o.height());
        }
        dialog_.setFixedSize(dialog_.size() + QSize(by, 0));
    }

    void OpenRow(int at, int by)
    {
        if (by <= 0)
            return;
        for (QWidget* control : controls_) {
            const QRect o = control->geometry();
            if (o.top() >= at)
                control->move(o.left(), o.top() + by);
            else if (o.bottom() >= at)
                control->resize(o.width(), o.height() + by);
        }
        dialog_.setFixedSize(dialog_.size() + QSize(0, by));
    }

    QWidget& dialog_;
    const QList<QWidget*>& controls_;
    int gap_;
};

// The width a button needs for its text: the style's margins around it. The
// style's least width for a short text is no need of the text's.
int ButtonWidthFor(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    constexpr int Beyond = 1000; // past any least width
    return button.style()
               ->sizeFromContents(QStyle::CT_PushButton, &option, text + QSize(Beyond, 0), &button)
               .width() -
           Beyond;
}

// Each control whose text would not show whole gets the room it needs:
// widths first, the frames' titles after what they hold; then texts of
// several lines, as wide as their widest word and as high as their lines.
void FitTexts(QWidget& dialog, const QList<QWidget*>& controls, int gap)
{
    Room room(dialog, controls, gap);
    for (QWidget* widget : controls) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().isEmpty() && !label->text().contains('\n'))
                room.Widen({label}, label->fontMetrics().horizontalAdvance(label->text()) + 1);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            room.Widen({button}, ButtonWidthFor(*button));
        }
    }
    for (QWidget* widget : controls) {
        auto* frame = qobject_cast<QGroupBox*>(widget);
        if (frame && !frame->title().isEmpty())
            room.Widen({frame}, frame->minimumSizeHint().width());
    }
    for (QWidget* widget : controls) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label || !label->text().contains('\n'))
            continue;
        // A word wider than the text's lines would be cut, not wrapped.
        int widest = 0;
        for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(word) + 1);
        room.Widen({label}, widest);
        room.Heighten(*label, label->heightForWidth(label->width()));
    }
}

// A text's width as drawn, its last letter's overhang included, and as
// QComboBox::sizeHint measures it.
int TextWidth(const QFontMetrics& metrics, const QString& text)
{
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

// The width a closed list needs to show `text` whole, with its frame and arrow.
int ListWidthFor(const QComboBox& list, int textWidth)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = false;
    option.frame = true;
    const QSize contents(textWidth, list.fontMetrics().height());
    return list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, &list).width();
}

} // namespace

QString ShownText(std::string_view english)
{
    if (english.empty())
        return {};
    return QCoreApplication::translate(layout::TextContext, std::string(english).c_str());
}

void WidenListsToFit(const BuiltLayout& built)
{
    if (built.inOrder.isEmpty())
        return;
    // The lists of a column keep one width, that of the widest entry among them.
    QList<QList<QWidget*>> columns;
    QList<int> needs;
    QHash<QString, int> widths; // most lists share their entries ("None", "1", …)
    for (QWidget* widget : built.inOrder) {
        auto* list = qobject_cast<QComboBox*>(widget);
        if (!list)
            continue;
        int widest = 0;
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->itemText(i);
            auto width = widths.constFind(text);
            if (width == widths.cend())
                width = widths.insert(text, TextWidth(list->fontMetrics(), text));
            widest = std::max(widest, *width);
        }
        const auto column = std::find_if(columns.begin(), columns.end(), [list](const auto& c) {
            return c.front()->x() == list->x() && c.front()->width() == list->width();
        });
        const int needed = ListWidthFor(*list, widest);
        if (column == columns.end()) {
            columns.append({list});
            needs.append(needed);
        } else {
            column->append(list);
            int& need = needs[column - columns.begin()];
            need = std::max(need, needed);
        }
    }
    Room room(*built.inOrder.front()->parentWidget(), built.inOrder, built.gap);
    for (qsizetype i = 0; i < columns.size(); ++i)
        room.WidenLists(columns.at(i), needs.at(i));
}

BuiltLayout BuildLayout(QWidget& dialog, const layout::Dialog& form)
{
    const DialogUnits units(QFontMetrics(dialog.font()));
    BuiltLayout built;
    for (const layout::Control& control : form.controls) {
        QWidget* widget = Create(dialog, control, units);
        if (!widget)
            continue;
        if (control.id != -1) {
            widget->setObjectName(QStringLiteral("control%1").arg(control.id));
            built.byId.insert(control.id, widget);
        }
        built.inOrder.append(widget);
    }
    built.gap = units.X(2);
    dialog.setFixedSize(units.ToPixels(form.width, form.height));
    FitTexts(dialog, built.inOrder, built.gap);
    for (QWidget* widget : built.inOrder)
        widget->lower();
    dialog.setWindowTitle(ShownText(form.caption));
    return built;
}

} // namespace kest
