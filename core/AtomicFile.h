#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kest {

// Puts `bytes` in place of `path` through a temporary file beside it, written
// and flushed to disk before a rename, so the path always holds either the old
// file or the whole new one. An existing file keeps its permissions. Returns
// the cause of a failure as a sentence, empty on success; the temporary is
// gone either way.
std::string SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Whether a save to `path` could begin: it is no folder and a temporary
// file can be made beside it (made and removed again). The cause as a
// sentence, empty when it could.
std::string CheckSavable(const std::filesystem::path& path);

// The path as UTF-8, for messages.
std::string PathText(const std::filesystem::path& path);

} // namespace kest
