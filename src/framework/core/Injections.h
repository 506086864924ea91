#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/IZorService.h"
#include "framework/core/InjectionPoint.h"
#include "framework/core/TypeKey.h"

namespace engine {
class Camera;
}

namespace zor::core {

// The injection points of services, in the order they are declared. A service lists its
// marked fields in declaration order:
//   void DeclareInjections(Injections& in) override {
//     in.Field("_mainCamera", _mainCamera);
//     in.Field("_unitService", _unitService);
//     in.Field("_settings", _settings);
//   }
// Every point is a non-owning pointer; what it points to outlives the service.
class Injections {
 public:
  static constexpr std::string_view kMainCamera = "_mainCamera";
  static constexpr std::string_view kSettings = "_settings";

  template <class T>
  void Field(std::string_view name, T*& field) {
    using Plain = std::remove_cv_t<T>;
    constexpr bool kIsCamera = std::is_same_v<Plain, engine::Camera>;
    if (name == kMainCamera && !kIsCamera) {
      throw std::logic_error("the injection point " + std::string(name) +
                             " must be an engine::Camera*");
    }
    InjectionPoint::CastService cast = nullptr;
    if constexpr (std::is_class_v<Plain> && !kIsCamera) {
      cast = [](IZorService* service) -> void* {
        return const_cast<Plain*>(dynamic_cast<T*>(service));
      };
    }
    _points.emplace_back(
        std::string(name), TypeId<Plain>(), &field,
        [](void* fieldAddress, void* value) {
          *static_cast<T**>(fieldAddress) = static_cast<T*>(value);
        },
        cast);
  }

  const std::vector<InjectionPoint>& Points() const { return _points; }

 private:
  std::vector<InjectionPoint> _points;
};

}  // namespace zor::core
