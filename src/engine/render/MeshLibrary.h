#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Primitive.h"

namespace engine {

// The unit primitives as triangle lists, built once on first use and shared (read-only).
// Round shapes come in detail levels (0 the finest): a shape a few pixels across looks the
// same with far fewer faces, and the faces are most of a big fight's drawing cost.
class MeshLibrary {
 public:
  static constexpr int kDetailLevels = 3;
  // Screen diameters (pixels of the logical screen) from which a finer level is used.
  static constexpr float kFineDiameter = 96.0f;
  static constexpr float kCoarseDiameter = 40.0f;

  static const Mesh& Get(PrimitiveKind kind, int detail = 0);
  // The level for a shape whose unit cube shows `cubePixels` pixels across: a capsule fills
  // half its cube's width, so it is cut as a shape half as wide.
  static int DetailFor(PrimitiveKind kind, float cubePixels);
};

}  // namespace engine
