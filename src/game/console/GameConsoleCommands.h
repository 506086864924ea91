/*
 * Declares a console command object that holds raw pointers to the currency and unit services plus
 * a match flag.
 */
#pragma once

#include <vector>

#include "framework/console/IConsoleCommandObject.h"

namespace zor::core {
class IZorService;
}
namespace zor::currency {
class ICurrencyService;
}
namespace zor::units {
class IUnitService;
}

namespace zor::gameconsole {

// The game's cheat commands, bound to the running services.
class GameConsoleCommands : public console::IConsoleCommandObject {
 public:
  explicit GameConsoleCommands(const std::vector<core::IZorService*>& services);

  void DescribeConsoleCommands(console::ConsoleInstanceMethods& methods) override;

  void AddTokens(int amount);
  void AddGold(int amount);
  void SpawnUnit();
  void Surrender();
  void ShowRound();

 private:
  [[nodiscard]] bool MatchRunning() const;

  // Neither pointer is owned, and forward declarations are enough for them, so including this
  // header does not pull in the service interfaces.
  currency::ICurrencyService* _currency = nullptr;
  units::IUnitService* _units = nullptr;
  bool _matchRunning = false;
};

}  // namespace zor::gameconsole
