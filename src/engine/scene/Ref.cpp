/*
 * Ends the process after printing the handle's index and scene id, plain numbers that can be read
 * without touching the ended scene.
 */
#include "engine/scene/Ref.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/Scene.h"

namespace engine {

void ObjectHandle::ReachedEndedScene() const {
  std::fprintf(stderr,
               "engine: an object of a scene that has ended was reached through a Ref (object %u, "
               "scene %llu); whatever outlives a scene must let go of what it holds from it\n",
               index, static_cast<unsigned long long>(sceneId));
  std::abort();
}

}  // namespace engine
