#pragma once

// What the Telnet client must do with anything a serial server sends, as
// its fuzz target checks it.

#include <cstdint>
#include <span>
#include <string>

namespace kest::fuzz {

// The COM-PORT-OPTION session: fed whole or in pieces of any size it ends in
// the same state with the same answers, failure, kept data and quoted text;
// its answers are well-formed Telnet and bounded by what it was sent; it
// fails with a cause, and waits for something only while it is not done.
std::string CheckTelnetInput(std::span<const std::uint8_t> bytes);

} // namespace kest::fuzz
