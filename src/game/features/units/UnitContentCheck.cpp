/*
 * Checks rules that no single record can check alone, because they compare templates with the unit
 * service's settings. It first picks the settings with the largest step and those with the
 * shortest spawn time, then goes through the template instances and compares their trigger volumes
 * and cannons with these two limits. Using the strictest value of each limit means that content
 * which passes suits every settings record. A broken rule is added to the errors and the walk goes
 * on, so one run can report several.
 */
#include "game/features/units/UnitContentCheck.h"

#include <sstream>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateInstances.h"
#include "game/features/map/CannonView.h"
#include "game/features/units/UnitServiceSettings.h"

namespace zor::units {

void CheckUnitContent(const engine::Content& content, engine::ContentErrors& errors) {
  const std::vector<std::shared_ptr<UnitServiceSettings>> allSettings =
      content.All<UnitServiceSettings>();
  // Without settings there is no limit to compare with, and front() below needs a list that is not
  // empty.
  if (allSettings.empty()) return;
  const UnitServiceSettings* widest = allSettings.front().get();
  for (const auto& settings : allSettings) {
    if (settings->LargestStep() > widest->LargestStep()) widest = settings.get();
  }
  const float largestStep = widest->LargestStep();
  // Searched separately from the widest step, as the two extremes can sit in different records;
  // each message names the file its own limit came from.
  const UnitServiceSettings* quickest = allSettings.front().get();
  for (const auto& settings : allSettings) {
    if (settings->SpawnTime() < quickest->SpawnTime()) quickest = settings.get();
  }

  engine::ForEachTemplateInstance(
      content, [&](const engine::Template& objectTemplate, engine::GameObject& root) {
        std::vector<engine::physics::TriggerVolume*> volumes;
        root.GetComponentsInChildren(volumes, true);
        for (const engine::physics::TriggerVolume* volume : volumes) {
          const float width = volume->Shape().ThinnestExtent();
          // An equal width is reported too: with a largest step of 0.5, a volume 0.5 wide fails
          // and one 0.6 wide passes.
          if (width > largestStep) continue;
          std::ostringstream rule;
          rule << "trigger volume " << width << " wide must be wider than the largest unit step "
               << largestStep << " (_maxPerFramePositionDelta "
               << widest->MaxPerFramePositionDelta() << " in " << content.FileOf(*widest) << ")";
          errors.Error(objectTemplate.file, volume->GetGameObject().Path() + "/TriggerVolume",
                       rule.str());
        }
        std::vector<maps::CannonView*> cannons;
        root.GetComponentsInChildren(cannons, true);
        for (const maps::CannonView* cannon : cannons) {
          // Here equality passes: with a spawn time of 0.3, a threshold of 0.3 is accepted and 0.4
          // is reported.
          if (cannon->FireAnimationFireThreshold() <= quickest->SpawnTime()) continue;
          std::ostringstream rule;
          rule << "the shot leaves " << cannon->FireAnimationFireThreshold()
               << " s after firing starts, later than the "
               << "_spawnTime " << quickest->SpawnTime() << " in " << content.FileOf(*quickest)
               << " allows (a second shot would replace a unit still in flight)";
          errors.Error(objectTemplate.file,
                       cannon->GetGameObject().Path() + "/CannonView._fireAnimationFireThreshold",
                       rule.str());
        }
      });
}

}  // namespace zor::units
