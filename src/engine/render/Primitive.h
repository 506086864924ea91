#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The low-poly shapes every 3D object is made of. Each fits the unit cube centred on its
// origin (x, y, z in [-0.5, 0.5]), y up:
// - Box: the whole cube.
// - Wedge: a ramp, full height at the back (z = -0.5) sloping to nothing at the front
//   (z = +0.5); rotate it to point where it turns.
// - Cylinder, Cone: diameter 1 on the x-z plane, height 1; the cone's tip at the top.
// - Sphere: diameter 1.
// - Capsule: twice as tall as wide (radius 0.25), round ends.
// - Plane: a flat 1 x 1 square at height 0 facing up (seen from above only).
enum class PrimitiveKind { Box, Wedge, Cylinder, Sphere, Capsule, Cone, Plane };

inline constexpr PrimitiveKind kAllPrimitiveKinds[] = {
    PrimitiveKind::Box,     PrimitiveKind::Wedge, PrimitiveKind::Cylinder, PrimitiveKind::Sphere,
    PrimitiveKind::Capsule, PrimitiveKind::Cone,  PrimitiveKind::Plane};

// "Box", "Wedge", ... as authored in templates.
std::string_view PrimitiveKindName(PrimitiveKind kind);
std::optional<PrimitiveKind> ParsePrimitiveKind(std::string_view name);

}  // namespace engine
