#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Color.h"
#include "engine/render/Primitive.h"
#include "engine/scene/Component.h"

namespace engine {

// Shows one unit primitive at its object's placement, in one colour. `_offset`, `_rotation`
// (Euler degrees) and `_scale` place the primitive inside the object, so one object can be
// built from several renderers on child objects or, for a single shape, just this one.
// `_sortingOrder` paints whole layers under others whatever their depth (lower first); the
// scene renderer already puts the floor under what stands on it, so most objects keep 0.
class MeshRenderer final : public Component {
 public:
  void Describe(Fields& fields) override;

  [[nodiscard]] PrimitiveKind Primitive() const { return _primitive; }
  void SetPrimitive(PrimitiveKind kind) { _primitive = kind; }
  [[nodiscard]] const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  [[nodiscard]] bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }
  void SetOffset(const glm::vec3& offset) { _offset = offset; }
  void SetScale(const glm::vec3& scale) { _scale = scale; }
  void SetRotation(const glm::quat& rotation) { _rotation = rotation; }
  [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Primitive space to world space.
  [[nodiscard]] glm::mat4 PrimitiveToWorld() const;

 private:
  PrimitiveKind _primitive = PrimitiveKind::Box;
  Color _color = kWhite;
  glm::vec3 _offset{0.0f};
  glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _scale{1.0f};
  bool _visible = true;
  int _sortingOrder = 0;
  // The primitive-to-object matrix of the last call and what it was made from: the authored
  // parts of a unit rarely change, and building it is most of a call's cost.
  struct Local {
    glm::vec3 offset{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    glm::mat4 matrix{1.0f};
  };
  mutable Local _local;
};

}  // namespace engine
