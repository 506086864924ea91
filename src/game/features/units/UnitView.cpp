/*
 * Puts a unit on screen and carries its changes to the scene object. Both Create overloads go
 * through Make, which instantiates the template, places it and calls Init; Init binds the unit and
 * records the scale and colours that later calls start from, so it has to come first. After that
 * the size is the recorded scale times a health factor and a place factor, and a flash swaps the
 * recorded colours for white and back. The flash and death timers reach the view through a Ref,
 * because it can be gone before they end.
 */
#include "game/features/units/UnitView.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/core/ZorTimer.h"
#include "framework/helpers/KMBHelper.h"
#include "framework/ui/SliderUIView.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitSetup.h"
#include "game/features/units/UnitViewSettings.h"

namespace zor::units {

namespace {

// Parameter ids, looked up once.
struct AnimationIds {
  // These strings have to match the parameter names in the animator, or the setters below address
  // nothing in it.
  int isRunning = engine::Animator::StringToHash("IsRunning");
  int isRolling = engine::Animator::StringToHash("IsRolling");
  int isAttacking = engine::Animator::StringToHash("IsAttacking");
  int wallSlam = engine::Animator::StringToHash("WallSlam");
  int isDead = engine::Animator::StringToHash("IsDead");
};

// The static is built on the first call, so the hashing does not run during static initialisation.
const AnimationIds& Ids() {
  static const AnimationIds ids;
  return ids;
}

}  // namespace

UnitView* UnitView::Make(engine::Scene& scene, const engine::TemplateRef& prefab,
                         engine::Transform* parent, const glm::vec3& position,
                         const glm::quat& rotation, std::shared_ptr<Unit> unit) {
  if (!prefab) return nullptr;
  engine::GameObject& object = scene.Instantiate(prefab, parent);
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetRotation(rotation);
  UnitView* view = object.GetComponent<UnitView>();
  // A template without a UnitView on its root is unusable here, so the new object is destroyed
  // again instead of being left in the scene without an owner.
  if (view == nullptr) {
    scene.Destroy(object);
    return nullptr;
  }
  view->Init(std::move(unit));
  return view;
}

UnitView* UnitView::Create(const engine::TemplateRef& prefab, const glm::vec3& position,
                           const glm::quat& rotation, std::shared_ptr<Unit> unit) {
  // The unit must not be null, and its setup is read before the pointer is moved into Make.
  engine::GameObject* parent = unit->Setup()->parent.Get();
  if (parent == nullptr) return nullptr;
  return Make(parent->GetScene(), prefab, &parent->GetTransform(), position, rotation,
              std::move(unit));
}

// The current view is only read, not destroyed, so both exist until the caller removes the old
// one. The new view starts with its canvas hidden and a place factor of 1; in the arena it needs
// its own ShowInFight.
UnitView* UnitView::Create(const engine::TemplateRef& prefab, UnitView& current,
                           std::shared_ptr<Unit> unit) {
  return Make(current.GetScene(), prefab, current.GetTransform().Parent(), current.Position(),
              current.Rotation(), std::move(unit));
}

void UnitView::Describe(engine::Fields& f) {
  f.Field("_animator", _animator);
  f.Field("_rigidbody", _rigidbody);
  f.Field("_tiers", _tiers);
  f.Field("_renderers", _renderers);
  f.Field("_whiteColor", _whiteColor);
  f.Field("_canvas", _canvas);
  f.Field("_healthText", _healthText);
  f.Field("_healthSlider", _healthSlider);
  f.Field("_healthSliderFill", _healthSliderFill);
  f.Field("_teamBase", _teamBase);
}

// The body is the one required reference. The others are tested for null at each use, so a
// template may leave them out.
void UnitView::Validate(engine::Fields& f) {
  // Without a body no trigger volume ever sees the unit, and the fight cannot move it.
  if (!_rigidbody) f.Fault("_rigidbody", "needs the unit's physics body");
}

void UnitView::Init(std::shared_ptr<Unit> unit) {
  _unit = std::move(unit);
  if (engine::ui::Image* fill = _healthSliderFill.Get()) fill->SetSprite(_unit->HealthSprite());
  // Taken before any scaling. Running Init again on a view that was already scaled would make the
  // scaled size the new base.
  _defaultScale = GetTransform().LocalScale();
  _colors.clear();
  for (const engine::Ref<engine::MeshRenderer>& renderer : _renderers) {
    // A missing renderer still gets an entry, which keeps _colors in step with _renderers by
    // index.
    _colors.push_back(renderer ? renderer->GetColor() : _whiteColor);
  }
  if (engine::GameObject* canvas = _canvas.Get()) canvas->SetActive(false);
  const UnitViewSettings* settings = Settings();
  if (engine::MeshRenderer* base = _teamBase.Get(); base != nullptr && settings != nullptr) {
    base->SetColor(_unit->IsYours() ? settings->YourTeamColor() : settings->EnemyTeamColor());
  }
}

// Also null when the setup carries no view settings; callers then skip the part that depends on
// them.
const UnitViewSettings* UnitView::Settings() const {
  return _unit != nullptr ? _unit->Setup()->viewSettings.get() : nullptr;
}

glm::vec3 UnitView::Position() const { return GetTransform().Position(); }
void UnitView::SetPosition(const glm::vec3& position) { GetTransform().SetPosition(position); }
glm::quat UnitView::Rotation() const { return GetTransform().Rotation(); }
void UnitView::SetRotation(const glm::quat& rotation) { GetTransform().SetRotation(rotation); }

void UnitView::LookAt(const glm::vec3& point) {
  const glm::vec3 forward = point - Position();
  // Compares the squared length, so points closer than 0.00001 count as the view's own position,
  // from which no direction can be taken.
  if (glm::dot(forward, forward) < 1e-10f) return;
  SetRotation(engine::LookRotation(forward));
}

// Saves work in two stages: the turn is computed only when direction, starting rotation or limit
// changed, and it is written only when the transform no longer holds the last result. For example,
// with a target 90 degrees away and a limit of 30, three calls turn the view, the fourth computes
// a turn that changes nothing, and the fifth, if the rotation has settled exactly, returns early.
void UnitView::TurnTowards(const glm::vec3& direction, float maxDegrees) {
  engine::Transform& transform = GetTransform();
  const TurnKey key{direction, transform.Rotation(), maxDegrees};
  const engine::Transform* parent = transform.Parent();
  // glm takes w first, so this is the identity rotation, used for a view without a parent.
  const glm::quat parentRotation =
      parent != nullptr ? parent->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // A byte comparison treats 0.0 and -0.0 as different, which costs a recomputation but cannot
  // reuse a wrong result.
  if (!_turnKnown || std::memcmp(&key, &_turnKey, sizeof key) != 0) {
    _turnKnown = true;
    _turnKey = key;
    _turnResult = engine::RotateTowards(key.from, engine::LookRotation(direction), maxDegrees);
  } else if (std::memcmp(&transform.LocalRotation(), &_turnLocal, sizeof _turnLocal) == 0 &&
             std::memcmp(&parentRotation, &_turnParentRotation, sizeof parentRotation) == 0) {
    // The same rotation under the same parent rotation gives the same local rotation, which
    // the view still holds: setting it again would change nothing.
    return;
  }
  SetRotation(_turnResult);
  // Read back after the write, since the local value depends on the parent's rotation as well.
  _turnLocal = transform.LocalRotation();
  _turnParentRotation = parentRotation;
}

// Tiers count from 1: tier 2 shows _tiers[1] and hides the rest. A tier of 0, or one above the
// list's size, hides them all.
void UnitView::UpdateTier(int tier) {
  for (std::size_t i = 0; i < _tiers.size(); ++i) {
    if (engine::GameObject* object = _tiers[i].Get()) {
      object->SetActive(tier == static_cast<int>(i) + 1);
    }
  }
}

void UnitView::UpdateScale(float health) {
  const UnitViewSettings* settings = Settings();
  if (settings == nullptr) return;
  // With a limit of 100 and multipliers from 1 to 2, 50 health gives a fill of 0.5 and a factor of
  // 1.5, while 250 health is clamped to a fill of 1 and a factor of 2.
  const float fill = std::clamp(health / settings->HealthScaleMultiplierLimit(), 0.0f, 1.0f);
  const float factor = settings->MinScaleMultiplier() +
                       (settings->MaxScaleMultiplier() - settings->MinScaleMultiplier()) * fill;
  _healthScale = factor;
  // Starts from _defaultScale each time, so repeated calls do not compound.
  GetTransform().SetLocalScale(_defaultScale * (_healthScale * _placeScale));
}

void UnitView::ShowInFight() {
  if (const UnitViewSettings* settings = Settings()) _placeScale = settings->FightScaleMultiplier();
  // Applies the stored health factor again, so entering the arena keeps the size earned from
  // health.
  GetTransform().SetLocalScale(_defaultScale * (_healthScale * _placeScale));
  if (engine::GameObject* canvas = _canvas.Get()) canvas->SetActive(true);
}

void UnitView::SetRigidbodyPositionLocked(bool value) {
  engine::physics::Body* body = _rigidbody.Get();
  if (body == nullptr) return;
  if (value) {
    body->SetLock(engine::physics::Body::Lock::Frozen);
  } else {
    body->SetLock(engine::physics::Body::Lock::MoveXZ);
    // The fight mask is 0x0001 | 0x0002 = 0x0003, which adds the units' own category. Locking
    // leaves this filter as it is.
    body->SetCollisionFilter(kUnitCategory, kFightMask);
  }
}

void UnitView::Move(const glm::vec3& positionDelta) {
  // The target is built from where the view stands now, not from an earlier move still waiting for
  // the physics step.
  if (engine::physics::Body* body = _rigidbody.Get())
    body->MovePosition(Position() + positionDelta);
}

void UnitView::StopMoving() {
  // The body ignores the vertical part, so this leaves it without horizontal motion.
  if (engine::physics::Body* body = _rigidbody.Get())
    body->SetVelocity(glm::vec3(0.0f, 1.0f, 0.0f));
}

void UnitView::SetRunningAnimation(bool value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(Ids().isRunning, value);
}

void UnitView::SetRollingAnimation(bool value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(Ids().isRolling, value);
}

void UnitView::SetAttackingAnimation(bool value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(Ids().isAttacking, value);
}

void UnitView::TriggerWallSlamAnimation() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(Ids().wallSlam);
}

void UnitView::SetDeathAnimation(bool value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(Ids().isDead, value);
  // The view may be destroyed before the second is over; the Ref then gives null and the callback
  // does nothing. Capturing the plain pointer would leave it dangling.
  engine::Ref<UnitView> self(this);
  _deathTimer = zor::core::ZorCoroutineRunner::Run(&_deathTimer, 1.0f, {}, [self] {
    if (UnitView* view = self.Get()) view->Destroy();
  });
}

void UnitView::HandleHealthChanged(float maxHealth, float health) {
  if (engine::ui::Text* text = _healthText.Get())
    text->SetText(zor::core::KMBHelper::Create(health, false));
  if (zor::core::SliderUIView* slider = _healthSlider.Get()) {
    // The maximum goes in before the value, so the new health is shown against the new maximum.
    if (maxHealth > 0.0f) slider->SetMaxValue(maxHealth);  // the bar cannot show a maximum of 0
    slider->SetValue(health);
  }
}

void UnitView::RotateCanvasTowardsCamera() {
  engine::GameObject* canvas = _canvas.Get();
  const engine::Camera* camera = _unit != nullptr ? _unit->Setup()->mainCamera : nullptr;
  if (canvas == nullptr || camera == nullptr) return;
  // Copies the camera's rotation instead of aiming at its position, so the bars of all units lie
  // parallel to the screen wherever they stand.
  canvas->GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void UnitView::HandleStatIncreased() {
  if (const UnitViewSettings* settings = Settings()) Flash(settings->WaveFlashDuration());
}

void UnitView::HandleDamageTaken() {
  if (const UnitViewSettings* settings = Settings()) Flash(settings->FightFlashDuration());
}

// A flash during a running one starts its own timer; the earlier one still restores the
// colours at its own end.
void UnitView::Flash(float duration) {
  // With flashes of 0.2 seconds started at 0 and at 0.1, the first timer brings the colours back
  // at 0.2, before the second one ends.
  ShowColors(true);
  engine::Ref<UnitView> self(this);
  _renderersTimer = zor::core::ZorCoroutineRunner::Run(&_renderersTimer, duration, {}, [self] {
    if (UnitView* view = self.Get()) view->ShowColors(false);
  });
}

void UnitView::ShowColors(bool white) {
  // Bounded by both lists, because _colors is empty until Init has run.
  for (std::size_t i = 0; i < _renderers.size() && i < _colors.size(); ++i) {
    if (engine::MeshRenderer* renderer = _renderers[i].Get())
      renderer->SetColor(white ? _whiteColor : _colors[i]);
  }
}

void UnitView::Destroy() {
  // Stop is given the address of a member, so it has to run while the view still exists, before
  // the scene destroys the object.
  if (_renderersTimer != nullptr) _renderersTimer->Stop(&_renderersTimer);
  GetScene().Destroy(GetGameObject());
}

}  // namespace zor::units
