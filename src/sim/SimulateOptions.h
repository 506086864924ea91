#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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
};

// `battalion simulate-merge FILE... [--out FILE]`
struct MergeOptions {
  std::vector<std::filesystem::path> files;
  std::optional<std::filesystem::path> out;
};

}  // namespace zor::sim
