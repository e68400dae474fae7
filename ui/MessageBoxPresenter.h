#pragma once

#include "MessagePresenter.h"

class QWidget;

namespace kest {

// Modal message boxes over a window, captioned with the application's name.
class MessageBoxPresenter : public MessagePresenter {
public:
    explicit MessageBoxPresenter(QWidget* parent) : parent_(parent) {}
    void ShowMessage(const std::wstring& text) override;

private:
    QWidget* parent_;
};

} // namespace kest
