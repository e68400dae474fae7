#include "LayoutBuilder.h"

#include "DialogUnits.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace kest {
namespace {

QWidget* Create(QWidget& dialog, const layout::Control& control, const DialogUnits& units)
{
    using layout::Kind;
    const QString text = ToQString(control.text);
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
        auto* list = new QComboBox(&dialog);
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

} // namespace

QString ToQString(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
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
    WidenLabelsToFit(built.inOrder, units.X(form.width), units.X(2));
    for (QWidget* widget : built.inOrder)
        widget->lower();
    dialog.setWindowTitle(ToQString(form.caption));
    dialog.setFixedSize(units.ToPixels(form.width, form.height));
    return built;
}

} // namespace kest
