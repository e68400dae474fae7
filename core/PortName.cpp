/*
 * Sorts a port's text into one of four kinds and builds the key by which two spellings of a port
 * are compared. ReadPortName takes the first test that matches, and what matches none keeps the
 * default kind, a path. PortKey relies on that kind to choose how much of the case to ignore.
 */
#include "PortName.h"

#include <algorithm>
#include <limits>

namespace kest {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

// Digits only: a sign or a space is no part of a port number.
bool ComNumber(std::string_view text, int& number)
{
    // At least one digit must follow, so "COM" alone is a path.
    if (text.size() < 4 || !StartsWithNoCase(text, "COM"))
        return false;
    long long value = 0;
    for (const char c : text.substr(3)) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the value cannot outgrow long long however long the text
        // is.
        if (value > std::numeric_limits<int>::max())
            return false;
    }
    number = int(value);
    return true;
}

} // namespace

PortName ReadPortName(std::string_view text)
{
    PortName name;
    if (text.find("://") != std::string_view::npos)
        name.kind = PortName::Kind::Network;
    else if (StartsWithNoCase(text, "usb:")) {
        name.kind = PortName::Kind::Usb;
        name.usbSerial = std::string(text.substr(4));
    } else if (ComNumber(text, name.comNumber))
        name.kind = PortName::Kind::Com;
    return name;
}

std::string_view KindWord(PortName::Kind kind)
{
    switch (kind) {
    case PortName::Kind::Com:
        return "com";
    case PortName::Kind::Usb:
        return "usb";
    case PortName::Kind::Network:
        return "network";
    case PortName::Kind::Path:
        break;
    }
    return "path";
}

std::string PortKey(std::string_view text)
{
    const PortName name = ReadPortName(text);
    if (name.kind == PortName::Kind::Com) {
        std::string key(text);
        std::transform(key.begin(), key.end(), key.begin(), Lower);
        return key;
    }
    // Only the prefix loses its case: "USB:A10K3X" gives "usb:A10K3X".
    if (name.kind == PortName::Kind::Usb)
        return "usb:" + name.usbSerial;
    return std::string(text);
}

} // namespace kest
