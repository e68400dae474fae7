#include "Text.h"

#include <atomic>

namespace kest {

std::string EnglishForms(std::string_view text, int n)
{
    if (n < 0)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "(s)") {
            if (n != 1)
                out += 's';
            i += 2;
            continue;
        }
        if (text[i] == '(') {
            const std::size_t bar = text.find_first_of("|()", i + 1);
            const std::size_t close = bar == std::string_view::npos || text[bar] != '|'
                                          ? bar
                                          : text.find_first_of("|()", bar + 1);
            if (close != std::string_view::npos && text[bar] == '|' && text[close] == ')') {
                out += n == 1 ? text.substr(i + 1, bar - i - 1)
                              : text.substr(bar + 1, close - bar - 1);
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

std::string English(const char*, const char* english, const char*, int n)
{
    return EnglishForms(english, n);
}

std::atomic<TextLookup> lookup{&English};

} // namespace

void SetTextLookup(TextLookup newLookup)
{
    lookup.store(newLookup ? newLookup : &English);
}

Text::Text(const char* context, const char* english, const char* disambiguation, int n)
    : shape_(lookup.load()(context, english, disambiguation, n)), n_(n)
{
}

Text& Text::Arg(std::string_view value)
{
    arguments_.emplace_back(value);
    return *this;
}

Text& Text::Arg(long long value)
{
    arguments_.push_back(std::to_string(value));
    return *this;
}

std::string Text::Str() const
{
    // One pass, so that an argument holding "%2" stays as it is.
    std::string out;
    out.reserve(shape_.size());
    for (std::size_t i = 0; i < shape_.size(); ++i) {
        const char c = shape_[i];
        if (c == '%' && i + 1 < shape_.size()) {
            const char next = shape_[i + 1];
            if (next >= '1' && next <= '9' && std::size_t(next - '1') < arguments_.size()) {
                out += arguments_[std::size_t(next - '1')];
                ++i;
                continue;
            }
            if (next == 'n' && n_ >= 0) {
                out += std::to_string(n_);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace kest
