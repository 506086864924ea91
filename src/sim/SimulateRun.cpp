/*
 * Carries out the two simulate commands. One plays its shard's matches through MatchProcesses, the
 * other collects the lines of finished shards; both pass JSON lines to Output, commit it, and only
 * then print the summary to standard error. The merge opens its output only after checking that
 * its lines belong to one run and hold each match exactly once.
 */
#include "sim/SimulateRun.h"

#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "sim/BotTable.h"
#include "sim/MatchProcesses.h"
#include "sim/MatchRecord.h"
#include "sim/ProgressBar.h"
#include "sim/RunSummary.h"

namespace zor::sim {

namespace {

// Lines go to the file only once all of them are there: written beside it, then renamed.
class Output {
 public:
  // The partial file lies in the target's own folder, so the rename in Commit stays within one
  // directory.
  explicit Output(const std::optional<std::filesystem::path>& file) : _file(file) {
    if (_file) {
      _partial = _file->string() + ".partial";
      _stream.open(_partial, std::ios::binary | std::ios::trunc);
    }
  }
  // Each early return before a successful Commit ends here: the partial file goes, and an older
  // file under the final name stays as it was.
  ~Output() {
    if (_file && !_committed) {
      _stream.close();
      std::error_code ignored;
      std::filesystem::remove(_partial, ignored);
    }
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  [[nodiscard]] bool Opened() const { return !_file || _stream.is_open(); }
  void Line(const std::string& line) {
    std::ostream& out = _file ? static_cast<std::ostream&>(_stream) : std::cout;
    out << line << '\n';
    if (!_file) out.flush();
  }
  // False with the fault when the file cannot be completed.
  bool Commit(std::string& error) {
    if (!_file) return true;
    _stream.close();
    std::error_code fault;
    // Closing writes out the last buffered bytes, and a stream keeps its failure state, so this
    // also catches a write that failed lines earlier. The comma expression renames first and then
    // tests fault.
    if (_stream.fail() || (std::filesystem::rename(_partial, *_file, fault), fault)) {
      error = "cannot write " + _file->string();
      return false;
    }
    _committed = true;
    return true;
  }

 private:
  std::optional<std::filesystem::path> _file;
  std::filesystem::path _partial;
  std::ofstream _stream;
  bool _committed = false;
};

int Fail(std::string_view command, const std::string& error, int status) {
  std::cerr << "battalion " << command << ": " << error << "\n";
  return status;
}

}  // namespace

int RunSimulate(const SimulateOptions& options) {
  std::string error;
  const BotEntry* bot = BotTable::Find(options.bot);
  std::vector<MatchSetup> setups;
  // Shard 1 of 3 in a run of 10 plays matches 1, 4 and 7. Each setup still carries the total of
  // 10, not the shard's share. An index at or above the total leaves nothing to play.
  for (int match = options.shardIndex; match < options.matches; match += options.shardCount) {
    setups.push_back({options.contentDir, bot, options.seed, match, options.matches});
  }
  // Opened before any match is played, so an output that cannot be written fails at once.
  Output output(options.out);
  if (!output.Opened())
    return Fail("simulate", "cannot write " + options.out->string(), kSimulateBadUsage);
  std::vector<MatchRecord> records;
  bool ok = true;
  {
    // The inner block destroys the bar before the summary or an error is printed.
    ProgressBar progress(static_cast<int>(setups.size()));
    ok = MatchProcesses::Run(
        setups, options.jobs,
        [&](std::size_t, const std::string& line) {
          std::string fault;
          std::optional<MatchRecord> record = MatchRecord::FromJsonLine(line, fault);
          if (record) records.push_back(std::move(*record));
          output.Line(line);
          progress.Show(static_cast<int>(records.size()));
        },
        error);
  }
  // After a failed match Commit is not called, so the destructor of output discards the partial
  // file.
  if (!ok || !output.Commit(error)) return Fail("simulate", error, kSimulateFailed);
  RunSummary::Print(records, std::cerr);
  return kSimulateOk;
}

int RunSimulateMerge(const MergeOptions& options) {
  std::string error;
  struct Entry {
    MatchRecord record;
    std::string line;
    std::string where;
  };
  // Sorted by match index, so the lines come out in match order whatever the order of the files.
  std::map<int, Entry> byMatch;
  std::optional<Entry> first;
  for (const std::filesystem::path& file : options.files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("simulate-merge", "cannot read " + file.string(), kSimulateFailed);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string where = file.string() + " line " + std::to_string(number);
      std::optional<MatchRecord> record = MatchRecord::FromJsonLine(line, error);
      if (!record) return Fail("simulate-merge", where + ": " + error, kSimulateFailed);
      Entry entry{std::move(*record), line, where};
      // A copy, because entry is moved into the map below while later lines are still compared
      // with the first.
      if (!first) first = entry;
      const MatchRecord& a = first->record;
      const MatchRecord& b = entry.record;
      if (a.runSeed != b.runSeed || a.bot != b.bot || a.matches != b.matches) {
        std::ostringstream fault;
        fault << where << " is from another run (seed " << b.runSeed << ", bot " << b.bot << ", "
              << b.matches << " matches) than " << first->where << " (seed " << a.runSeed
              << ", bot " << a.bot << ", " << a.matches << " matches)";
        return Fail("simulate-merge", fault.str(), kSimulateFailed);
      }
      if (const auto it = byMatch.find(b.match); it != byMatch.end()) {
        return Fail(
            "simulate-merge",
            "match " + std::to_string(b.match) + " is in " + it->second.where + " and in " + where,
            kSimulateFailed);
      }
      // b refers into entry, which the next line moves from, so the key is taken out beforehand.
      const int match = b.match;
      byMatch.emplace(match, std::move(entry));
    }
  }
  if (!first) return Fail("simulate-merge", "the files hold no matches", kSimulateFailed);
  const int matches = first->record.matches;
  // Duplicates were refused above, so a matching size is taken as a full set.
  if (static_cast<int>(byMatch.size()) != matches) {
    std::string missing;
    int count = 0;
    for (int match = 0; match < matches; ++match) {
      if (byMatch.contains(match)) continue;
      // count covers each gap but the text names only the first ten: 14 missing matches give ten
      // numbers and ", ...".
      if (++count <= 10) missing += (missing.empty() ? "" : ", ") + std::to_string(match);
    }
    if (count > 10) missing += ", ...";
    return Fail("simulate-merge",
                "the run's " + std::to_string(matches) + " matches lack " + std::to_string(count) +
                    " (a shard left out?): " + missing,
                kSimulateFailed);
  }
  Output output(options.out);
  if (!output.Opened())
    return Fail("simulate-merge", "cannot write " + options.out->string(), kSimulateBadUsage);
  std::vector<MatchRecord> records;
  for (const auto& [match, entry] : byMatch) {
    // The line is passed on as read, not built again from the record.
    output.Line(entry.line);
    records.push_back(entry.record);
  }
  if (!output.Commit(error)) return Fail("simulate-merge", error, kSimulateFailed);
  RunSummary::Print(records, std::cerr);
  return kSimulateOk;
}

}  // namespace zor::sim
