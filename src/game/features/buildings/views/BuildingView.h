#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "framework/ui/View.h"
#include "game/features/buildings/views/IChildTriggerReceiver.h"

namespace engine {
class Animator;
namespace physics {
class TriggerVolume;
}
namespace ui {
class Button;
}
}  // namespace engine
namespace zor::core {
class SliderUIView;
class ZorTimer;
}  // namespace zor::core
namespace zor::units {
class Unit;
}

namespace zor::buildings {

class BuildingViewSettings;

// The scene object of a building: its tier objects, reaction animation, cooldown bar, delete
// button, and the trigger volume through which units touch it. Made with its building (from
// the model's template, or placed in the map) and destroyed with it.
class BuildingView : public core::View, public IChildTriggerReceiver {
 public:
  using UnitHitCallback = std::function<void(units::Unit& unit)>;
  using DeleteCallback = std::function<void()>;

  // A new instance of the template under parent, initialised with both callbacks. Throws
  // std::runtime_error when the template carries no BuildingView on its root.
  static BuildingView& Create(engine::Transform& parent, const engine::TemplateRef& prefab,
                              DeleteCallback onDeleteButtonClicked, UnitHitCallback onUnitHit);
  // Set by its building. (World canvases are seen through the main camera already; there is
  // nothing to bind.)
  void SetSettings(std::shared_ptr<BuildingViewSettings> settings) {
    _settings = std::move(settings);
  }

  void Describe(engine::Fields& fields) override;

  // A bought building's view: the delete button calls back.
  virtual void Init(DeleteCallback onDeleteButtonClicked, UnitHitCallback onUnitHit);
  // A pre-placed building's view: it cannot be deleted.
  virtual void Init(UnitHitCallback onUnitHit);
  // Shows the bar only for a value above 0.
  virtual void SetCooldownSliderValue(float value);
  void OnChildTriggerEnter(engine::GameObject& other) override;

  // The building is gone; later contacts reach nothing.
  void ClearUnitHitCallback() { _onUnitHit = nullptr; }

  // Shows tier object `tier - 1` only; a tier beyond the list shows none.
  void UpdateTier(int tier);
  void AnimateScale();
  // Ignored while the reaction animation still runs.
  void PlayAnimation();
  void HandleClicked();
  void SetDeleteButtonActive(bool value);
  void SetColliderEnabled(bool value);
  // Stops the running animations (their end actions never run) and removes the object.
  void Destroy();

 protected:
  // Plays "Animation" from its start on the machine and enables it.
  static void StartAnimator(engine::Animator* animator);
  // Starts the reaction animation and its timer; `onEnd` runs when the timer ends.
  void StartAnimation(std::function<void()> onEnd);
  [[nodiscard]] bool IsAnimating() const { return _ongoingAnimation != nullptr; }
  [[nodiscard]] const std::shared_ptr<BuildingViewSettings>& Settings() const { return _settings; }
  [[nodiscard]] engine::Ref<BuildingView> Self() { return engine::Ref<BuildingView>(this); }

 private:
  void Setup(UnitHitCallback onUnitHit);
  void StopTimer(core::ZorTimer*& timer);

  std::shared_ptr<BuildingViewSettings> _settings;

  engine::Ref<engine::Animator> _animator;
  float _animationDuration = 0.0f;
  engine::Ref<engine::physics::TriggerVolume> _collider;
  std::vector<engine::Ref<engine::GameObject>> _tiers;
  engine::Ref<engine::ui::Button> _deleteButton;
  engine::Ref<engine::GameObject> _deleteButtonObject;
  engine::Ref<core::SliderUIView> _cooldownSlider;
  engine::Ref<engine::GameObject> _cooldownSliderObject;

  UnitHitCallback _onUnitHit;
  core::ZorTimer* _ongoingAnimation = nullptr;
  core::ZorTimer* _ongoingScaleAnimation = nullptr;
  bool _destroyed = false;
};

}  // namespace zor::buildings
