#pragma once

#include <map>

#include "framework/vfx/VfxView.h"
#include "framework/vfx/VfxViewParams.h"

namespace engine {
class Scene;
struct Template;
}  // namespace engine

namespace zor::vfx {

// The way a game service shows effects. Owns the effect pools, one first-in first-out queue
// per template, which are never emptied by destroying: a hidden effect goes back to its pool.
// The pools hold views of one scene, so the controller lives no longer than that scene.
class VfxController {
 public:
  explicit VfxController(engine::Scene& scene) : _scene(scene) {}
  VfxController(const VfxController&) = delete;
  VfxController& operator=(const VfxController&) = delete;

  // An instance of params.Prefab from its pool (or a new one), initialised and shown.
  VfxView* SpawnVfx(const VfxViewParams& params);
  // The template's pool, made empty the first time it is asked for.
  VfxView::Pool& GetPool(const engine::Template* prefab) { return _pools[prefab]; }

 private:
  engine::Scene& _scene;
  // A map, so a pool stays where its views point while others are added.
  std::map<const engine::Template*, VfxView::Pool> _pools;
};

}  // namespace zor::vfx
