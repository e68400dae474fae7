#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kest {

inline constexpr std::size_t FrameLength = 23;
using ConfigurationFrame = std::array<std::uint8_t, FrameLength>;

// Frames are delimited by this byte alone; no earlier byte may equal it.
inline constexpr std::uint8_t EndOfFrame = 0xF7;

// Where a frame's variable bytes stand; every other byte is the same in all
// frames, and the checksum is the last byte before EndOfFrame.
inline constexpr std::size_t CommandOffset = 14;
inline constexpr std::size_t FirstParameterOffset = 16;
inline constexpr std::size_t SecondParameterOffset = 17;
inline constexpr std::size_t RowOffset = 18;
inline constexpr std::size_t ChecksumOffset = FrameLength - 2;

inline constexpr std::uint8_t ModeCommand = 0xCB;
inline constexpr std::uint8_t InputCommand = 0xCC;
inline constexpr std::uint8_t OutputCommand = 0xCD;

// Each builder overwrites its own kind's single buffer and returns it, not a
// copy: the frame stays valid until the next build of the same kind.
const ConfigurationFrame& BuildModeFrame(std::uint8_t flag);
const ConfigurationFrame& BuildInputFrame(std::uint8_t row, std::uint8_t deviceInput);
const ConfigurationFrame& BuildOutputFrame(std::uint8_t row, std::uint8_t controller,
                                           std::uint8_t zone);

// Sums (b + 1) over the bytes before the first EndOfFrame, minus 1, low 7 bits,
// and stores it in the byte just before that EndOfFrame.
void FrameChecksum(ConfigurationFrame& frame);

} // namespace kest
