#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui
namespace zor::buildings {
class BuildingModel;
}

namespace zor::ui {

class CardUIViewSettings;
class ClickDownButtonUIView;

// One card of the offer on the fight screen. Its price grows with every purchase; the kind it
// offers (none for the unit card) is set by UpdateUI. Made as one of the kinds below.
class CardUIView : public core::View {
 public:
  using Clicked = std::function<void(CardUIView& card)>;

  static constexpr const char* kAppearsState = "ANIM_CardAppears";
  static constexpr const char* kSelectedState = "ANIM_CardSelected";
  static constexpr const char* kDisappearsState = "ANIM_CardDisappears";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  // Presses call onClicked with this card.
  void Init(Clicked onClicked);

  [[nodiscard]] int NumberOfUpgrades() const { return _numberOfUpgrades; }
  // Also writes the new price on the card.
  void SetNumberOfUpgrades(int numberOfUpgrades);
  [[nodiscard]] int Price() const;
  [[nodiscard]] const std::shared_ptr<buildings::BuildingModel>& BuildingModel() const {
    return _buildingModel;
  }
  [[nodiscard]] const std::shared_ptr<CardUIViewSettings>& Settings() const { return _settings; }

  // Offers the kind: name, picture, shown; plays the appear animation when it can be seen.
  void UpdateUI(const std::shared_ptr<buildings::BuildingModel>& buildingModel, bool canBeMerged);
  // A kind already on the board: the highlight turns; off, it comes to rest.
  void SetCanBeMergedAnimation(bool value);
  void TriggerSelectedAnimation();
  void PlayDisappearAnimation();
  void SetCanAfford(bool value);

 protected:
  CardUIView() = default;

 private:
  // Plays the state from its start, only when the card can be seen.
  void PlayIfVisible(const char* state);

  engine::Ref<engine::Animator> _animator;
  std::shared_ptr<CardUIViewSettings> _settings;
  engine::Ref<ClickDownButtonUIView> _button;
  engine::Ref<engine::ui::Text> _nameText;
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<engine::ui::Image> _iconImage;
  engine::Ref<engine::GameObject> _circleEffectTransform;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

  int _numberOfUpgrades = 0;
  std::shared_ptr<buildings::BuildingModel> _buildingModel;
};

}  // namespace zor::ui
