/*
 * Turns the words after the program name into a filled Options, or stops at the first fault with a
 * message for the user. A single Reading carries the position and the results through the pass:
 * check-content is looked for at the front, then each option is found in a table and its reader
 * takes whatever value follows. Rules that involve several options wait until all words are read,
 * because options may come in any order. The disk is looked at last, and only for commands that
 * need the content. When parsing fails, the options may be half filled.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

#include "app/CommandLineWords.h"

namespace zor::app {

namespace {

// One pass over the words: the word at `i`, what they say so far, and what is wrong.
struct Reading {
  // Holds references to the caller's options and message, so readers write straight into the
  // results and nothing is copied back at the end.
  Reading(std::span<const std::string_view> words, Options& read, std::string& fault)
      : args(words), options(read), error(fault) {}

  std::span<const std::string_view> args;
  Options& options;
  std::string& error;
  // Between options this is the next word to read. A reader leaves it on the last word it used,
  // and the loop in Parse steps past that.
  size_t i = 0;
  bool checkingContent = false;  // --help may change the command; check-content's limits stay
  // Set for the bare DIR after check-content only. A repeated --content is caught through `seen`
  // instead.
  bool contentGiven = false;
  // Views into the caller's words, which therefore have to outlive the pass.
  std::set<std::string_view> seen;

  [[nodiscard]] std::string_view Arg() const { return args[i]; }
  // The result is false in every case, so a reader can set the message and give up in one return
  // statement.
  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }
};

// `check-content [DIR]` comes first; its folder may stand in for --content.
void ReadCheckContentCommand(Reading& r) {
  if (r.args.empty() || r.args[0] != "check-content") return;
  r.options.command = Options::Command::CheckContent;
  r.checkingContent = true;
  // A word starting with a dash is left for the option loop, so `check-content --content DIR`
  // works as well as `check-content DIR`.
  if (r.args.size() > 1 && !r.args[1].starts_with("-")) {
    r.options.contentDir = std::filesystem::path(r.args[1]);
    r.contentGiven = true;
    r.i = 1;
  }
  // Steps past the command, or past its folder: `check-content DIR` leaves i at 2, `check-content`
  // alone at 1. Without this the loop would refuse the command word as an unexpected argument.
  ++r.i;
}

// The value after an option that names a file or folder; `what` says which.
bool TakePath(Reading& r, std::string_view what, std::filesystem::path& path) {
  // Copied before TakeValue moves i onto the value; after that Arg() would name the value, not the
  // option, in the message.
  const std::string option(r.Arg());
  std::string_view value;
  if (!TakeValue(r.args, r.i, value, r.error)) return false;
  if (value.empty()) return r.Fail(option + " needs " + std::string(what) + ", not an empty text");
  path = std::filesystem::path(value);
  return true;
}

// For options that may be absent: the optional is filled only once a usable path was taken, so a
// set value means the option was given properly.
bool TakePath(Reading& r, std::string_view what, std::optional<std::filesystem::path>& path) {
  std::filesystem::path taken;
  if (!TakePath(r, what, taken)) return false;
  path = std::move(taken);
  return true;
}

bool ReadFrames(Reading& r) {
  std::string_view value;
  int frames = 0;
  if (!TakeValue(r.args, r.i, value, r.error)) return false;
  // ParseNumber wants the whole text to be a number that fits: `12x`, an empty text and a number
  // too big for an int all fail here. 0 is accepted and counts as given, which matters to
  // CheckHeadless.
  if (!ParseNumber(value, frames) || frames < 0) {
    return r.Fail("--frames needs a whole number of frames, 0 or more, not " + Quoted(value));
  }
  r.options.frames = frames;
  return true;
}

bool ReadSeed(Reading& r) {
  std::string_view value;
  if (!TakeValue(r.args, r.i, value, r.error)) return false;
  // The seed is unsigned, so from_chars takes no minus sign: `-1` is refused rather than wrapped
  // round to a huge seed.
  if (!ParseNumber(value, r.options.seed)) {
    return r.Fail("--seed needs a whole number from 0 to " +
                  std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not " +
                  Quoted(value));
  }
  return true;
}

bool ReadContent(Reading& r) {
  std::filesystem::path folder;
  if (!TakePath(r, "a folder", folder)) return false;
  // Having both DIR and --content is refused even when they name the same folder, since the texts
  // are not compared.
  if (r.contentGiven)
    return r.Fail("the content folder is given twice (check-content DIR and --content DIR)");
  r.options.contentDir = std::move(folder);
  return true;
}

bool ReadScreenshotAt(Reading& r) {
  std::string_view value;
  if (!TakeValue(r.args, r.i, value, r.error)) return false;
  // The first colon splits the value, so the file name may hold more of them: `120:shots/a:b.png`
  // is frame 120 and file `shots/a:b.png`.
  const size_t colon = value.find(':');
  Options::ScreenshotAt shot;
  // The missing colon is tested first, because the later tests compute with its position. `:a.png`
  // fails as it has no number, `120:` as it has no file name.
  if (colon == std::string_view::npos || !ParseNumber(value.substr(0, colon), shot.frame) ||
      shot.frame < 0 || colon + 1 == value.size()) {
    return r.Fail(
        "--screenshot-at needs FRAME:FILE (a whole number of frames, 0 or more, a colon and a file "
        "name), not " +
        Quoted(value));
  }
  shot.file = std::filesystem::path(value.substr(colon + 1));
  r.options.screenshotsAt.push_back(shot);
  return true;
}

// Returns true so that a table entry for a plain switch can be a single expression.
bool SetFlag(bool& flag) {
  flag = true;
  return true;
}

// A plain function pointer is enough because the lambdas in the table capture nothing; all they
// need comes through the Reading.
struct OptionReader {
  std::string_view option;
  bool (*read)(Reading&);
};

// Adding an option takes an entry here and a text in Usage. One that check-content should accept
// must also be named in CheckContentTakes.
constexpr OptionReader kOptions[] = {
    {"--help",
     [](Reading& r) {
       // Reading goes on after this, so a later fault still fails the parse, and of --help and
       // --version the last one given decides the command.
       r.options.command = Options::Command::Help;
       return true;
     }},
    {"--version",
     [](Reading& r) {
       r.options.command = Options::Command::Version;
       return true;
     }},
    {"--headless", [](Reading& r) { return SetFlag(r.options.headless); }},
    {"--frames", ReadFrames},
    {"--seed", ReadSeed},
    {"--data-dir", [](Reading& r) { return TakePath(r, "a folder", r.options.dataDir); }},
    {"--content", ReadContent},
    {"--script", [](Reading& r) { return TakePath(r, "a file", r.options.script); }},
    {"--demo", [](Reading& r) { return SetFlag(r.options.demo); }},
    {"--console", [](Reading& r) { return SetFlag(r.options.console); }},
    {"--screenshot", [](Reading& r) { return TakePath(r, "a file name", r.options.screenshot); }},
    {"--ui-dump", [](Reading& r) { return TakePath(r, "a file name", r.options.uiDump); }},
    {"--screenshot-at", ReadScreenshotAt},
    {"--record", [](Reading& r) { return TakePath(r, "a file name", r.options.record); }},
};

// The options check-content reads; any other is a mistake, not something to ignore.
bool CheckContentTakes(std::string_view option) {
  return option == "--content" || option == "--help" || option == "--version";
}

// Handles one option with its value. The checks run from general to particular: not an option, not
// a known one, not allowed for this command, already given.
bool ReadOption(Reading& r) {
  const std::string_view arg = r.Arg();
  if (!arg.starts_with("-")) return r.Fail("unexpected argument " + Quoted(arg));
  // The whole word must match, so `--frames=600` is an unknown option; the value has to be a word
  // of its own.
  const auto* reader =
      std::find_if(std::begin(kOptions), std::end(kOptions),
                   [arg](const OptionReader& known) { return known.option == arg; });
  if (reader == std::end(kOptions)) return r.Fail("unknown option " + Quoted(arg));
  if (r.checkingContent && !CheckContentTakes(arg)) {
    return r.Fail("check-content takes a folder (DIR or --content DIR), not " + std::string(arg));
  }
  // Taking the last of two would hide which one the caller meant.
  if (arg != "--screenshot-at" && !r.seen.insert(arg).second)
    return r.Fail(std::string(arg) + " is given twice");
  // For `--frames 600 --demo` the reader starts with i at 0 and leaves it at 1, and the loop goes
  // on with --demo at 2.
  return reader->read(r);
}

// What a headless run cannot do.
bool CheckHeadless(const Options& options, std::string& error) {
  // Tests whether --frames was given, not its value, so `--headless --frames 0` passes. Only Play
  // needs it: `--headless --help` is fine.
  if (options.command == Options::Command::Play && options.headless && !options.frames) {
    error = "--headless needs --frames N: how many frames to run";
    return false;
  }
  if (options.headless && (options.screenshot || !options.screenshotsAt.empty())) {
    // When both kinds of screenshot were asked for, the message names --screenshot.
    error = std::string(options.screenshot ? "--screenshot" : "--screenshot-at") +
            " needs the window: a headless run draws no pixels";
    return false;
  }
  if (options.headless && options.record) {
    error = "--record needs the window: a headless run's input is its script already";
    return false;
  }
  return true;
}

// Puts the screenshots in frame order; each must fall inside the run.
bool OrderScreenshots(Options& options, std::string& error) {
  // A stable sort, so shots of the same frame keep the order they were given in.
  std::stable_sort(options.screenshotsAt.begin(), options.screenshotsAt.end(),
                   [](const auto& a, const auto& b) { return a.frame < b.frame; });
  // After sorting, the last shot has the highest frame, so checking it covers the rest. With
  // `--frames 600` a shot at 600 is allowed and one at 601 is not; without --frames there is no
  // upper bound.
  if (options.frames && !options.screenshotsAt.empty() &&
      options.screenshotsAt.back().frame > *options.frames) {
    error = "--screenshot-at " + std::to_string(options.screenshotsAt.back().frame) + ":" +
            options.screenshotsAt.back().file.string() + " is past the run's " +
            std::to_string(*options.frames) + " frames";
    return false;
  }
  return true;
}

// Faults of the paths that the words alone cannot show.
bool CheckPaths(const Options& options, std::string& error) {
  namespace fs = std::filesystem;
  // With an error code the filesystem calls return false instead of throwing, so a folder that
  // cannot be examined is reported like a missing one.
  std::error_code ec;
  if (!fs::is_directory(options.contentDir, ec)) {
    error = "no content folder at " + Quoted(options.contentDir.string());
    return false;
  }
  // A data folder that does not exist yet is accepted; only an existing path of another type is
  // refused.
  if (options.dataDir && fs::exists(*options.dataDir, ec) &&
      !fs::is_directory(*options.dataDir, ec)) {
    error = "--data-dir " + Quoted(options.dataDir->string()) + " is not a folder";
    return false;
  }
  return true;
}

}  // namespace

bool CommandLine::Parse(std::span<const std::string_view> args,
                        const std::filesystem::path& defaultContent, Options& options,
                        std::string& error) {
  // Starts from the defaults, so nothing from an earlier use of the same object survives.
  options = Options{};
  options.contentDir = defaultContent;
  Reading reading(args, options, error);
  ReadCheckContentCommand(reading);
  for (; reading.i < args.size(); ++reading.i) {
    if (!ReadOption(reading)) return false;
  }
  if (!CheckHeadless(options, error) || !OrderScreenshots(options, error)) return false;
  // --help and --version skip the path checks, so they answer even when no content folder can be
  // found.
  const bool runs = options.command == Options::Command::Play ||
                    options.command == Options::Command::CheckContent;
  return !runs || CheckPaths(options, error);
}

// Written by hand and not built from the option table, so names, defaults and limits stated here
// have to be kept in step with the code. The simulate commands are listed too, though Parse above
// does not read them.
std::string CommandLine::Usage() {
  return "Usage: battalion [options]\n"
         "       battalion check-content [DIR | --content DIR]\n"
         "       battalion simulate [--matches N] [--bot NAME] [--seed S] [--jobs J] [--shard K/N] "
         "[--out FILE]\n"
         "                          [--content DIR]\n"
         "       battalion simulate-merge FILE... [--out FILE]\n"
         "\n"
         "Bumper Battalion: shoot your units over a board of bumpers, then fight.\n"
         "\n"
         "Options:\n"
         "  --headless       run without a window, one fixed step per frame, as fast as it can\n"
         "  --frames N       run N frames (fixed steps of 1/60 s), then exit\n"
         "  --script FILE    input from FILE instead of the player, one \"FRAME down|move|up X "
         "Y\",\n"
         "                   \"FRAME text \\\"TEXT\\\"\" or \"FRAME key NAME\" a line (frames from "
         "the\n"
         "                   game's start at 0, no splash; pixels of the 1080 x 1920 screen, "
         "top-left\n"
         "                   origin, y down, mapped to the window; # starts a comment)\n"
         "  --record FILE    window: write the input the game gets to FILE in the --script form, "
         "so\n"
         "                   the run replays with --script FILE and the same --seed (starts "
         "without\n"
         "                   the splash)\n"
         "  --seed N         seed of the game's random numbers (default 1)\n"
         "  --content DIR    read the game's content from DIR (default: the installed content);\n"
         "                   check-content reads the same folder\n"
         "  --data-dir DIR   keep saveData/ in DIR instead of $XDG_DATA_HOME/bumper-battalion\n"
         "                   (else ~/.local/share/bumper-battalion)\n"
         "  --demo           start a match right away, to watch the board in motion\n"
         "  --console        start the cheat console: ` opens and closes it, help lists its "
         "commands\n"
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
