#include "AccessibleControls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>

#include <memory>

namespace kest {
namespace {

// A list named by its purpose, with its selected entry as its value. Qt's own
// interface names a combo box by its current text and lets a label's
// relation override that, so the purpose or the value is always lost.
// Screen readers read a closed list's value as its text, so the entry is
// offered through the (read-only) text interface too.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox)
    {
        // A new value is new text: that is what screen readers announce.
        auto shown = std::make_shared<QString>(list->currentText());
        QObject::connect(list, &QComboBox::currentTextChanged, list,
                         [list, shown](const QString& text) {
                             QAccessibleTextUpdateEvent event(list, 0, *shown, text);
                             *shown = text;
                             QAccessible::updateAccessibility(&event);
                         });
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface: the selected entry, never edited.
    QString text(int start, int end) const override { return Value().mid(start, end - start); }
    int characterCount() const override { return int(Value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName();
        case QAccessible::Value:
            return Value();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        // The name already says what the label says.
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([](const auto& r) { return r.second & QAccessible::Label; });
        return all;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = List()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (List()->view()->isVisible())
            List()->hidePopup();
        else
            List()->showPopup();
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
    QString Value() const { return List()->currentText(); }
};

// The window's controls in reading order; the untitled frames, which only
// draw lines, are left out.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, const AccessibleWindow& order)
        : QAccessibleWidget(window, QAccessible::Dialog), order_(order)
    {
    }

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> shown;
        for (QWidget* w : order_.ReadingOrder()) {
            const auto* frame = qobject_cast<const QGroupBox*>(w);
            if (!w->isHidden() && !(frame && frame->title().isEmpty()))
                shown << w;
        }
        return shown;
    }

    const AccessibleWindow& order_;
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* window = dynamic_cast<AccessibleWindow*>(widget))
        return new WindowAccessible(widget, *window);
    auto* list = qobject_cast<QComboBox*>(widget);
    if (list && dynamic_cast<AccessibleWindow*>(list->window()))
        return new ListAccessible(list);
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(Factory); // Qt ignores a factory it already has
}

} // namespace kest
