/*
 * Recomputes the two-sided health bar and unit counts from scratch on each update. It walks the
 * direct children of the bound parent, sums health and heads per side, then writes the results to
 * whichever widgets are set.
 */
#include "game/features/ui/FightBalanceUIView.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitView.h"

namespace zor::ui {

void FightBalanceUIView::Describe(engine::Fields& f) {
  f.Field("_yourShare", _yourShare);
  f.Field("_enemyShare", _enemyShare);
  f.Field("_yourCountText", _yourCountText);
  f.Field("_enemyCountText", _enemyCountText);
}

void FightBalanceUIView::Update(float /*deltaTime*/) {
  const engine::GameObject* units = _units.Get();
  if (units == nullptr) return;
  float yourHealth = 0.0f;
  float enemyHealth = 0.0f;
  int yours = 0;
  int enemies = 0;
  const engine::Transform& parent = units->GetTransform();
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const auto* view = parent.GetChild(i).GetGameObject().GetComponent<units::UnitView>();
    const units::Unit* unit = view != nullptr ? view->GetUnit().get() : nullptr;
    // Children without a unit view, views without a unit and dead units count for neither side.
    if (unit == nullptr || !unit->IsAlive()) continue;
    (unit->IsYours() ? yourHealth : enemyHealth) += unit->Health();
    ++(unit->IsYours() ? yours : enemies);
  }
  const float total = yourHealth + enemyHealth;
  // With no health left on either side the bar rests in the middle, which also avoids dividing by
  // zero. Health of 30 against 90 gives 30 / 120 = 0.25.
  const float yourShare = total > 0.0f ? yourHealth / total : 0.5f;
  if (engine::ui::Image* share = _yourShare.Get()) share->SetFillAmount(yourShare);
  // Derived from the first share, so the two fills always meet: 0.25 leaves 0.75.
  if (engine::ui::Image* share = _enemyShare.Get()) share->SetFillAmount(1.0f - yourShare);
  if (engine::ui::Text* text = _yourCountText.Get()) text->SetText(std::to_string(yours));
  if (engine::ui::Text* text = _enemyCountText.Get()) text->SetText(std::to_string(enemies));
}

}  // namespace zor::ui
