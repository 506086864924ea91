#include "engine/scene/Ref.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject* ObjectHandle::Resolve() const {
  return scene == nullptr ? nullptr : scene->Resolve(index, generation);
}

}  // namespace engine
