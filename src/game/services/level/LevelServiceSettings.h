#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"
#include "game/services/level/Level.h"

namespace zor::level {

class LevelServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "LevelServiceSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // Played in turn, one per match, then again from the first.
  [[nodiscard]] const std::vector<Level>& Levels() const { return _levels; }

 private:
  std::vector<Level> _levels;
};

}  // namespace zor::level
