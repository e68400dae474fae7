#include "AtomicFile.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "SiteFile.h"
#include "Utf8Text.h"

#include <cstdio>

namespace kest {
namespace {

// A TOML basic string; what is not UTF-8 could not be read back, so it
// becomes U+FFFD.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : ValidUtf8(text)) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string NumberOrNone(int number)
{
    return number == 0 ? "\"None\"" : std::to_string(number);
}

std::string LabelPart(const std::string& label)
{
    return label.empty() ? "" : ", label = " + Quoted(label);
}

} // namespace

std::string SiteText(const Site& site)
{
    std::string text =
        "# Kest site file: the routing of one Kest, for the Kest Configuration Tool.\n";
    text += "format = " + std::to_string(SiteFormatVersion) + "\n";
    if (!site.name.empty())
        text += "name = " + Quoted(site.name) + "\n";
    text += "model = " + Quoted(AsciiUtf8(DeviceModels.at(site.model).label)) + "\n";
    text += "configuration = " + Quoted(AsciiUtf8(ControllerLayouts.at(site.configuration).label)) +
            "\n";

    text += "\n# Source n: the Kest input that carries the controller's source n.\n[sources]\n";
    for (int n = 1; n <= SourceRowCount; ++n) {
        text += std::to_string(n) + " = { input = " + NumberOrNone(site.sourceInputs[n - 1]) +
                LabelPart(site.sourceLabels[n - 1]) + " }\n";
    }

    text += "\n# Kest Output n: the controller and zone that output n serves.\n[outputs]\n";
    for (int n = 1; n <= OutputRowCount; ++n) {
        const Site::Output& output = site.outputs[n - 1];
        text += std::to_string(n) + " = { controller = " + NumberOrNone(output.controller) +
                ", zone = " + NumberOrNone(output.zone) + LabelPart(site.outputLabels[n - 1]) +
                " }\n";
    }

    bool first = true;
    for (const auto& [zone, label] : site.zoneLabels) {
        if (label.empty())
            continue;
        text += first ? "\n# The names of the controllers' zones.\n" : "\n";
        first = false;
        text += "[[zone]]\ncontroller = " + std::to_string(zone.first) +
                "\nzone = " + std::to_string(zone.second) + "\nlabel = " + Quoted(label) + "\n";
    }
    return text;
}

std::string SaveSiteFile(const std::filesystem::path& path, const Site& site)
{
    const std::string text = SiteText(site);
    // A file this tool would refuse to open again is not saved.
    if (text.size() > SiteFileMaxBytes) {
        return "The site's names are too long: the file would be " +
               std::to_string(text.size() / 1024) + " KB, and a site file is at most " +
               std::to_string(SiteFileMaxBytes / 1024) + " KB.";
    }
    return SaveFileAtomically(path, text);
}

} // namespace kest
