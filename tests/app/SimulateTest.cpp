/*
 * Runs the simulate and simulate-merge commands through Battalion() and judges them by exit
 * status, by the text in out and err, and by the files they leave. Match records come back as one
 * JSON object per line, which Lines() turns into values the tests can index. Tests that write
 * files build their paths inside a TempFolder and pass them through Quoted(), so what is left in
 * that folder is evidence too. The interval test alone starts no command and calls RunSummary
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "sim/BotTable.h"
#include "sim/RunSummary.h"
#include "support/BattalionProcess.h"
#include "support/TempFolder.h"

namespace {

// A file that cannot be opened reads as an empty string, so a missing output shows up as zero
// records in the caller's count.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parsing throws on a line that is not JSON, a blank one included, which fails the calling test. A
// newline at the end of the output adds no extra record.
std::vector<nlohmann::json> Lines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Single quotes keep a path with spaces one argument; the path itself must not contain a single
// quote.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST(SimulateTest, EveryBotPlaysAWholeMatchThroughToItsEnd) {
  for (const zor::sim::BotEntry& bot : zor::sim::BotTable::All()) {
    const Outcome run = Battalion("simulate --matches 1 --seed 5 --bot " + std::string(bot.name));
    ASSERT_EQ(run.status, 0) << bot.name << "\n" << run.err;
    const std::vector<nlohmann::json> lines = Lines(run.out);
    // Stops here on a wrong count, as lines[0] below must exist.
    ASSERT_EQ(lines.size(), 1u) << bot.name;
    const nlohmann::json& match = lines[0];
    EXPECT_EQ(match["bot"], bot.name);
    const int rounds = match["rounds"];
    // Both sides start with 5 hearts, so a match won with 3 left must have taken 10 - 3 - 0 = 7
    // rounds.
    const int yours = match["heartsLeft"]["you"], theirs = match["heartsLeft"]["enemy"];
    // Exactly one side may be out of hearts, and it must be the one that "won" says lost; a draw
    // fails.
    EXPECT_TRUE(match["won"] ? theirs == 0 && yours > 0 : yours == 0 && theirs > 0) << match.dump();
    // Every round takes a heart from one side.
    EXPECT_EQ(rounds, 2 * 5 - yours - theirs) << match.dump();
    EXPECT_EQ(match["unitsPerFight"].size(), static_cast<size_t>(rounds));
    EXPECT_EQ(match["powerPerRound"].size(), static_cast<size_t>(rounds));
    EXPECT_GT(match["seconds"].get<double>(), 0.0);
    // Spending may exceed earnings by the starting tokens and no more: 70 earned allows 100 spent,
    // but not 101.
    EXPECT_GE(match["tokensEarned"].get<int>(), match["tokensSpent"].get<int>() - 30)
        << "30 at the start";
    EXPECT_NE(run.err.find("win rate"), std::string::npos) << run.err;
    if (bot.name == "idle") {
      EXPECT_TRUE(match["cardsBought"].empty());
      EXPECT_EQ(match["tokensSpent"], 0);
    } else {
      EXPECT_FALSE(match["cardsBought"].empty()) << bot.name << " buys something";
    }
  }
}

// Whole outputs are compared, so the order of the records and every field in them, "seconds"
// included, must not depend on the clock or on which job finishes first.
TEST(SimulateTest, TheSameArgumentsGiveTheSameBytesForAnyNumberOfJobs) {
  const std::string arguments = "simulate --matches 4 --bot random --seed 11";
  const Outcome once = Battalion(arguments);
  const Outcome again = Battalion(arguments);
  const Outcome parallel = Battalion(arguments + " --jobs 4");
  ASSERT_EQ(once.status, 0) << once.err;
  EXPECT_EQ(once.out, again.out);
  EXPECT_EQ(once.out, parallel.out);
  const std::vector<nlohmann::json> lines = Lines(once.out);
  ASSERT_EQ(lines.size(), 4u);
  std::vector<std::string> checksums;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["match"], i) << "in match order";
    // Four matches give levels 0, 1, 2, 0.
    EXPECT_EQ(lines[i]["level"], i % 3) << "the profile has played i matches";
    checksums.push_back(lines[i]["checksum"]);
  }
  // std::unique only finds equal neighbours, so the checksums are sorted first; it returns the end
  // when no two are equal.
  std::sort(checksums.begin(), checksums.end());
  EXPECT_EQ(std::unique(checksums.begin(), checksums.end()), checksums.end())
      << "every match is its own";
  const Outcome otherSeed = Battalion("simulate --matches 4 --bot random --seed 12");
  EXPECT_NE(once.out, otherSeed.out);
}

// Splitting a run over shards must lose nothing: the merged records and the summary in err both
// have to equal those of the undivided run.
TEST(SimulateTest, FourShardsMergedEqualTheSingleRun) {
  TempFolder temp;
  const Outcome whole = Battalion("simulate --matches 6 --bot random --seed 3 --jobs 2");
  ASSERT_EQ(whole.status, 0) << whole.err;
  std::string files;
  for (int k = 0; k < 4; ++k) {
    const auto file = temp.Path() / ("shard" + std::to_string(k));
    const Outcome shard = Battalion("simulate --matches 6 --bot random --seed 3 --shard " +
                                    std::to_string(k) + "/4 --out " + Quoted(file));
    ASSERT_EQ(shard.status, 0) << shard.err;
    EXPECT_TRUE(shard.out.empty());
    files += " " + Quoted(file);
  }
  const Outcome merged = Battalion("simulate-merge" + files);
  ASSERT_EQ(merged.status, 0) << merged.err;
  EXPECT_EQ(merged.out, whole.out);
  EXPECT_EQ(merged.err, whole.err) << "the same summary";

  // A shard left out, a shard given twice, a shard of another run: nothing is written.
  const auto out = temp.Path() / "merged";
  // The leading space lets the results be joined straight into an argument list.
  const auto shard = [&](int k) {
    return " " + Quoted(temp.Path() / ("shard" + std::to_string(k)));
  };
  const auto other = temp.Path() / "other";
  // Same bot, match count and shard number as the good file it replaces, so only the seed gives it
  // away.
  ASSERT_EQ(
      Battalion("simulate --matches 6 --bot random --seed 4 --shard 1/4 --out " + Quoted(other))
          .status,
      0);
  // The first two messages rely on shard 2 of 4 holding match 2 alone, as when match m goes to
  // shard m % 4: 0 and 4, 1 and 5, 2, 3.
  const std::pair<std::string, std::string> faults[] = {
      {shard(0) + shard(1) + shard(3), "the run's 6 matches lack 1 (a shard left out?): 2"},
      {shard(0) + shard(1) + shard(2) + shard(3) + shard(2), "match 2 is in "},
      {shard(0) + " " + Quoted(other) + shard(2) + shard(3),
       "is from another run (seed 4, bot random, 6 matches)"},
  };
  for (const auto& [arguments, fault] : faults) {
    const Outcome bad = Battalion("simulate-merge --out " + Quoted(out) + arguments);
    EXPECT_EQ(bad.status, 1) << arguments;
    // Finding the prefix with rfind from position 0 is a starts-with test.
    EXPECT_EQ(bad.err.rfind("battalion simulate-merge: ", 0), 0u) << bad.err;
    EXPECT_NE(bad.err.find(fault), std::string::npos) << bad.err;
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << "one line: " << bad.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << arguments;
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // command reads it. The line is valid JSON but no full match record.
  std::ofstream(temp.Path() / "broken") << "{\"match\": 1}\n";
  const Outcome broken = Battalion("simulate-merge " + Quoted(temp.Path() / "broken"));
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("broken line 1: not a match record"), std::string::npos) << broken.err;
}

TEST(SimulateTest, WrongArgumentsNameTheFaultOnOneLineAndWriteNothing) {
  TempFolder temp;
  const auto out = temp.Path() / "out.jsonl";
  const std::pair<const char*, const char*> cases[] = {
      {"simulate --bot clever", "unknown bot \"clever\" (bots: idle, random"},
      {"simulate --jobs 0", "--jobs needs a whole number of processes, 1 or more, not \"0\""},
      {"simulate --jobs", "--jobs needs a value"},
      {"simulate --matches 0", "--matches needs a whole number of matches, 1 or more, not \"0\""},
      {"simulate --seed x", "--seed needs a whole number"},
      {"simulate --shard 4/4", "--shard needs K/N with whole numbers 0 <= K < N"},
      {"simulate --shard 1-4", "--shard needs K/N"},
      {"simulate --shard /4", "--shard needs K/N"},
      {"simulate --shard 1/0", "--shard needs K/N"},
      {"simulate --shard -1/4", "--shard needs K/N"},
      {"simulate --fast", "unknown option \"--fast\""},
      {"simulate --bot idle --bot random", "--bot is given twice"},
      {"simulate --content /nowhere/at/all", "no content folder at \"/nowhere/at/all\""},
      {"simulate-merge", "needs the files of the shards to merge"},
  };
  // The --out option goes right after the command word, so "simulate --jobs" still ends in an
  // option without a value. For "simulate-merge" alone, find() gives npos and the whole text is
  // the command.
  for (const auto& [arguments, fault] : cases) {
    const std::string words(arguments);
    const std::string command = words.substr(0, words.find(' '));
    const Outcome run = Battalion(command + " --out " + Quoted(out) + words.substr(command.size()));
    // Wrong arguments exit with 2, while unusable shard files exit with 1 in the merge test.
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.err.rfind("battalion " + command + ": " + fault, 0), 0u) << arguments << "\n"
                                                                           << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << arguments << "\n" << run.err;
    EXPECT_TRUE(run.out.empty()) << arguments;
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path())) << arguments;
  }
}

TEST(SimulateTest, HelpPrintsTheUsageOfBothWords) {
  for (const char* word : {"simulate", "simulate-merge"}) {
    const Outcome help = Battalion(std::string(word) + " --help");
    EXPECT_EQ(help.status, 0) << word << "\n" << help.err;
    EXPECT_NE(help.out.find("battalion simulate-merge FILE..."), std::string::npos) << word << "\n"
                                                                                    << help.out;
  }
}

// Every folder the run might fall back on is pointed at an empty one. The data folder lies inside
// home, so one emptiness check covers both.
TEST(SimulateTest, MatchesPlayInTheirOwnFoldersAndLeaveThePlayersSavesAlone) {
  TempFolder home, scratch, temp;
  const auto out = temp.Path() / "run.jsonl";
  const Outcome run =
      Battalion("simulate --matches 2 --bot random --jobs 2 --out " + Quoted(out),
                "HOME=" + Quoted(home.Path()) + " XDG_DATA_HOME=" + Quoted(home.Path() / "data") +
                    " TMPDIR=" + Quoted(scratch.Path()));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(ReadFile(out)).size(), 2u);
  EXPECT_TRUE(std::filesystem::is_empty(home.Path())) << "no save folder of the player's";
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Path())) << "each match's folder is removed";
  // Counts the folder's entries: run.jsonl must be the only one.
  EXPECT_EQ(std::vector(std::filesystem::directory_iterator(temp.Path()), {}).size(), 1u)
      << "no partial file left";
}

TEST(SimulateTest, WinIntervalIsTheWilsonScoreInterval) {
  // The bounds are for 95 percent, z = 1.96. With 0 wins of 10 the upper one is 3.8416 / 13.8416 =
  // 0.2775, and 10 of 10 mirrors it: 1 - 0.2775 = 0.7225.
  const struct {
    int wins, matches;
    double low, high;
  } cases[] = {{0, 10, 0.0, 0.2775},
               {5, 10, 0.2366, 0.7634},
               {10, 10, 0.7225, 1.0},
               {600, 1000, 0.5693, 0.6299}};
  for (const auto& c : cases) {
    const auto interval = zor::sim::RunSummary::WinInterval(c.wins, c.matches);
    EXPECT_NEAR(interval.low, c.low, 1e-4) << c.wins << "/" << c.matches;
    EXPECT_NEAR(interval.high, c.high, 1e-4) << c.wins << "/" << c.matches;
  }
}

}  // namespace
