#pragma once

#include <QtGlobal>

#include <span>
#include <string_view>

// Dialog layouts as data: controls in declaration order (which is also the
// stacking and tab order), positions in dialog units of the dialog font.
// Texts are the English source texts of the catalogues' TextContext; the
// window shows their translation.
namespace kest::layout {

inline constexpr const char* TextContext = "kest::layout";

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
    std::string_view text;
    int x, y, width, height;
};

struct Dialog {
    std::string_view caption;
    int width, height; // client area
    std::span<const Control> controls;
};

// Texts of the main window that name its lists, for screen readers too.
inline constexpr std::string_view ComPortLabel = QT_TRANSLATE_NOOP("kest::layout", "Com Port");
inline constexpr std::string_view ModelLabel = QT_TRANSLATE_NOOP("kest::layout", "Kest Model:");
inline constexpr std::string_view ControllerConfigurationLabel =
    QT_TRANSLATE_NOOP("kest::layout", "Controller Configuration:");
inline constexpr std::string_view ControllerHeading =
    QT_TRANSLATE_NOOP("kest::layout", "Controller:");
inline constexpr std::string_view ZoneHeading = QT_TRANSLATE_NOOP("kest::layout", "Zone:");

extern const Dialog MainDialog;  // the main window
extern const Dialog AboutDialog; // the About box

inline constexpr std::string_view AboutText =
    QT_TRANSLATE_NOOP("kest::layout", "Kest Configuration Tool Version 2.00.00");

} // namespace kest::layout
