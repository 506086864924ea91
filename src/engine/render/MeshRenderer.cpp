/*
 * Lists a renderer's authored values as named fields and turns its placement into a
 * primitive-to-world matrix, keeping the local part between calls.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace engine {

void MeshRenderer::Describe(Fields& fields) {
  std::vector<std::string_view> names;
  for (PrimitiveKind kind : kAllPrimitiveKinds) names.push_back(PrimitiveKindName(kind));
  fields.Field("_primitive", _primitive, names);
  fields.Field("_color", _color);
  fields.Field("_offset", _offset);
  fields.Field("_rotation", _rotation);
  fields.Field("_scale", _scale);
  fields.Field("_visible", _visible);
  fields.Field("_sortingOrder", _sortingOrder);
}

glm::mat4 MeshRenderer::PrimitiveToWorld() const {
  // Setters don't touch the cache, so changes are found here; its defaults match the fields', with
  // an identity matrix.
  if (_local.offset != _offset || _local.rotation != _rotation || _local.scale != _scale) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), _offset) * glm::mat4_cast(_rotation);
    // Scale acts first, then rotation, then offset, so the offset is not scaled.
    _local = {_offset, _rotation, _scale, glm::scale(local, _scale)};
  }
  return GetTransform().LocalToWorldMatrix() * _local.matrix;
}

}  // namespace engine
