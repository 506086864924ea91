// Plays rounds of the headless demo match on one data folder and kills the game at a random
// write, flush or rename of its save files (through the preloaded kill shim), then checks that
// every save file is still a whole record, that nothing was found damaged, and that progress
// never went back: the match count only grows, by at most one a round; the player's name and
// icon never change once saved; trophies change only in a round whose match count advanced.
//
//   kill_injection [--rounds N] [--seed S] [--keep]
//
// Exit 0 when every round held, 1 with the first broken rule named.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

extern char** environ;

namespace {

// The frames one demo match needs to end, with room to spare.
constexpr int kFrames = 30000;

enum class Kind { BOOL, INT, NUMBER, TEXT };

const std::map<std::string, std::vector<std::pair<std::string, Kind>>>& Records() {
  static const std::map<std::string, std::vector<std::pair<std::string, Kind>>> records = {
      {"userService",
       {{"Username", Kind::TEXT}, {"IconIndex", Kind::INT}, {"Trophies", Kind::INT}}},
      {"levelService", {{"Level", Kind::INT}}},
      {"currencyService", {{"_gold", Kind::NUMBER}, {"Diamonds", Kind::NUMBER}}},
      {"audioService",
       {{"_isMusicOn", Kind::BOOL}, {"AreSoundsOn", Kind::BOOL}, {"AreVibrationsOn", Kind::BOOL}}},
  };
  return records;
}

bool Holds(const json& value, Kind kind) {
  switch (kind) {
    case Kind::BOOL:
      return value.is_boolean();
    case Kind::INT:
      return value.is_number_integer();
    case Kind::NUMBER:
      return value.is_number();
    case Kind::TEXT:
      return value.is_string();
  }
  return false;
}

struct Failure {
  std::string what;
};

// The saved records by name; a file that is there but no whole record is a failure.
std::map<std::string, json> ReadRecords(const fs::path& saveFolder) {
  std::map<std::string, json> found;
  for (const auto& [name, keys] : Records()) {
    const fs::path file = saveFolder / (name + ".txt");
    if (!fs::exists(file)) continue;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const json record = json::parse(text.str(), nullptr, false);
    bool whole = record.is_object() && record.size() == keys.size();
    for (const auto& [key, kind] : keys)
      whole = whole && record.contains(key) && Holds(record[key], kind);
    if (!whole) throw Failure{file.string() + " is not a whole record: \"" + text.str() + "\""};
    found[name] = record;
  }
  return found;
}

void Check(const std::map<std::string, json>& before, const std::map<std::string, json>& after,
           const fs::path& saveFolder) {
  for (const auto& [name, record] : before) {
    if (!after.contains(name)) throw Failure{name + ".txt was there before the round and is gone"};
  }
  int temporaries = 0;
  for (const auto& entry : fs::directory_iterator(saveFolder)) {
    const std::string file = entry.path().filename().string();
    if (file.find(".bad") != std::string::npos)
      throw Failure{"the game found a damaged file: " + file};
    if (file.find(".tmp-") != std::string::npos) ++temporaries;
  }
  // The start of every run clears what the last one left; a kill leaves one at most.
  if (temporaries > 1) throw Failure{std::to_string(temporaries) + " temporaries are left"};

  const auto level = [](const std::map<std::string, json>& records) {
    return records.contains("levelService") ? records.at("levelService")["Level"].get<int>() : 0;
  };
  const int advanced = level(after) - level(before);
  if (advanced < 0 || advanced > 1) {
    throw Failure{"the match count went from " + std::to_string(level(before)) + " to " +
                  std::to_string(level(after))};
  }
  if (before.contains("userService")) {
    const json& was = before.at("userService");
    const json& now = after.at("userService");
    if (now["Username"] != was["Username"] || now["IconIndex"] != was["IconIndex"]) {
      throw Failure{"the profile changed from " + was.dump() + " to " + now.dump()};
    }
    if (advanced == 0 && now["Trophies"] != was["Trophies"]) {
      throw Failure{"trophies changed from " + was["Trophies"].dump() + " to " +
                    now["Trophies"].dump() + " without a match ending"};
    }
  }
}

struct Run {
  bool killed = false;
  int status = 0;  // exit status when not killed
};

Run Play(const fs::path& data, std::uint64_t seed, long killAt, const fs::path& countFile) {
  const std::string frames = std::to_string(kFrames), seedText = std::to_string(seed);
  std::vector<std::string> args = {BATTALION_EXE, "--headless", "--demo",     "--frames",   frames,
                                   "--seed",      seedText,     "--data-dir", data.string()};
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.push_back(std::string("LD_PRELOAD=") + KILL_SHIM);
  env.push_back("BATTALION_KILL_DIR=" + (data / "saveData").string());
  env.push_back("BATTALION_KILL_AT=" + std::to_string(killAt));
  env.push_back("BATTALION_KILL_COUNT=" + countFile.string());
  env.push_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  for (std::string& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The game's own lines (a log of a failed save) are not this tool's output.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, (data / "stderr.txt").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    throw Failure{std::string("cannot start ") + argv[0] + ": " + std::strerror(spawned)};
  int raw = 0;
  while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
  }
  Run run;
  run.killed = WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return run;
}

long ReadCount(const fs::path& file) {
  std::ifstream in(file);
  long count = 0;
  in >> count;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 20;
  std::uint64_t seed = 1;
  bool keep = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::atoi(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--keep") {
      keep = true;
    } else {
      std::cerr << "usage: kill_injection [--rounds N] [--seed S] [--keep]\n";
      return 2;
    }
  }
  std::string pattern = (fs::temp_directory_path() / "battalion-kill-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::cerr << "kill_injection: cannot make a temporary folder\n";
    return 1;
  }
  const fs::path data = pattern;
  const fs::path saveFolder = data / "saveData";
  const fs::path countFile = data / "count.txt";
  std::mt19937_64 random(seed);
  int result = 0;
  try {
    // A run that is not killed tells how many calls a start and a whole match make.
    const Run dry = Play(data, seed, 0, countFile);
    if (dry.killed || dry.status != 0)
      throw Failure{"the first run, not killed, failed with " + std::to_string(dry.status)};
    long calls = ReadCount(countFile);
    if (calls <= 0) throw Failure{"the kill shim saw no save file call"};
    std::map<std::string, json> records = ReadRecords(saveFolder);
    std::map<std::string, int> killedAt;
    int killed = 0;
    for (int round = 1; round <= rounds; ++round) {
      const long at = std::uniform_int_distribution<long>(1, calls + calls / 4)(random);
      fs::remove(countFile);
      const Run run = Play(data, seed + static_cast<std::uint64_t>(round), at, countFile);
      if (!run.killed && run.status != 0) {
        throw Failure{"round " + std::to_string(round) + ": the game exited with " +
                      std::to_string(run.status) + " (see " + (data / "stderr.txt").string() + ")"};
      }
      killed += run.killed ? 1 : 0;
      // Later starts make fewer calls than the first (the profile exists): aim at what a run
      // makes now.
      if (!run.killed) calls = std::max(ReadCount(countFile), 1L);
      const std::map<std::string, json> now = ReadRecords(saveFolder);
      try {
        Check(records, now, saveFolder);
      } catch (Failure& failure) {
        failure.what = "round " + std::to_string(round) + " (killed at call " + std::to_string(at) +
                       "): " + failure.what;
        throw;
      }
      records = now;
    }
    const int level =
        records.contains("levelService") ? records["levelService"]["Level"].get<int>() : 0;
    std::cout << "kill_injection: " << rounds << " rounds, " << killed
              << " killed at a save file call (of " << calls << " a whole run makes now), "
              << rounds - killed << " ran to the end; every file was a whole "
              << "record, none was damaged, progress never went back; match count " << level
              << "\n";
  } catch (const Failure& failure) {
    std::cerr << "kill_injection: " << failure.what << "\n";
    keep = true;
    result = 1;
  }
  if (keep) {
    std::cerr << "kill_injection: the data folder is kept at " << data.string() << "\n";
  } else {
    fs::remove_all(data);
  }
  return result;
}
