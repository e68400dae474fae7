#pragma once

#include <string>
#include <vector>

namespace kest {

// Receives every change a SelectionList makes, so that a view can mirror it.
class SelectionListObserver {
public:
    virtual ~SelectionListObserver() = default;
    virtual void EntriesChanged() = 0;
    virtual void SelectionChanged() = 0;
    virtual void EnabledChanged() = 0;
};

// One drop-down's worth of state. Entries keep insertion order; a disabled list
// still holds and reports its selection. Changes made here are system changes:
// they notify the observer but never count as a user's pick.
class SelectionList {
public:
    static constexpr int NoSelection = -1;

    void Append(std::wstring entry);
    void Clear();
    // Any index outside the entries leaves the list with no selection.
    void Select(int index);
    void SetEnabled(bool enabled);

    [[nodiscard]] int Selection() const { return selection_; }
    [[nodiscard]] bool Enabled() const { return enabled_; }
    [[nodiscard]] const std::vector<std::wstring>& Entries() const { return entries_; }
    [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }

    // One observer at most; pass nullptr to detach.
    void SetObserver(SelectionListObserver* observer) { observer_ = observer; }

private:
    std::vector<std::wstring> entries_;
    int selection_ = NoSelection;
    bool enabled_ = true;
    SelectionListObserver* observer_ = nullptr;
};

} // namespace kest
