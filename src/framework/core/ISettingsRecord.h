#pragma once

#include "framework/core/SettingsFields.h"

namespace zor::core {

// A settings record that can be searched by field type, like AppConfig.
class ISettingsRecord {
 public:
  virtual ~ISettingsRecord() = default;
  virtual void DeclareFields(SettingsFields& fields) const = 0;
};

}  // namespace zor::core
