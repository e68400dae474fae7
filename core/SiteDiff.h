#pragma once

#include <string>
#include <vector>

namespace kest {

struct Site;

// How `b` differs from `a`, one line a difference, by the names the window
// and the routing sheet use: "Source 3: input 3 → 8", "Kest Output 6:
// controller 1 zone 6 → controller 2 zone None", "Source 1 label: "TV" →
// none". Texts in UTF-8; empty when the sites are the same.
std::vector<std::string> SiteDifferences(const Site& a, const Site& b);

} // namespace kest
