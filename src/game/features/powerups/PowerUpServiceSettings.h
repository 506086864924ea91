/*
 * Holds the content record that tells the power-up service which kinds to draw and how long to
 * wait between attempts.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"

namespace zor::powerups {

class PowerUpModel;

class PowerUpServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "PowerUpServiceSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // The kinds drawn from, uniformly.
  [[nodiscard]] const std::vector<std::shared_ptr<PowerUpModel>>& Models() const { return _models; }
  // Seconds between two spawn attempts.
  [[nodiscard]] float SpawnTime() const { return _spawnTime; }

 private:
  // The draw picks an index, so a repeated kind weighs more: with A, A, B, A has two chances in
  // three.
  std::vector<std::shared_ptr<PowerUpModel>> _models;
  float _spawnTime = 1.0f;
};

}  // namespace zor::powerups
