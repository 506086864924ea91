#include "engine/content/JsonFile.h"

#include "engine/core/TextFile.h"

namespace engine {

namespace {

// Deepest nesting of arrays and objects, strings skipped; stops counting past the limit.
int NestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && deepest <= kMaxJsonDepth; ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

bool NestsTooDeep(std::string_view text) { return NestingDepth(text) > kMaxJsonDepth; }

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error) {
  if (NestsTooDeep(text)) {
    error = "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // a syntax fault, or a number too large to hold
    // The library's message quotes the last token read, which can be the whole file.
    error = "not valid JSON: " + Shortened(e.what(), 160);
    return std::nullopt;
  }
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = ReadTextFile(file, kMaxJsonFileBytes, error);
  if (!text) {
    error = "cannot be read: " + error;
    return std::nullopt;
  }
  return ParseJsonText(*text, error);
}

}  // namespace engine
