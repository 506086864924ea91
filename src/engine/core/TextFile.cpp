/*
 * Reads a bounded file into memory and shortens text for messages. ReadTextFile checks the kind of
 * file before opening it, then its size, and counts the bytes again while reading; each refusal
 * leaves its reason in error.
 */
#include "engine/core/TextFile.h"

#include <array>
#include <fstream>

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string& error) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) {
    error = "no such file";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = std::filesystem::is_directory(status) ? "a folder, not a file" : "not a regular file";
    return std::nullopt;
  }
  const std::string limit = "at most " + std::to_string(maxBytes) + " bytes are read";
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // A size that cannot be determined is no reason to refuse the file here, since the loop below
  // enforces the bound anyway.
  if (!ec && size > maxBytes) {
    error = std::to_string(size) + " bytes; " + limit;
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  // The file can grow after the size check: never read past the bound.
  std::string text;
  std::array<char, 1 << 16> chunk;
  // A short last block makes read fail, yet gcount still tells how many bytes arrived: a file of
  // 70000 bytes comes in as 65536 and then 4464.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) {
      error = "it grew while being read; " + limit;
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = "a read failed";
    return std::nullopt;
  }
  return text;
}

std::string Shortened(std::string_view text, std::size_t maxChars) {
  if (text.size() <= maxChars) return std::string(text);
  return std::string(text.substr(0, maxChars)) + "... (" + std::to_string(text.size()) +
         " characters)";
}

}  // namespace engine
