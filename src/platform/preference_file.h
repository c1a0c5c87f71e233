#pragma once

#include <filesystem>

#include "platform/preference_store.h"

namespace Platform {

/// Reads the stored values, falling back on the last good copy. A damaged file is renamed, never overwritten.
PreferenceStore::Values ReadPreferenceFile(const std::filesystem::path& file);

/// Replaces the file so that a kill at any moment leaves the old or the new one. Throws `std::system_error`.
void WritePreferenceFile(const std::filesystem::path& file, const PreferenceStore::Values& values);

}  // namespace Platform
