#pragma once

#include <span>
#include <string_view>

// Dialog layouts as data: controls in declaration order (which is also the
// stacking and tab order), positions in dialog units of the dialog font.
namespace kest::layout {

enum class Kind {
    GroupBox,
    Label,
    Icon,
    DropDownList,
    PushButton,
    DefaultPushButton,
    ProgressBar,
    SerialControl, // holds the port settings; shows nothing
};

struct Control {
    int id;
    Kind kind;
    std::wstring_view text;
    int x, y, width, height;
};

struct Dialog {
    std::wstring_view caption;
    int width, height; // client area
    std::span<const Control> controls;
};

extern const Dialog MainDialog;  // the main window
extern const Dialog AboutDialog; // the About box

// The About item of the window's menu.
inline constexpr std::wstring_view AboutItemText = L"&About KestConfigurationTool...";

inline constexpr std::wstring_view AboutText = L"Kest Configuration Tool Version 2.00.00";

} // namespace kest::layout
