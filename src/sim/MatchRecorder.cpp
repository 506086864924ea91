/*
 * Listens to the game's events and builds the match's statistics and checksum from them. The
 * constructor subscribes; purchases and tokens are counted as they happen, each wave end adds the
 * armies, each round end adds the board, and the fight's end writes the result and closes the
 * record. The checksum is a running hash, so the order of events and of the values within them
 * matters as much as the values. Adding, removing or moving a Fold call changes the checksum of
 * every match that reaches it.
 */
#include "sim/MatchRecorder.h"

#include <bit>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/features/buildings/BuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/UnitCardUIView.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitService.h"
#include "game/services/ui/HUDUIService.h"
#include "sim/MatchView.h"

namespace zor::sim {

// The handlers capture this and write through the two references, so the view and the record must
// outlive the stepping as well.
MatchRecorder::MatchRecorder(MatchView& view, MatchRecord& record) : _view(view), _record(record) {
  units::UnitService& units = view.Units();
  // Only the first round start passes the guard; it takes the balance at that moment as the base
  // for spending.
  units.OnRoundStarted() += [this] {
    if (_started) return;
    _started = true;
    _balance = _view.Tokens();
  };
  view.Currency().OnTokensEarned() += [this](int amount) {
    if (_started) _record.tokensEarned += amount;
  };
  // Spending is read from drops in the balance: 10 to 7 adds 3, while 7 to 9 only moves the
  // remembered balance. The comparison must come before the update.
  view.Currency().OnTokensChanged() += [this](int balance) {
    if (_started && balance < _balance) _record.tokensSpent += _balance - balance;
    _balance = balance;
  };
  buildings::BuildingService& buildings = view.BuildingsService();
  buildings.OnBuilt() += [this](const std::shared_ptr<buildings::Building>& building) {
    if (_started && building->IsMovable()) ++_record.cardsBought[building->Model()->Id()];
  };
  // A merge with wasBuilt unset also counts as a bought card; with it set, only the merge count
  // grows.
  buildings.OnMerged() +=
      [this](const std::shared_ptr<buildings::Building>& building, bool wasBuilt) {
        ++_record.merges;
        if (!wasBuilt) ++_record.cardsBought[building->Model()->Id()];
      };
  units.OnWaveEnded() += [this] { HandleWaveEnded(); };
  units.OnRoundEnded() += [this](bool youWon) { HandleRoundEnded(youWon); };
  units.OnFightEnded() += [this](bool youWon) { HandleFightEnded(youWon); };
}

// Adds one entry to each per-round list, so the two stay the same length. Your army is folded
// before the enemy's.
void MatchRecorder::HandleWaveEnded() {
  const units::UnitService& units = _view.Units();
  _record.unitsPerFight.push_back(static_cast<int>(units.WaveUnits().size()));
  _record.powerPerRound.push_back(
      {units.CalculatePower(units.WaveUnits()), units.CalculatePower(units.EnemyUnits())});
  for (const auto* army : {&units.WaveUnits(), &units.EnemyUnits()}) {
    for (const auto& unit : *army) {
      Fold(unit->Model()->Id());
      Fold(unit->Health());
      Fold(unit->Damage());
    }
  }
}

// The casts pick the overload: a plain int or bool converts equally well to the integer and the
// float version, and the call would not compile.
void MatchRecorder::HandleRoundEnded(bool youWon) {
  const units::UnitService& units = _view.Units();
  Fold(static_cast<std::uint64_t>(units.CurrentRound()));
  Fold(static_cast<std::uint64_t>(youWon));
  Fold(static_cast<std::uint64_t>(units.YourHearts()));
  Fold(static_cast<std::uint64_t>(units.EnemyHearts()));
  // Going through 32 bits keeps a negative balance from being sign-extended: -1 is folded as
  // 0xffffffff.
  Fold(static_cast<std::uint64_t>(static_cast<std::uint32_t>(_view.Tokens())));
  const auto& cells = _view.Cells();
  for (const auto& building : _view.Buildings()) {
    if (building->Model() != nullptr) Fold(building->Model()->Id());
    Fold(static_cast<std::uint64_t>(building->Tier()));
    // Folds the cell's index and not its pointer, since addresses can differ between runs. A
    // building whose cell is not in the list adds no index.
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] == building->Cell()) Fold(static_cast<std::uint64_t>(i));
    }
  }
}

void MatchRecorder::HandleFightEnded(bool youWon) {
  const units::UnitService& units = _view.Units();
  _ended = true;
  _record.won = youWon;
  _record.rounds = units.CurrentRound();
  _record.yourHearts = units.YourHearts();
  _record.enemyHearts = units.EnemyHearts();
  std::vector<ui::UnitCardUIView*> unitCards;
  if (ui::FightUIView* fight = _view.Hud().GetFightUIView()) {
    fight->GetGameObject().GetComponentsInChildren(unitCards, true);
  }
  for (const ui::UnitCardUIView* card : unitCards) {
    // The check above keeps a "unit" entry of 0 out of the map, because operator[] would create
    // one.
    if (card->NumberOfUpgrades() > 0) _record.cardsBought["unit"] += card->NumberOfUpgrades();
  }
  Fold(static_cast<std::uint64_t>(youWon));
  // Copied once, so anything folded after this point does not reach the record.
  _record.checksum = _hash;
}

// FNV-1a over exactly eight bytes, lowest first, whatever the machine's byte order: 0x0102 folds
// 02, 01 and six zeros.
void MatchRecorder::Fold(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    _hash ^= (value >> (8 * i)) & 0xffu;
    _hash *= 1099511628211ull;  // FNV-1a prime
  }
}

// The length follows the characters so that neighbouring texts cannot run together: "ab" then "c"
// hashes differently from "a" then "bc".
void MatchRecorder::Fold(std::string_view text) {
  for (const char c : text) {
    _hash ^= static_cast<unsigned char>(c);
    _hash *= 1099511628211ull;
  }
  Fold(static_cast<std::uint64_t>(text.size()));
}

// Folds the exact bits, so even a difference in the last place shows; 1.0 is folded as 0x3f800000.
void MatchRecorder::Fold(float value) {
  Fold(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

}  // namespace zor::sim
