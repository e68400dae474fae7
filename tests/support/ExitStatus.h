#pragma once

// kest-config's exit statuses as its manual page states them (EXIT STATUS).
// Scripts act on these numbers, so the tests compare with them, never with
// the program's own constants: a swap there must show.
namespace ExitStatus {
inline constexpr int Done = 0;
inline constexpr int Failed = 1;
inline constexpr int Usage = 2;
inline constexpr int BadSiteFile = 3;
inline constexpr int PortNotUsable = 4;
inline constexpr int StoppedMidway = 5;
inline constexpr int BadFrames = 6;
} // namespace ExitStatus
