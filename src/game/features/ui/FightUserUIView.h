#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace zor::core {
class SliderUIView;
}
namespace zor::user {
class User;
}

namespace zor::ui {

class FightUserUIViewSettings;

// One side's panel on the fight screen: name, picture, hearts, the victory counter and the
// health and damage power bars. The panel itself is shown and hidden with the screen.
class FightUserUIView : public core::View {
 public:
  // One record for both panels, handed over by FightUIView::Create.
  void SetSettings(std::shared_ptr<FightUserUIViewSettings> settings) {
    _settings = std::move(settings);
  }

  void Describe(engine::Fields& f) override;

  using core::View::Show;
  void Show(const user::User& user);
  // Heart i is full when i < count.
  void SetHearts(int count);
  // "x" followed by the count: the hearts the adversary has lost.
  void SetVictoryCounterText(int count);
  void SetHealth(float value);
  void SetDamage(float value);

 private:
  // Refills the bar at every multiple of the threshold, one colour further each time.
  void SetPower(float value, float threshold, engine::ui::Text& text, core::SliderUIView& slider,
                engine::ui::Image& fill, engine::ui::Image& background);

  std::shared_ptr<FightUserUIViewSettings> _settings;
  engine::Ref<engine::ui::Text> _usernameText;
  engine::Ref<engine::ui::Image> _profileIconImage;
  std::vector<engine::Ref<engine::ui::Image>> _heartImages;
  std::string _fullHeart;
  std::string _emptyHeart;
  engine::Ref<engine::ui::Text> _victoryCounterText;
  engine::Ref<engine::ui::Image> _healthBackground;
  engine::Ref<engine::ui::Text> _healthText;
  engine::Ref<engine::ui::Image> _healthSliderFill;
  engine::Ref<core::SliderUIView> _healthSlider;
  engine::Ref<engine::ui::Image> _damageBackground;
  engine::Ref<engine::ui::Text> _damageText;
  engine::Ref<engine::ui::Image> _damageSliderFill;
  engine::Ref<core::SliderUIView> _damageSlider;
};

}  // namespace zor::ui
