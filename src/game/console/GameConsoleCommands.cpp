/*
 * Offers console commands that act on the currency and unit services. The constructor finds both
 * services in the list and follows the fight events to know whether a match is running.
 * DescribeConsoleCommands binds command names to the methods, which check that state, call a
 * service and mostly print the result. Either service may be absent, so each command checks what
 * it needs before using it.
 */
#include "game/console/GameConsoleCommands.h"

#include <string>

#include "framework/console/Console.h"
#include "framework/core/IZorService.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/units/IUnitService.h"

namespace zor::gameconsole {

namespace {

constexpr const char* kNoMatch = "no match is running";

}  // namespace

GameConsoleCommands::GameConsoleCommands(const std::vector<core::IZorService*>& services) {
  for (core::IZorService* service : services) {
    // Services are recognised by interface, not by position; if several match, the last one is
    // kept.
    if (auto* currency = dynamic_cast<currency::ICurrencyService*>(service)) _currency = currency;
    if (auto* units = dynamic_cast<units::IUnitService*>(service)) _units = units;
  }
  // The unit service keeps its hearts after a match; a surrender then would cost trophies again.
  if (_units != nullptr) {
    // The handlers hold a plain this pointer, so this object must stay alive for as long as the
    // unit service can raise these events.
    _units->OnFightStarted() += [this] { _matchRunning = true; };
    _units->OnFightEnded() += [this](bool) { _matchRunning = false; };
  }
}

void GameConsoleCommands::DescribeConsoleCommands(console::ConsoleInstanceMethods& methods) {
  using console::ConsoleCommandAttribute;
  // Binds to this very object, so the console's calls reach the services found in the constructor.
  methods.Method(ConsoleCommandAttribute("add_tokens", "N: adds N tokens to this match"), *this,
                 &GameConsoleCommands::AddTokens);
  methods.Method(ConsoleCommandAttribute("add_gold", "N: adds N gold (changes saved progress)"),
                 *this, &GameConsoleCommands::AddGold);
  methods.Method(ConsoleCommandAttribute("spawn_unit", "adds a base unit to the army"), *this,
                 &GameConsoleCommands::SpawnUnit);
  methods.Method(
      ConsoleCommandAttribute("surrender", "loses the match at once (changes saved trophies)"),
      *this, &GameConsoleCommands::Surrender);
  methods.Method(ConsoleCommandAttribute("round", "shows the round, hearts and army"), *this,
                 &GameConsoleCommands::ShowRound);
}

// True implies that _units is set, which is why the commands below use it without a check of their
// own.
bool GameConsoleCommands::MatchRunning() const { return _units != nullptr && _matchRunning; }

void GameConsoleCommands::AddTokens(int amount) {
  // A missing currency service gives the same message as having no match.
  if (_currency == nullptr || !MatchRunning()) {
    console::Console::WriteLine(kNoMatch);
    return;
  }
  _currency->AddTokens(amount);
  // Prints the total read back from the service, not the amount added.
  console::Console::WriteLine("tokens: " + std::to_string(_currency->Tokens()));
}

void GameConsoleCommands::AddGold(int amount) {
  // Gold belongs to saved progress, so no running match is needed; without the service nothing is
  // printed.
  if (_currency == nullptr) return;
  _currency->AddGold(amount);
  console::Console::WriteLine("gold: " + std::to_string(static_cast<long long>(_currency->Gold())));
}

void GameConsoleCommands::SpawnUnit() {
  if (!MatchRunning()) {
    console::Console::WriteLine(kNoMatch);
    return;
  }
  _units->SpawnUnit();
  console::Console::WriteLine("units: " + std::to_string(_units->NumberOfUnits()));
}

void GameConsoleCommands::Surrender() {
  if (!MatchRunning()) {
    console::Console::WriteLine(kNoMatch);
    return;
  }
  // Prints nothing itself on success. The running flag changes only when the unit service raises
  // its fight-ended event.
  _units->Surrender();
}

void GameConsoleCommands::ShowRound() {
  if (!MatchRunning()) {
    console::Console::WriteLine(kNoMatch);
    return;
  }
  // Prints a line such as "round 3, hearts 2 to 1, units 5", with your hearts before the enemy's.
  console::Console::WriteLine("round " + std::to_string(_units->CurrentRound()) + ", hearts " +
                              std::to_string(_units->YourHearts()) + " to " +
                              std::to_string(_units->EnemyHearts()) + ", units " +
                              std::to_string(_units->NumberOfUnits()));
}

}  // namespace zor::gameconsole
