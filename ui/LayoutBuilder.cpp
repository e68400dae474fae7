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
#include <QStyle>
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

// A label whose one line of text would wrap or be cut off grows to the right,
// up to its neighbour there (or the frame around it), never over it.
void WidenLabelsToFit(const QList<QWidget*>& controls, int width, int gap)
{
    for (QWidget* widget : controls) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label || label->text().contains('\n'))
            continue;
        QRect box = label->geometry();
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
        if (needed <= box.width())
            continue;
        int limit = width - gap;
        for (QWidget* other : controls) {
            const QRect o = other->geometry();
            if (other == label || o.top() > box.bottom() || o.bottom() < box.top())
                continue;
            if (qobject_cast<QGroupBox*>(other) && o.contains(box.topLeft()))
                limit = std::min(limit, o.right() - gap);
            else if (o.left() > box.left())
                limit = std::min(limit, o.left() - gap);
        }
        box.setWidth(std::max(box.width(), std::min(needed, limit - box.left())));
        label->setGeometry(box);
    }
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
    const int gap = built.gap;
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
                width = widths.insert(text, list->fontMetrics().horizontalAdvance(text));
            widest = std::max(widest, *width);
        }
        QRect box = list->geometry();
        const int needed = ListWidthFor(*list, widest);
        if (needed <= box.width())
            continue;
        // Lists stand right-aligned in their columns, so they grow to the left:
        // up to the neighbour there, or the frame around them.
        int limit = gap;
        for (QWidget* other : built.inOrder) {
            const QRect o = other->geometry();
            if (other == list || o.top() > box.bottom() || o.bottom() < box.top())
                continue;
            if (qobject_cast<QGroupBox*>(other) && o.contains(box.topRight()))
                limit = std::max(limit, o.left() + gap);
            else if (o.right() < box.left())
                limit = std::max(limit, o.right() + 1 + gap);
        }
        box.setLeft(std::max(box.right() + 1 - needed, std::min(limit, box.left())));
        list->setGeometry(box);
    }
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
    WidenLabelsToFit(built.inOrder, units.X(form.width), built.gap);
    for (QWidget* widget : built.inOrder)
        widget->lower();
    dialog.setWindowTitle(ShownText(form.caption));
    dialog.setFixedSize(units.ToPixels(form.width, form.height));
    return built;
}

} // namespace kest
