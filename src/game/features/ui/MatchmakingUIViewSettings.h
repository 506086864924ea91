#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"

namespace zor::ui {

// The matchmaking screen and how long it pretends to search and then shows the opponent.
class MatchmakingUIViewSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "MatchmakingUIViewSettings";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  [[nodiscard]] const engine::TemplateRef& Prefab() const { return _prefab; }
  // Shortest and longest search, seconds.
  [[nodiscard]] glm::vec2 MinMaxSearchDuration() const { return _minMaxSearchDuration; }
  [[nodiscard]] float MatchMadeDuration() const { return _matchMadeDuration; }

  void SetDurations(glm::vec2 minMaxSearchDuration, float matchMadeDuration) {
    _minMaxSearchDuration = minMaxSearchDuration;
    _matchMadeDuration = matchMadeDuration;
  }

 private:
  engine::TemplateRef _prefab;
  glm::vec2 _minMaxSearchDuration{1.0f, 2.0f};
  float _matchMadeDuration = 1.5f;
};

}  // namespace zor::ui
