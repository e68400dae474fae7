#pragma once

#include <string>
#include <vector>

namespace kest {

struct Site;

// The routing as people read it, one line per row, shared by the routing
// sheet, the command line and the frame monitor. Texts in UTF-8.
struct RoutingLine {
    std::string row;     // "Source 3", "Kest Output 7"
    std::string routing; // "Input 3", "None", "Controller 2, Zone 1"
    std::string label;   // the installer's name for it, or empty; for an
                         // output, its own label, else its zone's
    bool fixed = false;  // set by the model and configuration: greyed in the window
};

struct RoutingTable {
    std::vector<RoutingLine> sources; // 12
    std::vector<RoutingLine> outputs; // 8
};

// Shown: in the reader's language, for the routing sheet and the terminal.
// Stored: the words as scripts read them in JSON, the same in every language.
enum class RoutingWords { Stored, Shown };

RoutingTable RoutingTableOf(const Site& site, RoutingWords words = RoutingWords::Stored);

} // namespace kest
