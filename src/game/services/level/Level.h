/*
 * Holds the data of one authored level: a map template and three bumper models. Describe fills the
 * fields, Validate then reports what is missing or of the wrong type, and the getters hand out
 * references without checking anything.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Fields.h"

namespace zor::buildings {
class BuildingModel;
}

namespace zor::level {

// One authored board and the three bumpers of the first offer after the app starts.
class Level {
 public:
  void Describe(engine::Fields& fields);
  void Validate(engine::Fields& faults, const std::string& path) const;

  [[nodiscard]] const engine::TemplateRef& Map() const { return _map; }
  [[nodiscard]] const std::shared_ptr<buildings::BuildingModel>& Bumper1() const {
    return _bumper1;
  }
  [[nodiscard]] const std::shared_ptr<buildings::BuildingModel>& Bumper2() const {
    return _bumper2;
  }
  [[nodiscard]] const std::shared_ptr<buildings::BuildingModel>& Bumper3() const {
    return _bumper3;
  }

 private:
  // Empty, like the bumpers below, in a default-made Level.
  engine::TemplateRef _map;
  std::shared_ptr<buildings::BuildingModel> _bumper1;
  std::shared_ptr<buildings::BuildingModel> _bumper2;
  std::shared_ptr<buildings::BuildingModel> _bumper3;
};

}  // namespace zor::level
