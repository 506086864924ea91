#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Authored JSON is read within bounds, so a damaged or hostile file gets a message instead of
// exhausting the memory or the stack of whatever walks it afterwards.
inline constexpr std::size_t kMaxJsonFileBytes = 4u << 20;
inline constexpr int kMaxJsonDepth = 64;

// Whether arrays and objects in text nest deeper than kMaxJsonDepth (strings skipped), which
// a recursive walk of the parsed value could not survive.
[[nodiscard]] bool NestsTooDeep(std::string_view text);

// The parsed text, or nothing with what is wrong in `error` (not valid JSON, nested too deep).
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);

// ReadTextFile within kMaxJsonFileBytes, then ParseJsonText.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine
