/*
 * Reads the words of the two simulation commands into their options: one run of bot matches, or
 * the merging of shard files. Both parsers walk the words with an index that the Take helpers move
 * onto an option's value, so the loop's own step then reaches the next option. The first fault
 * ends the parse with a message, and the options are then only partly filled. The words start
 * after the command name, as a bare word is a fault for a run and an input file for a merge.
 */
#include "app/SimulateCommandLine.h"

#include <set>
#include <system_error>

#include "app/CommandLineWords.h"
#include "sim/BotTable.h"

namespace zor::app {

namespace {

bool TakeFile(std::span<const std::string_view> args, size_t& i,
              std::optional<std::filesystem::path>& file, std::string& error) {
  std::string_view value;
  if (!TakeValue(args, i, value, error)) return false;
  if (value.empty()) {
    // TakeValue has already moved i onto the value, so the option's name is one word back.
    error = std::string(args[i - 1]) + " needs a file name, not an empty text";
    return false;
  }
  file = std::filesystem::path(value);
  return true;
}

// The value after an option that counts something, 1 or more; `what` names the things counted.
bool TakeCount(std::span<const std::string_view> args, size_t& i, std::string_view what, int& count,
               std::string& error) {
  // Kept from before TakeValue moves i, so the message can name the option.
  const std::string option(args[i]);
  std::string_view value;
  if (!TakeValue(args, i, value, error)) return false;
  // The number goes straight into the caller's option: `--jobs 0` stores 0 and then fails, so the
  // result counts only when the parse succeeds.
  if (!ParseNumber(value, count) || count < 1) {
    error = option + " needs a whole number of " + std::string(what) + ", 1 or more, not " +
            Quoted(value);
    return false;
  }
  return true;
}

// K/N with K below N: `2/5` gives index 2 of 5, which stands for matches 2, 7, 12 and so on, while
// `5/5` is refused. `1/2/3` fails too, as `2/3` after the first slash is not a number.
bool ParseShard(std::string_view text, int& index, int& count) {
  const size_t slash = text.find('/');
  return slash != std::string_view::npos && ParseNumber(text.substr(0, slash), index) &&
         ParseNumber(text.substr(slash + 1), count) && count >= 1 && index >= 0 && index < count;
}

}  // namespace

bool SimulateCommandLine::Parse(std::span<const std::string_view> args,
                                const std::filesystem::path& contentDir,
                                sim::SimulateOptions& options, std::string& error) {
  options = sim::SimulateOptions{};
  options.contentDir = contentDir;
  std::set<std::string_view> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Only words in option position reach the duplicate check below; values are skipped by
    // TakeValue, so a value may repeat.
    std::string_view value;
    // Taking the last of two would hide which one the caller meant.
    if (arg.starts_with("-") && !seen.insert(arg).second) {
      error = std::string(arg) + " is given twice";
      return false;
    }
    if (arg == "--matches") {
      if (!TakeCount(args, i, "matches", options.matches, error)) return false;
    } else if (arg == "--bot") {
      if (!TakeValue(args, i, value, error)) return false;
      // Looked up here so that a mistyped name is refused at once, with the known bots listed.
      // Just the name is stored.
      if (sim::BotTable::Find(value) == nullptr) {
        error = "unknown bot " + Quoted(value) + " (bots: " + sim::BotTable::Names() + ")";
        return false;
      }
      options.bot = std::string(value);
    } else if (arg == "--seed") {
      if (!TakeValue(args, i, value, error)) return false;
      if (!ParseNumber(value, options.seed)) {
        error = "--seed needs a whole number from 0 to 18446744073709551615, not " + Quoted(value);
        return false;
      }
    } else if (arg == "--jobs") {
      if (!TakeCount(args, i, "processes", options.jobs, error)) return false;
    } else if (arg == "--shard") {
      if (!TakeValue(args, i, value, error)) return false;
      if (!ParseShard(value, options.shardIndex, options.shardCount)) {
        error =
            "--shard needs K/N with whole numbers 0 <= K < N (plays the matches whose index is K "
            "modulo N), not " +
            Quoted(value);
        return false;
      }
    } else if (arg == "--out") {
      if (!TakeFile(args, i, options.out, error)) return false;
    } else if (arg == "--content") {
      // An empty text is not refused here but fails the folder check after the loop.
      if (!TakeValue(args, i, value, error)) return false;
      options.contentDir = std::filesystem::path(value);
    } else if (arg.starts_with("-")) {
      error = "unknown option " + Quoted(arg);
      return false;
    } else {
      error = "unexpected argument " + Quoted(arg);
      return false;
    }
  }
  // Checked after the loop, so --content replaces the default wherever it stands and faults in the
  // words are reported first. The error code keeps is_directory from throwing; its reason is
  // dropped.
  std::error_code ignored;
  if (!std::filesystem::is_directory(options.contentDir, ignored)) {
    error = "no content folder at " + Quoted(options.contentDir.string());
    return false;
  }
  return true;
}

// Bare words are the shard files, kept in the order given, and --out may stand anywhere among
// them. The files are not opened here, so a missing one passes.
bool SimulateCommandLine::ParseMerge(std::span<const std::string_view> args,
                                     sim::MergeOptions& options, std::string& error) {
  options = sim::MergeOptions{};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--out") {
      if (!TakeFile(args, i, options.out, error)) return false;
    } else if (arg.starts_with("-")) {
      error = "unknown option " + Quoted(arg);
      return false;
    } else {
      options.files.emplace_back(arg);
    }
  }
  // Also catches a call with --out alone, since its value is not counted as an input file.
  if (options.files.empty()) {
    error = "needs the files of the shards to merge";
    return false;
  }
  return true;
}

}  // namespace zor::app
