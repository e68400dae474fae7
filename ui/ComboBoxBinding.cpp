#include "ComboBoxBinding.h"

#include "WideText.h"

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
    const QSignalBlocker blocker(box_);
    box_.clear();
    for (const std::wstring& entry : list_.Entries())
        box_.addItem(ToQString(entry));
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
    list_.Select(index);
    if (onPick_)
        onPick_();
}

} // namespace kest
