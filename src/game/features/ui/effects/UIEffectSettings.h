#pragma once

#include <string_view>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"

namespace zor::ui {

// What every floating-text kind authors: the template of one instance and how many are made
// at start. Each kind's record derives from this with its own record type.
class UIEffectSettings : public engine::Record {
 public:
  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  [[nodiscard]] const engine::TemplateRef& Prefab() const { return _prefab; }
  [[nodiscard]] int PoolSize() const { return _poolSize; }

  void SetPoolSize(int poolSize) { _poolSize = poolSize; }

 protected:
  // The authored name of the template field.
  [[nodiscard]] virtual std::string_view PrefabFieldName() const { return "_prefab"; }

 private:
  engine::TemplateRef _prefab;
  int _poolSize = 0;
};

}  // namespace zor::ui
