/*
 * Wires services together in three passes: gather the declared points, fill each by its name or
 * type, then notify the services. The points hold the addresses of the services' own pointer
 * fields, so filling one writes straight into its service.
 */
#include "framework/core/ZorInjectAttribute.h"

#include "framework/core/Injections.h"
#include "framework/core/SettingsFields.h"

namespace zor::core {

namespace {

void FillSettings(const InjectionPoint& point, const SettingsFields& settings) {
  for (const SettingsFields::Entry& entry : settings.Entries()) {
    // The first entry of this type ends the search even when its value is null, and that null is
    // stored.
    if (entry.type == point.Type()) {
      point.Set(entry.Value());
      return;
    }
  }
}

void FillService(const InjectionPoint& point, std::span<IZorService* const> services) {
  for (IZorService* service : services) {
    if (void* match = point.AsFieldType(service)) {
      point.Set(match);
      return;
    }
  }
}

}  // namespace

void ZorInjectAttribute::Inject(std::span<IZorService* const> services, engine::Camera* mainCamera,
                                const ISettingsRecord& settings) {
  // Every point is gathered before any is filled.
  Injections points;
  for (IZorService* service : services) {
    service->DeclareInjections(points);
  }
  SettingsFields settingsFields;
  settings.DeclareFields(settingsFields);

  for (const InjectionPoint& point : points.Points()) {
    if (point.Name() == Injections::kMainCamera) {
      point.Set(mainCamera);
    } else if (point.Name() == Injections::kSettings) {
      FillSettings(point, settingsFields);
    } else {
      FillService(point, services);
    }
  }

  // A service may use its filled pointers here, but services later in the array have not been
  // notified yet.
  for (IZorService* service : services) {
    service->HandleDependenciesInjected();
  }
}

}  // namespace zor::core
