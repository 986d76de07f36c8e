#pragma once
// One PNG showing every picture of a program folder, each scaled into a cell
// with its path under it: the quick way to look over the whole set.

#include <filesystem>

namespace vxassets {

// Returns the number of pictures placed; throws std::runtime_error when the
// sheet cannot be written.
int WriteContactSheet(const std::filesystem::path& programDir, const std::filesystem::path& png);

} // namespace vxassets
