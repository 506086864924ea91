/*
 * Lists the bots in one table that both the lookup and the name list walk, so a new entry shows up
 * in each without further change.
 */
#include "sim/BotTable.h"

#include "sim/bots/GreedyBot.h"
#include "sim/bots/IdleBot.h"
#include "sim/bots/LookaheadBot.h"
#include "sim/bots/RandomBot.h"

namespace zor::sim {

const std::vector<BotEntry>& BotTable::All() {
  // Built on the first call and kept until the program ends, so the pointers Find returns stay
  // valid. Each maker returns a new bot; the idle one drops the seed, as its constructor takes
  // none.
  static const std::vector<BotEntry> bots = {
      {"idle", "never buys anything", [](std::uint64_t) { return std::make_unique<IdleBot>(); }},
      {"random", "about once a second buys a random affordable card and drops it on a random cell",
       [](std::uint64_t seed) { return std::make_unique<RandomBot>(seed); }},
      {"greedy",
       "builds a route: bumpers steering the stream through class, economy and spawner buildings",
       [](std::uint64_t seed) { return std::make_unique<GreedyBot>(seed); }},
      {"lookahead",
       "tries the greedy bot's best purchases on forked copies of the match and makes the best",
       [](std::uint64_t seed) { return std::make_unique<LookaheadBot>(seed); }},
  };
  return bots;
}

const BotEntry* BotTable::Find(std::string_view name) {
  for (const BotEntry& bot : All()) {
    // Compares the whole name, case included: Greedy with a capital finds nothing.
    if (bot.name == name) return &bot;
  }
  return nullptr;
}

std::string BotTable::Names() {
  std::string names;
  for (const BotEntry& bot : All()) {
    // The comma goes before each name but the first, which gives "idle, random, greedy, lookahead"
    // with none at the end.
    if (!names.empty()) names += ", ";
    names += bot.name;
  }
  return names;
}

}  // namespace zor::sim
