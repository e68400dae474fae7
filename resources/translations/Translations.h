#pragma once

class QCoreApplication;

namespace kest {

// Installs the tool's catalogue for the language the system asks for, and
// Qt's own for the same language. English, and any language the tool has no
// catalogue for, keep the texts as the code writes them, with English's
// plural forms.
void LoadTranslations(QCoreApplication& application);

} // namespace kest
