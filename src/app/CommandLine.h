#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zor::app {

// What the command line asks for.
struct Options {
  enum class Command { Play, Help, Version, CheckContent };

  Command command = Command::Play;
  bool headless = false;
  std::optional<int> frames;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> dataDir;
  // Pointer and key input from this file instead of the player; frames count from the game's
  // start in a window too (no splash), so a script plays the same in both.
  std::optional<std::filesystem::path> script;
  // Start a match right after start-up.
  bool demo = false;
  // Start the cheat console (the back-quote key opens it).
  bool console = false;
  // Write the last drawn frame here as a PNG when the run ends (window only).
  std::optional<std::filesystem::path> screenshot;
  // Write the frame drawn after `frame` steps here as a PNG (window only), in frame order.
  struct ScreenshotAt {
    int frame = 0;
    std::filesystem::path file;
  };
  std::vector<ScreenshotAt> screenshotsAt;
  // Write the input the game gets here as a script (window only), starting the game without
  // the splash like a scripted run, so the record replays with --script.
  std::optional<std::filesystem::path> record;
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
