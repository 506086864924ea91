#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Primitive.h"

namespace engine {

// The unit primitives as triangle lists, built once on first use and shared (read-only).
class MeshLibrary {
 public:
  static const Mesh& Get(PrimitiveKind kind);
};

}  // namespace engine
