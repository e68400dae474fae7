/*
 * Each change updates the list first and then tells the observer, if there is one, so it sees the
 * new state.
 */
#include "SelectionList.h"

namespace kest {

void SelectionList::Append(std::wstring entry)
{
    entries_.push_back(std::move(entry));
    if (observer_)
        observer_->EntriesChanged();
}

void SelectionList::Clear()
{
    entries_.clear();
    // The old index would refer to an entry that is gone.
    selection_ = NoSelection;
    if (observer_)
        observer_->EntriesChanged();
}

void SelectionList::Select(int index)
{
    // With 3 entries, -1 and 3 both give NoSelection.
    selection_ = (index >= 0 && index < Count()) ? index : NoSelection;
    if (observer_)
        observer_->SelectionChanged();
}

void SelectionList::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (observer_)
        observer_->EnabledChanged();
}

} // namespace kest
