#include "AccessibleControls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kest {
namespace {

bool IsTitledFrame(const QWidget* widget)
{
    const auto* frame = qobject_cast<const QGroupBox*>(widget);
    return frame && !frame->title().isEmpty();
}

// Frames without a title only draw lines: nothing to read.
bool IsLineOnly(const QWidget* widget)
{
    const auto* frame = qobject_cast<const QGroupBox*>(widget);
    return frame && frame->title().isEmpty();
}

// The titled frame a control lies in, or the window. The controls are all
// children of one widget, the window or a scroll area's content (their
// stacking depends on it); the frames hold them only in what screen readers
// are told.
QWidget* Container(const AccessibleWindow& window, QWidget* widget)
{
    QWidget* container = widget->window();
    long long smallest = -1;
    for (QWidget* frame : window.ReadingOrder()) {
        const QRect r = frame->geometry();
        const long long area = static_cast<long long>(r.width()) * r.height();
        if (frame != widget && IsTitledFrame(frame) && r.contains(widget->geometry()) &&
            (smallest < 0 || area < smallest)) {
            container = frame;
            smallest = area;
        }
    }
    return container;
}

// What a container holds, in reading order; a frame reads where its first
// control does.
QList<QWidget*> Contents(const AccessibleWindow& window, QWidget* container)
{
    const QList<QWidget*> order = window.ReadingOrder();
    const std::function<qsizetype(QWidget*)> position = [&](QWidget* w) {
        if (IsTitledFrame(w)) {
            const QList<QWidget*> inner = Contents(window, w);
            if (!inner.isEmpty())
                return position(inner.first());
        }
        return order.indexOf(w);
    };
    QList<QWidget*> contents;
    for (QWidget* w : order) {
        if (w != container && !w->isHidden() && !IsLineOnly(w) && Container(window, w) == container)
            contents << w;
    }
    std::stable_sort(contents.begin(), contents.end(),
                     [&](QWidget* a, QWidget* b) { return position(a) < position(b); });
    return contents;
}

QAccessibleInterface* ContainerInterface(QWidget* widget)
{
    const auto* window = dynamic_cast<const AccessibleWindow*>(widget->window());
    return QAccessible::queryAccessibleInterface(window ? Container(*window, widget)
                                                        : widget->parentWidget());
}

// One entry of a list, as its child: where a closed list's new value is
// announced. Screen readers announce a closed list's new entry from the list's
// selection, which Qt offers on the bus only from 6.5 on; the entry taking
// the focus is announced by any of them.
class EntryAccessible : public QAccessibleInterface {
public:
    EntryAccessible(QComboBox* list, int index) : list_(list), index_(index) {}

    bool isValid() const override { return list_ && index_ < list_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? list_->itemText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return list_ ? QRect(list_->mapToGlobal(QPoint(0, 0)), list_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const bool current = list_->currentIndex() == index_;
        s.focusable = s.selectable = true;
        s.selected = current;
        s.focused = current && list_->hasFocus() && !list_->view()->isVisible();
        s.disabled = !list_->isEnabled();
        return s;
    }

private:
    QPointer<QComboBox> list_;
    int index_;
};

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
        // A user's change of a closed list (arrow keys, wheel) moves the
        // focus onto the new entry; the program's own picks are made with
        // the list's signals blocked and raise nothing.
        QObject::connect(list, &QComboBox::currentIndexChanged, list, [list](int index) {
            if (index < 0 || !list->hasFocus() || list->view()->isVisible())
                return;
            auto* self = static_cast<ListAccessible*>(QAccessible::queryAccessibleInterface(list));
            if (QAccessibleInterface* entry = self->child(index)) {
                QAccessibleEvent event(entry, QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
        });
    }

    ~ListAccessible() override
    {
        for (const QAccessible::Id id : entries_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return List()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= List()->count())
            return nullptr;
        while (int(entries_.size()) <= index) {
            entries_.push_back(QAccessible::registerAccessibleInterface(
                new EntryAccessible(List(), int(entries_.size()))));
        }
        return QAccessible::accessibleInterface(entries_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (QAccessible::accessibleInterface(entries_[i]) == child)
                return int(i);
        }
        return -1;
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

    QAccessibleInterface* parent() const override { return ContainerInterface(widget()); }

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
    // What the list shows: with nothing picked, its placeholder.
    QString Value() const
    {
        return List()->currentIndex() < 0 ? List()->placeholderText() : List()->currentText();
    }

    mutable std::vector<QAccessible::Id> entries_; // registered as they are asked for
};

// The window, or a titled frame: what it holds, in reading order.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* container, const AccessibleWindow& window, QAccessible::Role role)
        : QAccessibleWidget(container, role), window_(window)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return widget()->isWindow() ? QAccessibleWidget::parent() : ContainerInterface(widget());
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* frame = qobject_cast<const QGroupBox*>(widget());
        if (t == QAccessible::Name && frame)
            return frame->title();
        return QAccessibleWidget::text(t);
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
    QList<QWidget*> Children() const { return Contents(window_, widget()); }

    const AccessibleWindow& window_;
};

// A label, read where it stands: inside its frame.
class LabelAccessible : public QAccessibleWidget {
public:
    // A label the window announces (the send line) is a notification, which
    // screen readers read out when it shows.
    explicit LabelAccessible(QLabel* label)
        : QAccessibleWidget(label, label->property("kestAnnounced").toBool()
                                       ? QAccessible::Notification
                                       : QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessibleInterface* parent() const override { return ContainerInterface(widget()); }

    // The label says which list it names, so that screen readers do not read
    // it again on its own; the list's name already holds its text.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> all;
        QWidget* buddy = static_cast<QLabel*>(widget())->buddy();
        if (buddy && (match & QAccessible::Labelled))
            all << qMakePair(QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled);
        return all;
    }
};

// Whether `widget` is one of the window's own controls: a child of the
// window, or of the content of the scroll area that holds them where the
// window is larger than its screen.
bool IsOwnControl(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow())
        return false;
    if (parent == widget->window())
        return true;
    const QWidget* viewport = parent->parentWidget();
    const auto* area =
        viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == parent && area->parentWidget() == widget->window();
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* window = dynamic_cast<AccessibleWindow*>(widget))
        return new ContainerAccessible(widget, *window, QAccessible::Dialog);
    const auto* window = dynamic_cast<const AccessibleWindow*>(widget->window());
    if (!window || !IsOwnControl(widget))
        return nullptr;
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return new ListAccessible(list);
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull())
        return new LabelAccessible(label);
    if (IsTitledFrame(widget))
        return new ContainerAccessible(widget, *window, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(Factory); // Qt ignores a factory it already has
}

} // namespace kest
