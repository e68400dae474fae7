#pragma once

// What the readers of outside bytes must do with any input, as the fuzz
// targets and the test suite's replay of the regression corpus check it.

#include <cstdint>
#include <span>
#include <string>

namespace kest::fuzz {

// The site-file reader: a file is refused with a message at a line of the
// file, or read to a site that writes back to a file reading to the same
// site and the same frames. Returns what went wrong, empty when nothing did.
std::string CheckSiteFileInput(std::span<const std::uint8_t> bytes);

// The frame checker: a stream fed whole, in pieces or byte by byte gives the
// same events; every frame it accepts is what the builders write for it; its
// counts match its events; no event holds more than a frame may wait for;
// and a whole configuration sent after the stream is decoded.
std::string CheckFrameInput(std::span<const std::uint8_t> bytes);

} // namespace kest::fuzz
