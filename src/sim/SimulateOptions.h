#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zor::sim {

// `battalion simulate ...`
struct SimulateOptions {
  int matches = 10;
  std::string bot = "greedy";
  std::uint64_t seed = 1;
  int jobs = 1;
  std::optional<std::filesystem::path> out;
  int shardIndex = 0;  // plays the matches whose index is shardIndex modulo shardCount
  int shardCount = 1;
  std::filesystem::path contentDir;

  // args after the word "simulate". False with a one-line fault in error.
  static bool Parse(std::span<const std::string_view> args, const std::filesystem::path& contentDir,
                    SimulateOptions& options, std::string& error);
};

// `battalion simulate-merge FILE... [--out FILE]`
struct MergeOptions {
  std::vector<std::filesystem::path> files;
  std::optional<std::filesystem::path> out;

  static bool Parse(std::span<const std::string_view> args, MergeOptions& options, std::string& error);
};

}  // namespace zor::sim
