/*
 * Plays a looping hand gesture between two points that are looked up again on each placement.
 * ShowDrag stores the two point callbacks, the drawing condition, the text and the time limit,
 * then restarts the loop. Update advances the loop and the limit, and PlaceHand turns the loop
 * time into visibility and a position.
 */
#include "game/features/ui/hints/HintUIView.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <utility>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace zor::ui {
namespace {

// Parts of the loop, seconds: press at the start, drag, hold at the end, gone.
constexpr float kPressEnd = 0.35f;
constexpr float kDragEnd = 1.45f;
constexpr float kReleaseEnd = 1.85f;

// Eases the drag: the slope is zero at both ends, so the hand starts and stops gently. For t =
// 0.25 it gives 0.0625 * 2.5 = 0.15625.
float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void HintUIView::Describe(engine::Fields& f) {
  f.Field("_content", _content);
  f.Field("_hand", _hand);
  f.Field("_label", _label);
}

void HintUIView::Validate(engine::Fields& f) {
  if (!_content) f.Fault("_content", "must point to the object holding the text and the hand");
  if (!_hand) f.Fault("_hand", "must point to the hand's object");
  if (!_label) f.Fault("_label", "must point to the hint's Text");
}

void HintUIView::ShowDrag(ScreenPoint from, ScreenPoint to, Condition drawnWhile, std::string text,
                          float seconds) {
  _from = std::move(from);
  _to = std::move(to);
  _drawnWhile = std::move(drawnWhile);
  _text = std::move(text);
  if (_label) _label->SetText(_text);
  _time = 0.0f;
  _secondsLeft = seconds;
  Show();
  PlaceHand();
}

void HintUIView::Update(float deltaTime) {
  _time = std::fmod(_time + deltaTime, kLoopDuration);
  // A limit that starts at 0 never enters this branch, so such a hint stays until hidden from
  // outside.
  if (_secondsLeft > 0.0f) {
    _secondsLeft -= deltaTime;
    if (_secondsLeft <= 0.0f) {
      Hide();
      return;
    }
  }
  PlaceHand();
}

void HintUIView::PlaceHand() {
  // An empty condition counts as yes. The check comes before the end points are asked for, so
  // those callbacks never run while the condition says no.
  const bool drawn = !_drawnWhile || _drawnWhile();
  if (engine::GameObject* content = _content.Get()) content->SetActive(drawn);
  engine::GameObject* hand = _hand.Get();
  if (!drawn || hand == nullptr || !_from || !_to) return;
  hand->SetActive(_time < kReleaseEnd);
  // The clamp holds the hand at the start during the press and at the end until release. At 0.9 s
  // the value is 0.55 / 1.1 = 0.5, halfway along.
  const float drag = std::clamp((_time - kPressEnd) / (kDragEnd - kPressEnd), 0.0f, 1.0f);
  const glm::vec2 at = glm::mix(_from(), _to(), SmoothStep(drag));
  hand->GetTransform().SetPosition({at.x, at.y, 0.0f});
}

glm::vec2 HintUIView::HandPosition() const {
  const engine::GameObject* hand = _hand.Get();
  if (hand == nullptr) return glm::vec2(0.0f);
  return glm::vec2(hand->GetTransform().Position());
}

bool HintUIView::IsDrawn() const {
  const engine::GameObject* content = _content.Get();
  return content != nullptr && content->ActiveInHierarchy();
}

bool HintUIView::IsHandShown() const {
  const engine::GameObject* hand = _hand.Get();
  return hand != nullptr && hand->ActiveInHierarchy();
}

}  // namespace zor::ui
