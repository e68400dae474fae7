#pragma once

#include <QString>

namespace kest::cli {

// A sentence with a count, written as Qt's plural translation takes it,
// "%n frame(s)", and looked up as tr("…", "", n) looks it up: a translation
// loaded later words each sentence whole, in its language's forms.
QString Counted(const char* sentence, int n);

// English's own forms of those sentences, "1 frame" and "2 frames", where no
// translation has one: installed once, by main().
void InstallEnglishPlurals();

} // namespace kest::cli
