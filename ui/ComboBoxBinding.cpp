#include "ComboBoxBinding.h"

#include "QtText.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace kest {

ComboBoxBinding::ComboBoxBinding(SelectionList& list, QComboBox& box, std::function<void()> onPick)
    : list_(list), box_(box), onPick_(std::move(onPick))
{
    list_.SetObserver(this);
    EntriesChanged();
    EnabledChanged();
    connect(&box_, &QComboBox::activated, this, &ComboBoxBinding::Picked);
}

ComboBoxBinding::~ComboBoxBinding()
{
    list_.SetObserver(nullptr);
}

void ComboBoxBinding::EntriesChanged()
{
    // A list only grows by appending or is cleared, so the box takes only
    // what is new instead of being refilled on every entry.
    const std::vector<std::wstring>& entries = list_.Entries();
    const QSignalBlocker blocker(box_);
    if (box_.count() > int(entries.size()))
        box_.clear();
    for (std::size_t i = std::size_t(box_.count()); i < entries.size(); ++i)
        box_.addItem(ToQString(entries[i]));
    box_.setCurrentIndex(list_.Selection());
}

void ComboBoxBinding::SelectionChanged()
{
    const QSignalBlocker blocker(box_);
    box_.setCurrentIndex(list_.Selection());
}

void ComboBoxBinding::EnabledChanged()
{
    box_.setEnabled(list_.Enabled());
}

void ComboBoxBinding::Picked(int index)
{
    // Entries the window adds after the list's own are its own business.
    if (index >= list_.Count())
        return;
    list_.Select(index);
    if (onPick_)
        onPick_();
}

} // namespace kest
