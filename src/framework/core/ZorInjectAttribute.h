#pragma once

#include <span>

#include "framework/core/ISettingsRecord.h"
#include "framework/core/IZorService.h"

namespace engine {
class Camera;
}

namespace zor::core {

// Fills the injection points of all services in one pass, then notifies them.
class ZorInjectAttribute {
 public:
  // For every point of every service, services in array order and points in declaration
  // order: a point named "_mainCamera" receives mainCamera; a point named "_settings" receives
  // the first field of settings whose declared type is exactly the point's type; any other
  // point receives the first service that is one of its type. A point that fits nothing keeps
  // its value. Then HandleDependenciesInjected is called on every service in array order.
  static void Inject(std::span<IZorService* const> services, engine::Camera* mainCamera,
                     const ISettingsRecord& settings);
};

}  // namespace zor::core
