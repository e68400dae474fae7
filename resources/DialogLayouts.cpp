#include "ControlIds.h"
#include "DialogLayout.h"

#include <QtGlobal>

#include <array>

namespace kest::layout {
namespace {

// The main window's controls, in declaration order.
constexpr std::array<Control, 66> MainControls = {{
    {ids::Ok, Kind::DefaultPushButton, QT_TRANSLATE_NOOP("kest::layout", "Close"), 245, 352, 50,
     16},
    {ids::SerialControl, Kind::SerialControl, "", 257, 39, 25, 23},
    {ids::Send, Kind::PushButton, QT_TRANSLATE_NOOP("kest::layout", "Send Confiuration to Kest"),
     86, 352, 130, 16},
    {ids::Static, Kind::GroupBox, QT_TRANSLATE_NOOP("kest::layout", "Configuration Settings"), 7,
     61, 288, 272},
    {ids::Static, Kind::GroupBox, QT_TRANSLATE_NOOP("kest::layout", "Communication Setting"), 7, 7,
     102, 47},
    {ids::ComPort, Kind::DropDownList, "", 21, 29, 59, 30},
    {ids::Model, Kind::DropDownList, "", 21, 83, 59, 30},
    {ids::Static, Kind::Label, ComPortLabel, 21, 19, 30, 8},
    {ids::Static, Kind::Label, ModelLabel, 21, 73, 38, 8},
    {1009, Kind::DropDownList, "", 183, 117, 45, 30},
    {1019, Kind::DropDownList, "", 183, 143, 45, 30},
    {1020, Kind::DropDownList, "", 183, 169, 45, 30},
    {1021, Kind::DropDownList, "", 183, 195, 45, 30},
    {1022, Kind::DropDownList, "", 183, 221, 45, 30},
    {1023, Kind::DropDownList, "", 183, 247, 45, 30},
    {1024, Kind::DropDownList, "", 183, 273, 45, 30},
    {1025, Kind::DropDownList, "", 183, 299, 45, 30},
    {1026, Kind::DropDownList, "", 238, 117, 45, 30},
    {1027, Kind::DropDownList, "", 238, 143, 45, 30},
    {1028, Kind::DropDownList, "", 238, 169, 45, 30},
    {1029, Kind::DropDownList, "", 238, 195, 45, 30},
    {1030, Kind::DropDownList, "", 238, 221, 45, 30},
    {1031, Kind::DropDownList, "", 238, 247, 45, 30},
    {1032, Kind::DropDownList, "", 238, 273, 45, 30},
    {1033, Kind::DropDownList, "", 238, 299, 45, 30},
    {1008, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Kest Output 1:"), 130, 119, 48, 8},
    {1010, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Kest Output 2:"), 130, 145, 48, 8},
    {1011, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Kest Output 3:"), 130, 171, 48, 8},
    {1012, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Kest Output 4:"), 130, 197, 48, 8},
    {1013, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Kest Output 5:"), 130, 223, 48, 8},
    {1014, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Kest Output 6:"), 130, 249, 48, 8},
    {1015, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Kest Output 7:"), 130, 275, 48, 8},
    {1016, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Kest Output 8:"), 130, 301, 48, 8},
    {ids::Static, Kind::Label, ControllerHeading, 188, 106, 35, 8},
    {ids::Static, Kind::Label, ZoneHeading, 248, 106, 20, 8},
    {1034, Kind::DropDownList, "", 62, 117, 45, 30},
    {1036, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 1:"), 23, 119, 32, 8},
    {ids::Static, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Kest Input:"), 66, 106, 36, 8},
    {1038, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 2:"), 23, 136, 32, 8},
    {1040, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 3:"), 23, 153, 32, 8},
    {1042, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 4:"), 23, 170, 32, 8},
    {1044, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 5:"), 23, 187, 32, 8},
    {1046, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 6:"), 23, 204, 32, 8},
    {1048, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 7:"), 23, 221, 32, 8},
    {1050, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 8:"), 23, 238, 32, 8},
    {1063, Kind::DropDownList, "", 62, 134, 45, 30},
    {1064, Kind::DropDownList, "", 62, 151, 45, 30},
    {1065, Kind::DropDownList, "", 62, 168, 45, 30},
    {1066, Kind::DropDownList, "", 62, 185, 45, 30},
    {1067, Kind::DropDownList, "", 62, 202, 45, 30},
    {1068, Kind::DropDownList, "", 62, 219, 45, 30},
    {1069, Kind::DropDownList, "", 62, 236, 45, 30},
    {ids::Static, Kind::Label,
     QT_TRANSLATE_NOOP("kest::layout",
                       "NOTE: Connect to Kest's Rear serial or USB port\n\nThis configuration tool "
                       "requires Kest firmware 2.00.00 or greater."),
     119, 16, 165, 36},
    {1051, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 9:"), 23, 255, 32, 8},
    {1070, Kind::DropDownList, "", 62, 253, 45, 30},
    {1052, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 10:"), 23, 272, 36, 8},
    {1071, Kind::DropDownList, "", 62, 270, 45, 30},
    {1053, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 11:"), 23, 289, 36, 8},
    {1072, Kind::DropDownList, "", 62, 287, 45, 30},
    {1054, Kind::Label, QT_TRANSLATE_NOOP("kest::layout", "Source 12:"), 23, 306, 36, 8},
    {1073, Kind::DropDownList, "", 62, 304, 45, 30},
    {ids::Static, Kind::GroupBox, "", 15, 100, 103, 224},
    {ids::Static, Kind::GroupBox, "", 125, 101, 163, 224},
    {ids::ControllerConfiguration, Kind::DropDownList, "", 183, 83, 100, 30},
    {ids::Static, Kind::Label, ControllerConfigurationLabel, 184, 73, 80, 8},
    {ids::Progress, Kind::ProgressBar, "", 7, 337, 288, 11},
}};

// The named ids of ControlIds.h and the numbers of the table above must agree:
// each named control appears exactly once, with the kind the window expects.
constexpr int Count(int id, Kind kind)
{
    int n = 0;
    for (const Control& control : MainControls)
        n += control.id == id && control.kind == kind;
    return n;
}

template <std::size_t N> constexpr bool EachOnce(const std::array<int, N>& named, Kind kind)
{
    for (int id : named) {
        if (Count(id, kind) != 1)
            return false;
    }
    return true;
}

constexpr int CountOfKind(Kind kind)
{
    int n = 0;
    for (const Control& control : MainControls)
        n += control.kind == kind;
    return n;
}

static_assert(Count(ids::Ok, Kind::DefaultPushButton) == 1);
static_assert(Count(ids::Send, Kind::PushButton) == 1);
static_assert(Count(ids::SerialControl, Kind::SerialControl) == 1);
static_assert(Count(ids::ComPort, Kind::DropDownList) == 1);
static_assert(Count(ids::Model, Kind::DropDownList) == 1);
static_assert(Count(ids::ControllerConfiguration, Kind::DropDownList) == 1);
static_assert(Count(ids::Progress, Kind::ProgressBar) == 1);
static_assert(EachOnce(ids::SourceLists, Kind::DropDownList));
static_assert(EachOnce(ids::SourceLabels, Kind::Label));
static_assert(EachOnce(ids::OutputControllerLists, Kind::DropDownList));
static_assert(EachOnce(ids::OutputZoneLists, Kind::DropDownList));
static_assert(EachOnce(ids::OutputLabels, Kind::Label));
// No list without a name: the window binds every list by its id.
static_assert(CountOfKind(Kind::DropDownList) == 3 + ids::SourceLists.size() +
                                                     ids::OutputControllerLists.size() +
                                                     ids::OutputZoneLists.size());

constexpr std::array<Control, 3> AboutControls = {{
    {ids::Static, Kind::Icon, "", 11, 17, 20, 20},
    {ids::Static, Kind::Label, AboutText, 37, 10, 139, 8},
    {ids::Ok, Kind::DefaultPushButton, QT_TRANSLATE_NOOP("kest::layout", "OK"), 178, 7, 50, 16},
}};

} // namespace

const Dialog MainDialog{QT_TRANSLATE_NOOP("kest::layout", "Kest Configuration Tool"), 302, 374,
                        MainControls};
const Dialog AboutDialog{QT_TRANSLATE_NOOP("kest::layout", "About Kest Configuration Tool"), 235,
                         55, AboutControls};

} // namespace kest::layout
