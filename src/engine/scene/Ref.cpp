#include "engine/scene/Ref.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

[[noreturn]] void ReachedEndedScene(const ObjectHandle& handle) {
  std::fprintf(stderr,
               "engine: an object of a scene that has ended was reached through a Ref (object %u, "
               "scene %llu); whatever outlives a scene must let go of what it holds from it\n",
               handle.index, static_cast<unsigned long long>(handle.sceneId));
  std::abort();
}

}  // namespace

GameObject* ObjectHandle::Resolve() const {
  if (scene == nullptr) return nullptr;
  if (!Scene::IsLive(sceneId)) ReachedEndedScene(*this);
  return scene->Resolve(index, generation);
}

}  // namespace engine
