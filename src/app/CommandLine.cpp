#include "app/CommandLine.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>
#include <system_error>

#include "app/CommandLineWords.h"

namespace zor::app {

namespace {

constexpr std::string_view kOptions[] = {"--help",    "--version",  "--headless", "--frames",
                                         "--seed",    "--data-dir", "--content",  "--script",
                                         "--demo",    "--console",  "--screenshot", "--ui-dump",
                                         "--screenshot-at", "--record"};

// The options check-content reads; any other is a mistake, not something to ignore.
bool CheckContentTakes(std::string_view option) {
  return option == "--content" || option == "--help" || option == "--version";
}

// Faults of the paths that the words alone cannot show.
bool CheckPaths(const Options& options, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(options.contentDir, ec)) {
    error = "no content folder at " + Quoted(options.contentDir.string());
    return false;
  }
  if (options.dataDir && fs::exists(*options.dataDir, ec) && !fs::is_directory(*options.dataDir, ec)) {
    error = "--data-dir " + Quoted(options.dataDir->string()) + " is not a folder";
    return false;
  }
  return true;
}

}  // namespace

bool CommandLine::Parse(std::span<const std::string_view> args,
                        const std::filesystem::path& defaultContent, Options& options,
                        std::string& error) {
  options = Options{};
  options.contentDir = defaultContent;
  size_t i = 0;
  bool contentGiven = false;
  if (!args.empty() && args[0] == "check-content") {
    options.command = Options::Command::CheckContent;
    if (args.size() > 1 && !args[1].starts_with("-")) {
      options.contentDir = std::filesystem::path(args[1]);
      contentGiven = true;
      i = 1;
    }
    ++i;
  }
  const bool checkingContent = options.command == Options::Command::CheckContent;
  std::set<std::string_view> seen;
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string_view value;
    if (!arg.starts_with("-")) {
      error = "unexpected argument " + Quoted(arg);
      return false;
    }
    if (std::find(std::begin(kOptions), std::end(kOptions), arg) == std::end(kOptions)) {
      error = "unknown option " + Quoted(arg);
      return false;
    }
    if (checkingContent && !CheckContentTakes(arg)) {
      error = "check-content takes a folder (DIR or --content DIR), not " + std::string(arg);
      return false;
    }
    // Taking the last of two would hide which one the caller meant.
    if (arg != "--screenshot-at" && !seen.insert(arg).second) {
      error = std::string(arg) + " is given twice";
      return false;
    }
    if (arg == "--help") {
      options.command = Options::Command::Help;
    } else if (arg == "--version") {
      options.command = Options::Command::Version;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      int frames = 0;
      if (!TakeValue(args, i, value, error)) return false;
      if (!ParseNumber(value, frames) || frames < 0) {
        error = "--frames needs a whole number of frames, 0 or more, not " + Quoted(value);
        return false;
      }
      options.frames = frames;
    } else if (arg == "--seed") {
      if (!TakeValue(args, i, value, error)) return false;
      if (!ParseNumber(value, options.seed)) {
        error = "--seed needs a whole number from 0 to " +
                std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not " +
                Quoted(value);
        return false;
      }
    } else if (arg == "--data-dir") {
      if (!TakeValue(args, i, value, error)) return false;
      if (value.empty()) {
        error = "--data-dir needs a folder, not an empty text";
        return false;
      }
      options.dataDir = std::filesystem::path(value);
    } else if (arg == "--content") {
      if (!TakeValue(args, i, value, error)) return false;
      if (value.empty()) {
        error = "--content needs a folder, not an empty text";
        return false;
      }
      if (contentGiven) {
        error = "the content folder is given twice (check-content DIR and --content DIR)";
        return false;
      }
      options.contentDir = std::filesystem::path(value);
    } else if (arg == "--script") {
      if (!TakeValue(args, i, value, error)) return false;
      if (value.empty()) {
        error = "--script needs a file, not an empty text";
        return false;
      }
      options.script = std::filesystem::path(value);
    } else if (arg == "--demo") {
      options.demo = true;
    } else if (arg == "--console") {
      options.console = true;
    } else if (arg == "--screenshot") {
      if (!TakeValue(args, i, value, error)) return false;
      if (value.empty()) {
        error = "--screenshot needs a file name, not an empty text";
        return false;
      }
      options.screenshot = std::filesystem::path(value);
    } else if (arg == "--screenshot-at") {
      if (!TakeValue(args, i, value, error)) return false;
      const size_t colon = value.find(':');
      Options::ScreenshotAt shot;
      if (colon == std::string_view::npos || !ParseNumber(value.substr(0, colon), shot.frame) ||
          shot.frame < 0 || colon + 1 == value.size()) {
        error = "--screenshot-at needs FRAME:FILE (a whole number of frames, 0 or more, a colon and a "
                "file name), not " +
                Quoted(value);
        return false;
      }
      shot.file = std::filesystem::path(value.substr(colon + 1));
      options.screenshotsAt.push_back(shot);
    } else if (arg == "--record") {
      if (!TakeValue(args, i, value, error)) return false;
      if (value.empty()) {
        error = "--record needs a file name, not an empty text";
        return false;
      }
      options.record = std::filesystem::path(value);
    } else if (arg == "--ui-dump") {
      if (!TakeValue(args, i, value, error)) return false;
      if (value.empty()) {
        error = "--ui-dump needs a file name, not an empty text";
        return false;
      }
      options.uiDump = std::filesystem::path(value);
    }
  }
  if (options.command == Options::Command::Play && options.headless && !options.frames) {
    error = "--headless needs --frames N: how many frames to run";
    return false;
  }
  if (options.headless && (options.screenshot || !options.screenshotsAt.empty())) {
    error = std::string(options.screenshot ? "--screenshot" : "--screenshot-at") +
            " needs the window: a headless run draws no pixels";
    return false;
  }
  if (options.headless && options.record) {
    error = "--record needs the window: a headless run's input is its script already";
    return false;
  }
  std::stable_sort(options.screenshotsAt.begin(), options.screenshotsAt.end(),
                   [](const auto& a, const auto& b) { return a.frame < b.frame; });
  if (options.frames && !options.screenshotsAt.empty() && options.screenshotsAt.back().frame > *options.frames) {
    error = "--screenshot-at " + std::to_string(options.screenshotsAt.back().frame) + ":" +
            options.screenshotsAt.back().file.string() + " is past the run's " + std::to_string(*options.frames) +
            " frames";
    return false;
  }
  const bool runs = options.command == Options::Command::Play || options.command == Options::Command::CheckContent;
  return !runs || CheckPaths(options, error);
}

std::string CommandLine::Usage() {
  return "Usage: battalion [options]\n"
         "       battalion check-content [DIR | --content DIR]\n"
         "       battalion simulate [--matches N] [--bot NAME] [--seed S] [--jobs J] [--shard K/N] [--out FILE]\n"
         "                          [--content DIR]\n"
         "       battalion simulate-merge FILE... [--out FILE]\n"
         "\n"
         "Bumper Battalion: shoot your units over a board of bumpers, then fight.\n"
         "\n"
         "Options:\n"
         "  --headless       run without a window, one fixed step per frame, as fast as it can\n"
         "  --frames N       run N frames (fixed steps of 1/60 s), then exit\n"
         "  --script FILE    input from FILE instead of the player, one \"FRAME down|move|up X Y\",\n"
         "                   \"FRAME text \\\"TEXT\\\"\" or \"FRAME key NAME\" a line (frames from the\n"
         "                   game's start at 0, no splash; pixels of the 1080 x 1920 screen, top-left\n"
         "                   origin, y down, mapped to the window; # starts a comment)\n"
         "  --record FILE    window: write the input the game gets to FILE in the --script form, so\n"
         "                   the run replays with --script FILE and the same --seed (starts without\n"
         "                   the splash)\n"
         "  --seed N         seed of the game's random numbers (default 1)\n"
         "  --content DIR    read the game's content from DIR (default: the installed content);\n"
         "                   check-content reads the same folder\n"
         "  --data-dir DIR   keep saveData/ in DIR instead of $XDG_DATA_HOME/bumper-battalion\n"
         "                   (else ~/.local/share/bumper-battalion)\n"
         "  --demo           start a match right away, to watch the board in motion\n"
         "  --console        start the cheat console: ` opens and closes it, help lists its commands\n"
         "  --screenshot FILE  write the last drawn frame to FILE (PNG) when the run ends\n"
         "  --screenshot-at FRAME:FILE  write the frame drawn after FRAME frames to FILE (PNG);\n"
         "                   may be repeated\n"
         "  --ui-dump FILE   write the visible UI to FILE (JSON) when the run ends: one entry per\n"
         "                   element with its path, screen rectangle (top-left origin, y down),\n"
         "                   text and whether it takes presses\n"
         "  --help           show this text\n"
         "  --version        show the version\n"
         "\n"
         "check-content validates the authored content (default: the game's own) and names\n"
         "every fault.\n"
         "\n"
         "simulate lets a bot play N whole matches headless (default 10, bot greedy, seed 1):\n"
         "one JSON line per match to FILE or standard output, a summary on standard error.\n"
         "--jobs J plays J matches at a time; --shard K/N plays the matches whose index is K\n"
         "modulo N; simulate-merge joins the shards' files into the lines of the whole run.\n";
}

}  // namespace zor::app
