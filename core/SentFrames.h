#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kest {

class ConfigurationModel;

using FrameBytes = std::vector<std::uint8_t>;

// The 22 frames a send of `model` writes, in order, byte for byte as the send
// sequence writes them (it is run against a recording port).
std::vector<FrameBytes> SentFrames(const ConfigurationModel& model);

// A short text that differs when any byte of the frames differs, so two
// routing sheets or reports can be compared at a glance ("4F1C-09A2").
std::string FramesFingerprint(const std::vector<FrameBytes>& frames);

} // namespace kest
