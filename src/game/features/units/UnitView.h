#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Scene;
namespace ui {
class Image;
class Text;
}  // namespace ui
namespace physics {
class Body;
}
}  // namespace engine
namespace zor::core {
class SliderUIView;
class ZorTimer;
}  // namespace zor::core

namespace zor::units {

class Unit;
class UnitViewSettings;

// The scene object of one unit: its physics body, animation state, tier objects, health
// display and flash. A trigger volume finds the unit that entered it through this view.
// Made and destroyed by its unit (and by the unit service at the end of a round); removes
// itself one second after its death animation started.
class UnitView final : public zor::core::View {
 public:
  // Collision categories: units touch trigger volumes always and each other in the fight.
  static constexpr int kUnitCategory = 0x0002;
  static constexpr int kWaveMask = 0x0001;
  static constexpr int kFightMask = 0x0001 | kUnitCategory;

  // A view from the template at a placement under the unit's setup's parent; null when that
  // parent is gone or the template has no UnitView on its root.
  static UnitView* Create(const engine::TemplateRef& prefab, const glm::vec3& position,
                          const glm::quat& rotation, std::shared_ptr<Unit> unit);
  // A replacement view at the current view's placement, under the same parent.
  static UnitView* Create(const engine::TemplateRef& prefab, UnitView& current,
                          std::shared_ptr<Unit> unit);

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;
  void Init(std::shared_ptr<Unit> unit);

  [[nodiscard]] const std::shared_ptr<Unit>& GetUnit() const { return _unit; }

  [[nodiscard]] glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  [[nodiscard]] glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  // Faces the point with world up as up; a point on the view's own position changes nothing.
  void LookAt(const glm::vec3& point);
  // Turns by at most `maxDegrees` towards facing along the direction, world up as up.
  void TurnTowards(const glm::vec3& direction, float maxDegrees);

  void UpdateTier(int tier);
  void UpdateScale(float health);

  // Locked: the body neither moves nor turns. Unlocked: it moves in x and z and bumps into
  // other units and the arena edges.
  void SetRigidbodyPositionLocked(bool value);
  // Moves the body by the delta through the next physics step.
  void Move(const glm::vec3& positionDelta);
  void StopMoving();

  void SetRunningAnimation(bool value);
  void SetRollingAnimation(bool value);
  void SetAttackingAnimation(bool value);
  void TriggerWallSlamAnimation();
  void SetDeathAnimation(bool value);

  // The unit has taken its place in the arena: drawn larger, with its health bar shown.
  void ShowInFight();

  void HandleHealthChanged(float maxHealth, float health);
  void RotateCanvasTowardsCamera();
  void HandleStatIncreased();
  void HandleDamageTaken();
  void Destroy();

 private:
  static UnitView* Make(engine::Scene& scene, const engine::TemplateRef& prefab,
                        engine::Transform* parent, const glm::vec3& position,
                        const glm::quat& rotation, std::shared_ptr<Unit> unit);
  // Null before Init.
  [[nodiscard]] const UnitViewSettings* Settings() const;
  void Flash(float duration);
  void ShowColors(bool white);

  // What the last turn started from; no padding, so it compares as bytes.
  struct TurnKey {
    glm::vec3 direction{0.0f};
    glm::quat from{1.0f, 0.0f, 0.0f, 0.0f};
    float maxDegrees = 0.0f;
  };
  static_assert(sizeof(TurnKey) == 8 * sizeof(float));

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::physics::Body> _rigidbody;
  std::vector<engine::Ref<engine::GameObject>> _tiers;
  // Surfaces that flash, their own colours kept at Init.
  std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
  std::vector<glm::vec4> _colors;
  glm::vec4 _whiteColor{1.0f};
  engine::Ref<engine::GameObject> _canvas;
  engine::Ref<engine::ui::Text> _healthText;
  engine::Ref<zor::core::SliderUIView> _healthSlider;
  engine::Ref<engine::ui::Image> _healthSliderFill;
  zor::core::ZorTimer* _renderersTimer = nullptr;
  zor::core::ZorTimer* _deathTimer = nullptr;
  // The base under the unit, in its side's colour.
  engine::Ref<engine::MeshRenderer> _teamBase;
  glm::vec3 _defaultScale{1.0f};
  float _healthScale = 1.0f;  // the factor UpdateScale last gave
  float _placeScale = 1.0f;   // 1 on the board, larger in the arena
  // A unit held in place by the crowd asks for the same turn step after step.
  bool _turnKnown = false;
  TurnKey _turnKey;
  glm::quat _turnResult{1.0f, 0.0f, 0.0f, 0.0f};
  // The local rotation the last turn set, and its parent's rotation then.
  glm::quat _turnLocal{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat _turnParentRotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::shared_ptr<Unit> _unit;
};

}  // namespace zor::units
