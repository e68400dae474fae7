#pragma once

namespace kest {

// Qt's file dialogs keep their history and last folder in the user's
// settings; the tool stores nothing between runs, so for the rest of this
// run such settings go to a folder of its own that ends with it. Only where
// settings are files (Linux, macOS): the Windows registry cannot be moved.
void KeepSettingsForThisRunOnly();

} // namespace kest
