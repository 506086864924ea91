/*
 * Registers the building records and view components, and checks what a single record cannot show
 * about itself. The tier check compares each building model with each settings record. The map
 * check builds every map template in a throwaway scene and measures the real positions of its
 * buildings and cells, using the same distance limit the building service applies when it loads a
 * map.
 */
#include "game/features/buildings/BuildingContent.h"

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "game/features/buildings/BuildingService.h"
#include "game/features/buildings/BuildingServiceSettings.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/buildings/views/BumperBuildingView.h"
#include "game/features/buildings/views/BumperSwitchBuildingView.h"
#include "game/features/buildings/views/EconomyBuildingView.h"
#include "game/features/buildings/views/PresetBumperBuildingView.h"
#include "game/features/buildings/views/UnitSpawnerView.h"
#include "game/features/map/MapView.h"
#include "game/features/map/SquareCellView.h"

namespace zor::buildings {

namespace {

// Looks only at the components of the template's root object, so a MapView on a child does not
// make it a map. A template without a "components" entry counts as having none.
bool IsMapTemplate(const engine::Template& objectTemplate) {
  const nlohmann::json& components =
      objectTemplate.root.value("components", nlohmann::json::array());
  for (const nlohmann::json& component : components) {
    // The is_object test comes first because value() throws on JSON that is not an object.
    if (component.is_object() && component.value("type", "") == "MapView") return true;
  }
  return false;
}

// The object path below the map's root, as authored.
std::string PathBelow(const engine::GameObject& object, const engine::GameObject& root) {
  // Built from the object upwards by putting each parent's name in front: a "Tower" under "Left"
  // under the root gives "Left/Tower". The root's own name is left out.
  std::string path = object.Name();
  for (const engine::Transform* t = object.GetTransform().Parent();
       t != nullptr && &t->GetGameObject() != &root; t = t->Parent()) {
    path = t->GetGameObject().Name() + "/" + path;
  }
  return path;
}

// Returns a pointer into the view, valid only as long as the view lives. Null means this kind of
// view carries no model of its own, while a pointer to an empty shared_ptr means the model was not
// set.
const std::shared_ptr<BuildingModel>* ModelOf(const BuildingView& view) {
  if (const auto* economy = dynamic_cast<const EconomyBuildingView*>(&view))
    return &economy->Model();
  if (const auto* preset = dynamic_cast<const PresetBumperBuildingView*>(&view))
    return &preset->Model();
  return nullptr;
}

// Each model is held against each settings record. With _maxTier 4, a model with 3 rows is an
// error, while one with 4 or more passes.
void CheckTierRows(const engine::Content& content, engine::ContentErrors& errors) {
  for (const std::shared_ptr<BuildingServiceSettings>& settings :
       content.All<BuildingServiceSettings>()) {
    const int maxTier = settings->MaxTier();
    for (const std::shared_ptr<BuildingModel>& model : content.All<BuildingModel>()) {
      const int rows = static_cast<int>(model->BuildingTierBonuses().size());
      if (rows >= maxTier) continue;
      errors.Error(content.FileOf(*model), "_buildingTierBonuses",
                   "has " + std::to_string(rows) + " rows; tiers up to _maxTier " +
                       std::to_string(maxTier) + " (" + content.FileOf(*settings) +
                       ") need one row each");
    }
  }
}

void CheckPrePlacedBuildings(const engine::Content& content, const engine::Template& mapTemplate,
                             engine::ContentErrors& errors) {
  // The scene and all that is built in it vanish when the function returns. The content pointer is
  // set before Instantiate so that it is in place while the objects are made.
  engine::Scene scratch;
  scratch.Context().content = &content;
  engine::GameObject* root = nullptr;
  try {
    root = &scratch.Instantiate(mapTemplate);
  } catch (const std::exception&) {
    return;  // the loader has named what keeps the map from being built
  }
  const auto* map = root->GetComponent<maps::MapView>();
  if (map == nullptr) return;
  std::vector<BuildingView*> views;
  root->GetComponentsInChildren(views);
  for (const BuildingView* view : views) {
    const glm::vec3 position = view->GetTransform().Position();
    bool onCell = false;
    for (const engine::Ref<maps::SquareCellView>& cell : map->Cells()) {
      if (!cell) continue;
      const glm::vec3 d = position - cell->GetTransform().Position();
      // Compares squared lengths, which spares a square root. An offset of (0.6, 0, 0.6) gives
      // 0.72 and passes, while (0.8, 0, 0.8) gives 1.28 and fails. One cell in range is enough.
      onCell = onCell || glm::dot(d, d) <= BuildingService::kPrePlacedCellMaxDistance;
    }
    const std::string path = PathBelow(view->GetGameObject(), *root);
    if (!onCell)
      errors.Error(mapTemplate.file, path,
                   "a pre-placed building must stand on a cell (one within 1)");
    const std::shared_ptr<BuildingModel>* model = ModelOf(*view);
    // Only a warning, because the building service accepts such a building and merely skips its
    // OnBuilt event.
    if (model == nullptr || !*model) {
      errors.Warning(mapTemplate.file, path, "a pre-placed building without a model stays inert");
    }
  }
}

}  // namespace

void RegisterBuildingContent(engine::Content& content) {
  content.RegisterRecord<BuildingModel>();
  content.RegisterRecord<BuildingServiceSettings>();
  content.RegisterRecord<BuildingViewSettings>();
  engine::ComponentRegistry& components = content.Components();
  // The strings are the names content files use for these components, so changing one breaks the
  // files that mention it.
  components.Register<BuildingView>("BuildingView");
  components.Register<BumperBuildingView>("BumperBuildingView");
  components.Register<BumperSwitchBuildingView>("BumperSwitchBuildingView");
  components.Register<EconomyBuildingView>("EconomyBuildingView");
  components.Register<PresetBumperBuildingView>("PresetBumperBuildingView");
  components.Register<UnitSpawnerView>("UnitSpawnerView");
}

void CheckBuildingContent(const engine::Content& content, engine::ContentErrors& errors) {
  CheckTierRows(content, errors);
  for (const std::string& name : content.TemplateNames()) {
    // Dereferenced without a test because the name comes from the content's own list of templates.
    const engine::Template& objectTemplate = *content.FindTemplate(name);
    if (IsMapTemplate(objectTemplate)) CheckPrePlacedBuildings(content, objectTemplate, errors);
  }
}

}  // namespace zor::buildings
