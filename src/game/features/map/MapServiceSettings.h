#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Record.h"
#include "game/features/map/CannonSettings.h"

namespace zor::maps {

class MapServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "MapServiceSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // Largest squared world distance between the pointer's board point and a cell's position
  // for the pointer to be over that cell.
  [[nodiscard]] float MouseCellMaxSqrWorldDistance() const { return _mouseCellMaxSqrWorldDistance; }
  [[nodiscard]] const std::shared_ptr<maps::CannonSettings>& CannonSettings() const {
    return _cannonSettings;
  }

 private:
  float _mouseCellMaxSqrWorldDistance = 0.5f;
  std::shared_ptr<maps::CannonSettings> _cannonSettings;
};

}  // namespace zor::maps
