#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Record.h"
#include "framework/core/ISettingsRecord.h"

namespace zor::buildings {
class BuildingServiceSettings;
}
namespace zor::currency {
class CurrencyServiceSettings;
}
namespace zor::maps {
class MapServiceSettings;
}
namespace zor::powerups {
class PowerUpServiceSettings;
}
namespace zor::units {
class UnitServiceSettings;
}
namespace zor::user {
class UserServiceSettings;
}
namespace zor::audio {
class AudioServiceSettings;
}
namespace zor::vfx {
class VfxServiceSettings;
}

namespace zor::level {
class LevelServiceSettings;
}
namespace zor::camera {
class CameraServiceSettings;
}
namespace zor::ui {
class HUDUIServiceSettings;
}

namespace zor::installers {

// The application's configuration record: the frame rate and one settings record per
// service, handed to the services by injection (each _settings point receives the first entry
// of its exact type, in the order below). An entry left out of the content file stays empty.
class AppConfig : public engine::Record, public core::ISettingsRecord {
 public:
  static constexpr std::string_view kRecordType = "AppConfig";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;
  void DeclareFields(core::SettingsFields& fields) const override;

  [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }

 private:
  // Walks the fields in declaration order, writable for the loader, read-only for injection.
  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor& visitor);

  int _targetFrameRate = 60;
  std::shared_ptr<user::UserServiceSettings> _userServiceSettings;
  std::shared_ptr<currency::CurrencyServiceSettings> _currencyServiceSettings;
  std::shared_ptr<maps::MapServiceSettings> _mapServiceSettings;
  std::shared_ptr<units::UnitServiceSettings> _unitServiceSettings;
  std::shared_ptr<buildings::BuildingServiceSettings> _buildingServiceSettings;
  // No power-up service is built; its settings keep their place all the same.
  std::shared_ptr<powerups::PowerUpServiceSettings> _powerUpServiceSettings;
  std::shared_ptr<level::LevelServiceSettings> _levelServiceSettings;
  std::shared_ptr<camera::CameraServiceSettings> _cameraServiceSettings;
  std::shared_ptr<ui::HUDUIServiceSettings> _hudUIServiceSettings;
  std::shared_ptr<audio::AudioServiceSettings> _audioServiceSettings;
  std::shared_ptr<vfx::VfxServiceSettings> _vfxServiceSettings;
};

}  // namespace zor::installers
