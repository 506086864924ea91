#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a whole regular file of at most `maxBytes`. A folder, a device, a pipe or a larger file
// is refused without reading it, so a wrong path can neither hang a start nor fill the memory.
// Nothing with what is wrong in `error`, to follow "cannot read X: " ("a folder, not a file",
// "3000000 bytes; at most 1048576 bytes are read" ...).
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string& error);

// `text` cut to `maxChars` characters with its full length named, for echoing input in messages.
std::string Shortened(std::string_view text, std::size_t maxChars = 60);

}  // namespace engine
