/*
 * Writes one fighter's state into the widgets of a panel. Each setter pushes its value straight
 * into the scene and keeps no copy of it. Health and damage go through one shared routine and
 * differ only in threshold and widgets. Both need SetSettings to have been called first, while the
 * name, hearts and victory counter work without it.
 */
#include "game/features/ui/FightUserUIView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/KMBHelper.h"
#include "framework/ui/SliderUIView.h"
#include "game/features/ui/FightUserUIViewSettings.h"
#include "game/features/user/User.h"

namespace zor::ui {

void FightUserUIView::Describe(engine::Fields& f) {
  f.Field("_usernameText", _usernameText);
  f.Field("_profileIconImage", _profileIconImage);
  f.Field("_heartImages", _heartImages);
  f.Field("_fullHeart", _fullHeart);
  f.Field("_emptyHeart", _emptyHeart);
  f.Field("_victoryCounterText", _victoryCounterText);
  f.Field("_healthBackground", _healthBackground);
  f.Field("_healthText", _healthText);
  f.Field("_healthSliderFill", _healthSliderFill);
  f.Field("_healthSlider", _healthSlider);
  f.Field("_damageBackground", _damageBackground);
  f.Field("_damageText", _damageText);
  f.Field("_damageSliderFill", _damageSliderFill);
  f.Field("_damageSlider", _damageSlider);
}

void FightUserUIView::Show(const user::User& user) {
  if (_usernameText) _usernameText->SetText(user.Name());
  if (_profileIconImage) _profileIconImage->SetSprite(user.Icon());
}

void FightUserUIView::SetHearts(int count) {
  for (std::size_t i = 0; i < _heartImages.size(); ++i) {
    if (engine::ui::Image* heart = _heartImages[i].Get()) {
      // The index is made signed to match count, so a negative count gives all empty hearts; a
      // count above the number of images fills them all.
      heart->SetSprite(static_cast<int>(i) < count ? _fullHeart : _emptyHeart);
    }
  }
}

void FightUserUIView::SetVictoryCounterText(int count) {
  if (_victoryCounterText) _victoryCounterText->SetText("x" + std::to_string(count));
}

void FightUserUIView::SetHealth(float value) {
  // SetPower takes references and reads _settings, so one missing part leaves the whole bar
  // unchanged.
  if (_settings == nullptr || !_healthText || !_healthSlider || !_healthSliderFill ||
      !_healthBackground)
    return;
  SetPower(value, _settings->HealthThreshold(), *_healthText, *_healthSlider, *_healthSliderFill,
           *_healthBackground);
}

void FightUserUIView::SetDamage(float value) {
  if (_settings == nullptr || !_damageText || !_damageSlider || !_damageSliderFill ||
      !_damageBackground)
    return;
  SetPower(value, _settings->DamageThreshold(), *_damageText, *_damageSlider, *_damageSliderFill,
           *_damageBackground);
}

// With a threshold of 100 and four colours, 250 puts the slider at 50 and gives level 2: colour 3
// fills over colour 2. At exactly 200 the slider is at 0 over colour 2, which was the fill just
// before. Beyond that the colours stay at this last pair while the slider still wraps.
void FightUserUIView::SetPower(float value, float threshold, engine::ui::Text& text,
                               core::SliderUIView& slider, engine::ui::Image& fill,
                               engine::ui::Image& background) {
  text.SetText(core::KMBHelper::Create(value, false));
  slider.SetMaxValue(threshold);
  slider.SetValue(std::fmod(value, threshold));
  const std::vector<glm::vec4>& colors = _settings->PowerColors();
  // A bar needs a pair of colours, and size() - 2 is unsigned and would wrap with fewer.
  if (colors.size() < 2) return;
  const float topLevel = static_cast<float>(colors.size() - 2);
  const auto level =
      static_cast<std::size_t>(std::floor(std::clamp(value / threshold, 0.0f, topLevel)));
  fill.SetColor(colors[level + 1]);
  background.SetColor(colors[level]);
}

}  // namespace zor::ui
