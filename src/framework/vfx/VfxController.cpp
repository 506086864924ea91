#include "framework/vfx/VfxController.h"

#include "engine/scene/Scene.h"

namespace zor::vfx {

VfxView* VfxController::SpawnVfx(const VfxViewParams& params) {
  VfxView::Pool& pool = GetPool(params.Prefab);
  VfxView* view;
  if (!pool.empty()) {
    view = pool.front().Get();
    pool.erase(pool.begin());
  } else {
    engine::GameObject& object = _scene.Instantiate(*params.Prefab);
    // Inactive until Show, so its emitters start where Init places it.
    object.SetActive(false);
    view = object.GetComponent<VfxView>();
  }
  return &view->Init(params, pool);
}

}  // namespace zor::vfx
