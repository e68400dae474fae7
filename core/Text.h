#pragma once

// Texts a person reads, as the core words them. The code writes each in
// English as one whole sentence with numbered placeholders (%1 … %9, and %n
// for a count whose plural form the language chooses); a program that has
// catalogues installs a lookup, and the reader gets the sentence in their
// language. Stored and parsed words (site-file keys and values, JSON words,
// arguments) are never Texts.
//
// Tr(context, english) is spelled as Qt's translate(), so that lupdate
// (with -tr-function-alias translate+=Tr) finds every text in the code.

#include <string>
#include <string_view>
#include <vector>

// Marks a text a table holds for lupdate; Tr() looks it up where it is shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace kest {

// The text in the reader's language, or `english` when there is none; n < 0
// when the text has no count.
using TextLookup = std::string (*)(const char* context, const char* english,
                                   const char* disambiguation, int n);
void SetTextLookup(TextLookup lookup);

// `english` in English's form for the count n, as the code writes it: "(s)"
// after a word is its plural ending, "(is|are)" the one word and the other;
// the text as it is for n < 0. What the core shows without catalogues; with
// them (LoadTranslations), English's forms of every part's count texts.
std::string EnglishForms(std::string_view english, int n);

class Text {
public:
    Text(const char* context, const char* english, const char* disambiguation = nullptr,
         int n = -1);

    // The next placeholder: the first Arg fills %1, the second %2, wherever
    // the language puts them.
    Text& Arg(std::string_view value);
    Text& Arg(long long value);
    Text& Arg(int value) { return Arg(static_cast<long long>(value)); }
    Text& Arg(std::size_t value) { return Arg(static_cast<long long>(value)); }

    std::string Str() const;
    operator std::string() const { return Str(); }

private:
    std::string shape_; // the sentence in the reader's language, placeholders still in it
    int n_;
    std::vector<std::string> arguments_;
};

inline Text Tr(const char* context, const char* english)
{
    return Text(context, english);
}

// A sentence with a count: "%n frame(s)" is "1 frame" and "2 frames" in
// English, and what the catalogue says elsewhere.
inline Text Tr(const char* context, const char* english, const char* disambiguation, int n)
{
    return Text(context, english, disambiguation, n);
}

} // namespace kest
