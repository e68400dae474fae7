#pragma once

#include <array>

// Control identifiers of the two dialog layouts.
namespace kest::ids {

inline constexpr int Static = -1; // controls nothing addresses
inline constexpr int Ok = 1;      // "Close" in the main window, "OK" in the About box

inline constexpr int SerialControl = 1000;
inline constexpr int Send = 1001;
inline constexpr int ComPort = 1004;
inline constexpr int Model = 1005;
inline constexpr int ControllerConfiguration = 1006;
inline constexpr int Progress = 1018;

inline constexpr std::array<int, 12> SourceLists = {1034, 1063, 1064, 1065, 1066, 1067,
                                                    1068, 1069, 1070, 1071, 1072, 1073};
inline constexpr std::array<int, 12> SourceLabels = {1036, 1038, 1040, 1042, 1044, 1046,
                                                     1048, 1050, 1051, 1052, 1053, 1054};
inline constexpr std::array<int, 8> OutputControllerLists = {1009, 1019, 1020, 1021,
                                                             1022, 1023, 1024, 1025};
inline constexpr std::array<int, 8> OutputZoneLists = {1026, 1027, 1028, 1029,
                                                       1030, 1031, 1032, 1033};
inline constexpr std::array<int, 8> OutputLabels = {1008, 1010, 1011, 1012, 1013, 1014, 1015, 1016};

// Menu commands (multiples of 16, below the system's own); those of the
// window's own menu are the system menu's on Windows.
inline constexpr unsigned AboutCommand = 0x0010;
inline constexpr unsigned OpenCommand = 0x0020;
inline constexpr unsigned SaveCommand = 0x0030;
inline constexpr unsigned SaveAsCommand = 0x0040;
inline constexpr unsigned ExportCommand = 0x0050;
inline constexpr unsigned NewCommand = 0x0060;
inline constexpr unsigned SiteDetailsCommand = 0x0070;
inline constexpr unsigned SerialServerCommand = 0x0080;
inline constexpr unsigned CloseCommand = 0x0090;
inline constexpr unsigned UndoCommand = 0x00A0;
inline constexpr unsigned RedoCommand = 0x00B0;
inline constexpr unsigned OpenBuildingCommand = 0x00C0;

} // namespace kest::ids
