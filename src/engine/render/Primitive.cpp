/*
 * Maps primitive kinds to their authored names and back, with one switch serving both directions.
 */
#include "engine/render/Primitive.h"

namespace engine {

std::string_view PrimitiveKindName(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Box:
      return "Box";
    case PrimitiveKind::Wedge:
      return "Wedge";
    case PrimitiveKind::Cylinder:
      return "Cylinder";
    case PrimitiveKind::Sphere:
      return "Sphere";
    case PrimitiveKind::Capsule:
      return "Capsule";
    case PrimitiveKind::Cone:
      return "Cone";
    case PrimitiveKind::Plane:
      return "Plane";
  }
  return "Box";
}

std::optional<PrimitiveKind> ParsePrimitiveKind(std::string_view name) {
  // The match is exact and case-sensitive: "Cone" gives Cone, while "cone" or an empty name gives
  // nullopt, not Box.
  for (PrimitiveKind kind : kAllPrimitiveKinds) {
    if (PrimitiveKindName(kind) == name) return kind;
  }
  return std::nullopt;
}

}  // namespace engine
