/*
 * Turns command-line words into the option structs of the two simulate commands. Both parsers
 * reset the struct, then walk the words once from left to right, and the helpers that read a value
 * move the shared index past it. The first fault ends the parse with false and a message; the
 * struct may be half filled by then, so use it only after true. A repeated option overrides the
 * earlier one.
 */
#include "sim/SimulateOptions.h"

#include <charconv>

#include "sim/BotTable.h"

namespace zor::sim {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Succeeds only if from_chars uses up the whole text and the number fits T: "12" passes, "12x",
// "+5" and "" do not. After "12x" value already holds 12, so ignore it on false.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, value);
  return fault == std::errc() && stop == end && !text.empty();
}

// Leaves i on the value, so the caller's own ++i goes on to the next option.
bool TakeValue(std::span<const std::string_view> args, size_t& i, std::string_view& value, std::string& error) {
  if (i + 1 >= args.size()) {
    error = std::string(args[i]) + " needs a value";
    return false;
  }
  value = args[++i];
  return true;
}

bool TakeFile(std::span<const std::string_view> args, size_t& i, std::optional<std::filesystem::path>& file,
              std::string& error) {
  std::string_view value;
  if (!TakeValue(args, i, value, error)) return false;
  if (value.empty()) {
    // TakeValue has already moved i to the value, so the option's name is one back.
    error = std::string(args[i - 1]) + " needs a file name, not an empty text";
    return false;
  }
  file = std::filesystem::path(value);
  return true;
}

// "2/4" gives index 2 and count 4; "4/4" fails because the index must stay below the count, and
// "1/2/3" because "2/3" is no number.
bool ParseShard(std::string_view text, int& index, int& count) {
  const size_t slash = text.find('/');
  return slash != std::string_view::npos && ParseNumber(text.substr(0, slash), index) &&
         ParseNumber(text.substr(slash + 1), count) && count >= 1 && index >= 0 && index < count;
}

}  // namespace

bool SimulateOptions::Parse(std::span<const std::string_view> args, const std::filesystem::path& contentDir,
                            SimulateOptions& options, std::string& error) {
  options = SimulateOptions{};
  options.contentDir = contentDir;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string_view value;
    if (arg == "--matches") {
      if (!TakeValue(args, i, value, error)) return false;
      if (!ParseNumber(value, options.matches) || options.matches < 1) {
        error = "--matches needs a whole number of matches, 1 or more, not " + Quoted(value);
        return false;
      }
    } else if (arg == "--bot") {
      if (!TakeValue(args, i, value, error)) return false;
      // Refusing unknown names here lets RunSimulate use the entry it finds without a check.
      if (BotTable::Find(value) == nullptr) {
        error = "unknown bot " + Quoted(value) + " (bots: " + BotTable::Names() + ")";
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
      if (!TakeValue(args, i, value, error)) return false;
      if (!ParseNumber(value, options.jobs) || options.jobs < 1) {
        error = "--jobs needs a whole number of processes, 1 or more, not " + Quoted(value);
        return false;
      }
    } else if (arg == "--shard") {
      if (!TakeValue(args, i, value, error)) return false;
      if (!ParseShard(value, options.shardIndex, options.shardCount)) {
        error = "--shard needs K/N with whole numbers 0 <= K < N (plays the matches whose index is K modulo N), not " +
                Quoted(value);
        return false;
      }
    } else if (arg == "--out") {
      if (!TakeFile(args, i, options.out, error)) return false;
    } else if (arg.starts_with("-")) {
      error = "unknown option " + Quoted(arg);
      return false;
    } else {
      error = "unexpected argument " + Quoted(arg);
      return false;
    }
  }
  return true;
}

bool MergeOptions::Parse(std::span<const std::string_view> args, MergeOptions& options, std::string& error) {
  options = MergeOptions{};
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
  // Tested after the loop because --out may stand before, between or after the files.
  if (options.files.empty()) {
    error = "needs the files of the shards to merge";
    return false;
  }
  return true;
}

}  // namespace zor::sim
