/*
 * Turns a match record into one line of JSON and back. Both directions use the same key names, so
 * a field added to one has to be added to the other. Reading is strict: a missing key, a wrong
 * type or text that is not JSON throws inside the parser, and the one catch block turns that into
 * an error message and an empty result.
 */
#include "sim/MatchRecord.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace zor::sim {

namespace {

// Room for 16 digits and the terminator. Leading zeros are kept, so 255 becomes
// "00000000000000ff".
std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

// The ordered JSON type keeps keys in the order they are set here, so equal records give equal
// text.
std::string MatchRecord::ToJsonLine() const {
  nlohmann::ordered_json line;
  line["match"] = match;
  line["matches"] = matches;
  line["runSeed"] = runSeed;
  line["bot"] = bot;
  line["seed"] = seed;
  line["level"] = level;
  line["won"] = won;
  line["rounds"] = rounds;
  line["heartsLeft"] = {{"you", yourHearts}, {"enemy", enemyHearts}};
  line["tokensEarned"] = tokensEarned;
  line["tokensSpent"] = tokensSpent;
  // Created before the loop, so a match without purchases still writes {}; without the key
  // FromJsonLine would refuse the line. The array below is set up first for the same reason.
  line["cardsBought"] = nlohmann::ordered_json::object();
  for (const auto& [kind, count] : cardsBought) line["cardsBought"][kind] = count;
  line["merges"] = merges;
  line["unitsPerFight"] = unitsPerFight;
  line["powerPerRound"] = nlohmann::ordered_json::array();
  for (const RoundPower& power : powerPerRound) {
    line["powerPerRound"].push_back({{"you", power.you}, {"enemy", power.enemy}});
  }
  line["seconds"] = seconds;
  line["checksum"] = Hex(checksum);
  return line.dump();
}

std::optional<MatchRecord> MatchRecord::FromJsonLine(const std::string& line, std::string& error) {
  try {
    const nlohmann::json json = nlohmann::json::parse(line);
    MatchRecord r;
    r.match = json.at("match").get<int>();
    r.matches = json.at("matches").get<int>();
    r.runSeed = json.at("runSeed").get<std::uint64_t>();
    r.bot = json.at("bot").get<std::string>();
    r.seed = json.at("seed").get<std::uint64_t>();
    r.level = json.at("level").get<int>();
    r.won = json.at("won").get<bool>();
    r.rounds = json.at("rounds").get<int>();
    r.yourHearts = json.at("heartsLeft").at("you").get<int>();
    r.enemyHearts = json.at("heartsLeft").at("enemy").get<int>();
    r.tokensEarned = json.at("tokensEarned").get<int>();
    r.tokensSpent = json.at("tokensSpent").get<int>();
    for (const auto& [kind, count] : json.at("cardsBought").items())
      r.cardsBought[kind] = count.get<int>();
    r.merges = json.at("merges").get<int>();
    r.unitsPerFight = json.at("unitsPerFight").get<std::vector<int>>();
    for (const auto& power : json.at("powerPerRound")) {
      r.powerPerRound.push_back({power.at("you").get<double>(), power.at("enemy").get<double>()});
    }
    r.seconds = json.at("seconds").get<double>();
    // The checksum travels as hexadecimal text, unlike the seeds, which are plain numbers. Text
    // that does not start as a number throws and ends in the catch below.
    r.checksum = std::stoull(json.at("checksum").get<std::string>(), nullptr, 16);
    // The index counts from 0: in a run of 5, match 4 is accepted and match 5 refused. A run of 0
    // matches is refused too.
    if (r.match < 0 || r.matches <= 0 || r.match >= r.matches) {
      error =
          "match " + std::to_string(r.match) + " is outside a run of " + std::to_string(r.matches);
      return std::nullopt;
    }
    return r;
  } catch (const std::exception& failure) {
    error = std::string("not a match record: ") + failure.what();
    return std::nullopt;
  }
}

}  // namespace zor::sim
