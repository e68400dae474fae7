#include "ConfigurationFrame.h"

#include <algorithm>

namespace kest {
namespace {

constexpr ConfigurationFrame MakeTemplate(std::uint8_t command)
{
    ConfigurationFrame frame = {0xF0, 0x00, 0x00, 0x77, 0x00, 0x00, 0x7B,      0x05,
                                0x02, 0x01, 0x00, 0x02, 0x01, 0x00, 0x00,      0x01,
                                0x00, 0x00, 0x00, 0x00, 0x01, 0x00, EndOfFrame};
    frame[CommandOffset] = command;
    return frame;
}

constexpr ConfigurationFrame ModeTemplate = MakeTemplate(ModeCommand);
constexpr ConfigurationFrame InputTemplate = MakeTemplate(InputCommand);
constexpr ConfigurationFrame OutputTemplate = MakeTemplate(OutputCommand);

ConfigurationFrame modeBuffer;
ConfigurationFrame inputBuffer;
ConfigurationFrame outputBuffer;

} // namespace

void FrameChecksum(ConfigurationFrame& frame)
{
    const auto end = std::find(frame.begin(), frame.end(), EndOfFrame);
    if (end == frame.begin() || end == frame.end())
        return; // no room for a checksum: nothing to store
    std::uint8_t total = 0;
    for (auto it = frame.begin(); it != end; ++it)
        total = static_cast<std::uint8_t>(total + *it + 1);
    *(end - 1) = static_cast<std::uint8_t>((total - 1) & 0x7F);
}

const ConfigurationFrame& BuildModeFrame(std::uint8_t flag)
{
    modeBuffer = ModeTemplate;
    modeBuffer[RowOffset] = flag;
    FrameChecksum(modeBuffer);
    return modeBuffer;
}

const ConfigurationFrame& BuildInputFrame(std::uint8_t row, std::uint8_t deviceInput)
{
    inputBuffer = InputTemplate;
    inputBuffer[RowOffset] = row;
    inputBuffer[FirstParameterOffset] = deviceInput;
    FrameChecksum(inputBuffer);
    return inputBuffer;
}

const ConfigurationFrame& BuildOutputFrame(std::uint8_t row, std::uint8_t controller,
                                           std::uint8_t zone)
{
    outputBuffer = OutputTemplate;
    outputBuffer[RowOffset] = row;
    outputBuffer[FirstParameterOffset] = controller;
    outputBuffer[SecondParameterOffset] = zone;
    FrameChecksum(outputBuffer);
    return outputBuffer;
}

} // namespace kest
