/*
 * Checks how the currency service changes its token, gold and diamond balances, which events it
 * raises and what it saves. An AppRun injects the service together with a mock unit service, and
 * raising the mock's fight and round events drives the token income. Watch turns the currency
 * events into lines of text, so a test compares their order and values in one list. Gold and
 * diamonds also go through a saved file in a temporary folder, which tests read back or fill
 * beforehand.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/ZorInjectAttribute.h"
#include "game/features/currency/BuyGoldModel.h"
#include "game/features/currency/CurrencyService.h"
#include "game/features/currency/CurrencyServiceSettings.h"
#include "game/features/units/MockUnitService.h"
#include "support/RecordBuilder.h"
#include "support/TempDataFolder.h"

namespace zor::currency {
namespace {

// Holds the amounts the expected numbers rest on: 30 tokens at the start, 10 per round and 5 more
// for each economy building.
struct Settings : core::ISettingsRecord {
  std::shared_ptr<CurrencyServiceSettings> currency =
      RecordBuilder().Build<CurrencyServiceSettings>(
          {{"_startingTokens", 30}, {"_tokensPerRound", 10}, {"_tokensPerEconomyBuilding", 5}});
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_currencyServiceSettings", currency);
  }
};

// One app run's currency service, wired as the installer wires it.
struct AppRun {
  // Both services go in together, so that the currency service receives the mock and reacts to the
  // events a test raises on it.
  explicit AppRun(const Settings& settings) {
    std::array<core::IZorService*, 2> services{&units, &currency};
    core::ZorInjectAttribute::Inject(services, nullptr, settings);
  }
  // Declared before the currency service and therefore destroyed after it.
  units::MockUnitService units;
  CurrencyService currency;
};

// Runs on an empty data folder and records every currency event as "TokensChanged 30",
// "GoldEarned 12.5" ...
class CurrencyServiceTest : public ::testing::Test {
 protected:
  // Must be called for each new AppRun, as the subscriptions belong to that run's service.
  void Watch(CurrencyService& currency) {
    Record<double>(currency.OnGoldChanged(), "GoldChanged");
    Record<double>(currency.OnGoldEarned(), "GoldEarned");
    Record<double>(currency.OnDiamondsChanged(), "DiamondsChanged");
    Record<double>(currency.OnDiamondsEarned(), "DiamondsEarned");
    Record<int>(currency.OnTokensChanged(), "TokensChanged");
    Record<int>(currency.OnTokensEarned(), "TokensEarned");
  }

  template <class V>
  void Record(core::Event<V>& event, std::string name) {
    // The name is copied into the handler because the parameter is gone by the time an event
    // fires. The stream prints doubles in short form, so 10.0 is logged as "10".
    event += [this, name](V value) {
      std::ostringstream line;
      line << name << " " << value;
      events.push_back(line.str());
    };
  }

  TempDataFolder data;
  Settings settings;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// A change raises TokensChanged even when the amount is zero; TokensEarned follows only if the
// balance grew, and carries the growth, not the new balance.
TEST_F(CurrencyServiceTest, TokenChangesRaiseChangedAndEarnedOnlyOnGrowth) {
  struct Case {
    const char* name;
    std::function<void(CurrencyService&, units::IUnitService&)> act;
    int tokens;
    Events events;
  };
  const Case cases[] = {
      {"match start from 0",
       [](auto&, auto& u) { u.OnFightStarted().Invoke(); },
       30,
       {"TokensChanged 30", "TokensEarned 30"}},
      {"match start from a higher balance",
       [](auto& s, auto& u) {
         // A match start sets the balance to 30 instead of adding to it, so coming down from 50
         // earns nothing.
         s.AddTokens(50);
         u.OnFightStarted().Invoke();
       },
       30,
       {"TokensChanged 50", "TokensEarned 50", "TokensChanged 30"}},
      {"match start from a lower balance",
       [](auto& s, auto& u) {
         // From 12 up to 30 the balance grows by 18, which is the amount reported as earned.
         s.AddTokens(12);
         u.OnFightStarted().Invoke();
       },
       30,
       {"TokensChanged 12", "TokensEarned 12", "TokensChanged 30", "TokensEarned 18"}},
      {"add nothing", [](auto& s, auto&) { s.AddTokens(0); }, 0, {"TokensChanged 0"}},
      {"spend nothing", [](auto& s, auto&) { s.SpendTokens(0); }, 0, {"TokensChanged 0"}},
      {"spend beyond the balance",
       [](auto& s, auto&) { s.SpendTokens(7); },
       -7,
       {"TokensChanged -7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run per case, so the tokens start from 0 again.
    AppRun run(settings);
    events.clear();
    Watch(run.currency);
    c.act(run.currency, run.units);
    EXPECT_EQ(run.currency.Tokens(), c.tokens);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(CurrencyServiceTest, RoundEndPaysTheBaseAndEveryEconomyBuildingWhateverTheOutcome) {
  AppRun run(settings);
  Watch(run.currency);
  auto& service = run.currency;
  auto& units = run.units;
  int economyBuildings = 0;
  // The service asks this function for the count when it needs it. The capture is by reference, so
  // changing the variable later changes the next payout.
  service.GetNumberOfEconomyBuildings() = [&economyBuildings] { return economyBuildings; };
  units.OnFightStarted().Invoke();
  events.clear();

  // The flag passed with the round's end does not affect the payment: true pays 10 with no
  // buildings, and false below pays 10 + 3 * 5 = 25.
  units.OnRoundEnded().Invoke(true);
  economyBuildings = 3;
  EXPECT_EQ(service.TokensPerRound(), 25);
  units.OnRoundEnded().Invoke(false);

  EXPECT_EQ(service.Tokens(), 30 + 10 + 25);
  EXPECT_EQ(events,
            (Events{"TokensChanged 40", "TokensEarned 10", "TokensChanged 65", "TokensEarned 25"}));
}

TEST_F(CurrencyServiceTest, GoldAndDiamondChangesRaiseTheirEventsAndSaveAtOnce) {
  AppRun run(settings);
  Watch(run.currency);
  auto& service = run.currency;
  // Nothing is written before the first change, so the file read next comes from AddGold.
  EXPECT_FALSE(data.Has("currencyService"));

  service.AddGold(12.5);
  // Compares the exact text, including the indentation and the ".0" on whole amounts.
  EXPECT_EQ(data.Read("currencyService"), "{\n  \"_gold\": 12.5,\n  \"Diamonds\": 0.0\n}");
  service.SpendGold(2.5);
  service.AddDiamonds(4.0);
  service.SpendDiamonds(1.0);
  // Raises DiamondsChanged but not DiamondsEarned, unlike AddDiamonds.
  service.AddDiamondsSubtly(2.0);
  // Sets gold from 10 to 0 and saves it without raising an event, so the list below ends with the
  // diamonds.
  service.DeleteGoldProgress();

  EXPECT_EQ(events,
            (Events{"GoldChanged 12.5", "GoldEarned 12.5", "GoldChanged 10", "DiamondsChanged 4",
                    "DiamondsEarned 4", "DiamondsChanged 3", "DiamondsChanged 5"}));
  EXPECT_EQ(service.Gold(), 0.0);
  EXPECT_EQ(service.Diamonds(), 5.0);
  EXPECT_EQ(data.Read("currencyService"), "{\n  \"_gold\": 0.0,\n  \"Diamonds\": 5.0\n}");
}

TEST_F(CurrencyServiceTest, GoldPackIsBoughtAtExactlyItsPriceAndNotOneDiamondShort) {
  AppRun run(settings);
  Watch(run.currency);
  auto& service = run.currency;
  const auto pack = RecordBuilder().Build<BuyGoldModel>({{"_id", 1},
                                                         {"_name", "Pouch"},
                                                         {"_icon", "gold_pack_small"},
                                                         {"_price", 10.0},
                                                         {"_amount", 100.0}});
  // One short of the price of 10. The refusal must leave the balance as it is and raise no event.
  service.AddDiamonds(9.0);
  events.clear();

  EXPECT_FALSE(service.TryBuyingAGoldModel(*pack));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(service.Diamonds(), 9.0);

  // Brings the balance to exactly 10, which is enough: the price is taken down to 0 before the 100
  // gold arrives.
  service.AddDiamonds(1.0);
  events.clear();
  EXPECT_TRUE(service.TryBuyingAGoldModel(*pack));
  EXPECT_EQ(service.Diamonds(), 0.0);
  EXPECT_EQ(service.Gold(), 100.0);
  EXPECT_EQ(events, (Events{"DiamondsChanged 0", "GoldChanged 100", "GoldEarned 100"}));
}

// The two keys differ in style, "_gold" and "Diamonds". The second case swaps the styles, and both
// amounts then stay at 0.
TEST_F(CurrencyServiceTest, SavedAmountsLoadOnlyUnderTheirOwnKeysAndRunAnnouncesThem) {
  struct Case {
    const char* file;
    double gold;
    double diamonds;
  };
  const Case cases[] = {
      {"{\n  \"_gold\": 12.5,\n  \"Diamonds\": 3\n}", 12.5, 3.0},
      {"{\n  \"Gold\": 12.5,\n  \"_diamonds\": 3\n}", 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Written before the AppRun is made, so the file is in place whenever the service loads it.
    data.Write("currencyService", c.file);
    AppRun run(settings);
    events.clear();
    // Subscribes before Run, which is the call that announces the loaded balances.
    Watch(run.currency);
    run.currency.Run();

    EXPECT_EQ(run.currency.Gold(), c.gold);
    EXPECT_EQ(run.currency.Diamonds(), c.diamonds);
    std::ostringstream gold, diamonds;
    gold << "GoldChanged " << c.gold;
    diamonds << "DiamondsChanged " << c.diamonds;
    // Loaded amounts are announced as changed, not as earned. Tokens are announced too and start
    // at 0, since the file holds none.
    EXPECT_EQ(events, (Events{gold.str(), diamonds.str(), "TokensChanged 0"}));
  }
}

}  // namespace
}  // namespace zor::currency
