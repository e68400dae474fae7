#pragma once

#include <string>

namespace kest {

// A modal message with an OK button, captioned with the application's name.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual void ShowMessage(const std::wstring& text) = 0;
};

} // namespace kest
