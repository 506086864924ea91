#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace zor::ui {

// A hint over the fight screen: a line of text and a hand that presses at one point, drags to
// another and lets go, over and over. It never takes a press. The ends are asked for every
// frame, so the hand follows a card or a piece that moves.
class HintUIView : public core::View {
 public:
  using ScreenPoint = std::function<glm::vec2()>;
  using Condition = std::function<bool()>;

  // Seconds of one press, drag and release.
  static constexpr float kLoopDuration = 2.2f;

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;
  void Update(float deltaTime) override;

  // Shows the hint; `seconds` 0 keeps it until Hide. While `drawnWhile` says no (the card it
  // starts from is away), nothing is drawn, but the hint stays on and its time runs.
  void ShowDrag(ScreenPoint from, ScreenPoint to, Condition drawnWhile, std::string text,
                float seconds = 0.0f);
  [[nodiscard]] const std::string& Text() const { return _text; }
  // Whether the text and the hand are drawn now.
  [[nodiscard]] bool IsDrawn() const;
  // The hand's fingertip, screen points (y up); only meaningful while the hand is shown.
  [[nodiscard]] glm::vec2 HandPosition() const;
  [[nodiscard]] bool IsHandShown() const;

 private:
  void PlaceHand();

  engine::Ref<engine::GameObject> _content;  // the text and the hand
  engine::Ref<engine::GameObject> _hand;
  engine::Ref<engine::ui::Text> _label;
  ScreenPoint _from;
  ScreenPoint _to;
  Condition _drawnWhile;
  std::string _text;
  float _time = 0.0f;
  float _secondsLeft = 0.0f;  // 0: until hidden
};

}  // namespace zor::ui
