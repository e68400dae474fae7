#pragma once

#include "SelectionList.h"

#include <QObject>

#include <functional>

class QComboBox;

namespace kest {

// Shows one SelectionList in one combo box: entries, selection and enabled
// state always mirror the list. Only a user's pick (activated) is a change:
// it updates the list first, then runs the handler.
class ComboBoxBinding : public QObject, private SelectionListObserver {
    Q_OBJECT

public:
    ComboBoxBinding(SelectionList& list, QComboBox& box, std::function<void()> onPick);
    ~ComboBoxBinding() override;

private:
    void EntriesChanged() override;
    void SelectionChanged() override;
    void EnabledChanged() override;
    void Picked(int index);

    SelectionList& list_;
    QComboBox& box_;
    std::function<void()> onPick_;
};

} // namespace kest
