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

// The comment-keeping save: a site file saved unchanged is byte-identical,
// and every edit the window can make (names, labels, rows, zone names, a
// change of model or configuration) gives a text that reads back to the
// edited site, warns as the file did, and saves again byte-identical; a save
// is refused only where no file can hold the site.
std::string CheckEditedSaveInput(std::span<const std::uint8_t> bytes);

// The inventory reader: errors or rows, never both nor neither; every error
// with its text, at a line of the file, in the file's order; each row's port
// and site given, its line after the header's; the rows written out again as
// a CSV read to the same rows.
std::string CheckInventoryInput(std::span<const std::uint8_t> bytes);

// The site diff, of two site files the input holds apart by a zero byte (or
// of one and its edits): no lines for the same site and some for another,
// one line a difference, the same lines with the sides swapped the other way
// round, and "None" where a row is unassigned.
std::string CheckSiteDiffInput(std::span<const std::uint8_t> bytes);

} // namespace kest::fuzz
