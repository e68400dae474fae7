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

// Texts of the main window that name its lists, for screen readers too.
inline constexpr std::wstring_view ComPortLabel = L"Com Port";
inline constexpr std::wstring_view ModelLabel = L"Kest Model:";
inline constexpr std::wstring_view ControllerConfigurationLabel = L"Controller Configuration:";
inline constexpr std::wstring_view ControllerHeading = L"Controller:";
inline constexpr std::wstring_view ZoneHeading = L"Zone:";

extern const Dialog MainDialog;  // the main window
extern const Dialog AboutDialog; // the About box

inline constexpr std::wstring_view AboutText = L"Kest Configuration Tool Version 2.00.00";

} // namespace kest::layout
