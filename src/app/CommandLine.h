#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zor::app {

// What the command line asks for.
struct Options {
  enum class Command { Play, Help, Version, CheckContent };

  Command command = Command::Play;
  bool headless = false;
  std::optional<int> frames;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> script;  // headless pointer input
  // Start a match right after start-up.
  bool demo = false;
  // Start the cheat console (the back-quote key opens it).
  bool console = false;
  // Write the last drawn frame here as a PNG when the run ends (window only).
  std::optional<std::filesystem::path> screenshot;
  // Write the visible UI here as JSON when the run ends.
  std::optional<std::filesystem::path> uiDump;
  std::filesystem::path contentDir;
};

class CommandLine {
 public:
  // args without the program name. False with what is wrong in error.
  static bool Parse(std::span<const std::string_view> args,
                    const std::filesystem::path& defaultContent, Options& options,
                    std::string& error);
  static std::string Usage();
};

}  // namespace zor::app
