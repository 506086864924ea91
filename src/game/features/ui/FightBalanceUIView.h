#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace zor::ui {

// The fight panel's balance bar: the player's share of the health still standing on both
// sides fills it from the left, the enemy's from the right, and each side's count of living units stands at its end, so
// who is winning reads at a glance. It only reads the unit views under "Units", every frame
// the panel is shown.
class FightBalanceUIView : public engine::Component {
 public:
  void Describe(engine::Fields& f) override;
  void Update(float deltaTime) override;

 private:
  engine::Ref<engine::ui::Image> _yourShare;
  engine::Ref<engine::ui::Image> _enemyShare;
  engine::Ref<engine::ui::Text> _yourCountText;
  engine::Ref<engine::ui::Text> _enemyCountText;
};

}  // namespace zor::ui
