/*
 * Derives world placement lazily from local values. A change sets dirty bits here and passes them
 * down as far as something is cached; a getter that finds its bit set recomputes from the parent's
 * value and stores the result. World setters convert into the parent's space and go through the
 * local setters. Changes of parent or sibling order go through the scene's Detach and Reattach,
 * which keep the child lists and the tree version right.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

const glm::mat4& Transform::LocalMatrix() const {
  if ((_dirty & kLocalBit) != 0) {
    // Scale applies first, then rotation, then translation. Without rotation, position (5,0,0) and
    // scale 2 take the local point (1,0,0) to (7,0,0).
    _localMatrix = glm::translate(glm::mat4(1.0f), _localPosition) *
                   glm::mat4_cast(_localRotation) * glm::scale(glm::mat4(1.0f), _localScale);
    _dirty &= static_cast<unsigned char>(~kLocalBit);
  }
  return _localMatrix;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
  if ((_dirty & kMatrixBit) != 0) {
    _localToWorld =
        _parent == nullptr ? LocalMatrix() : _parent->LocalToWorldMatrix() * LocalMatrix();
    KeepWorld(kMatrixBit);
  }
  return _localToWorld;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
  if ((_dirty & kInverseBit) != 0) {
    _worldToLocal = glm::inverse(LocalToWorldMatrix());
    KeepWorld(kInverseBit);
  }
  return _worldToLocal;
}

void Transform::MarkWorldDirty(unsigned char bits) {
  // With all these bits already set, an earlier mark has gone down the tree, so the walk can stop.
  if ((_dirty & bits) == bits) return;
  _dirty |= bits;
  if (!_cachedBelow) return;
  // Every change here moves the children's placement; rotation and scale carry down as well.
  const auto childBits =
      static_cast<unsigned char>((bits & (kRotationBits | kScaleBit)) | kPlacementBits);
  // Only a full mark leaves nothing cached below.
  if (childBits == kAllWorldBits) _cachedBelow = false;
  // A pure move passes on just the placement bits, so children keep their cached rotation and
  // scale.
  for (Transform* child : _children) child->MarkWorldDirty(childBits);
}

void Transform::KeepPosition() const {
  _position = _parent == nullptr ? _localPosition : _parent->TransformPoint(_localPosition);
  KeepWorld(kPositionBit);
}

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(_parent == nullptr ? position : _parent->InverseTransformPoint(position));
}

void Transform::KeepRotation() const {
  _rotation = _parent == nullptr ? _localRotation : _parent->Rotation() * _localRotation;
  KeepWorld(kRotationBit);
}

void Transform::KeepInverseRotation() const {
  _inverseRotation = glm::inverse(Rotation());
  KeepWorld(kInverseRotationBit);
}

void Transform::SetRotation(const glm::quat& rotation) {
  // Undoes the parent's turn first: under a parent at 90 degrees about y, a world rotation of 120
  // about y becomes a local 30.
  SetLocalRotation(_parent == nullptr ? rotation : _parent->InverseRotation() * rotation);
}

glm::vec3 Transform::LossyScale() const {
  if ((_dirty & kScaleBit) != 0) {
    // Multiplies axis by axis and leaves rotation out, so it is not the exact world scale under a
    // rotated parent with uneven scale.
    _lossyScale = _parent == nullptr ? _localScale : _parent->LossyScale() * _localScale;
    KeepWorld(kScaleBit);
  }
  return _lossyScale;
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // A parent from inside this subtree would close a loop, and walks up the parent links would not
  // end.
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) return;
  // Read before Detach, while the old parent still defines the world placement.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  Scene& scene = _owner->GetScene();
  scene.Detach(*this);
  scene.Reattach(*this, parent);
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const glm::vec3 parentScale = parent == nullptr ? glm::vec3(1.0f) : parent->LossyScale();
    // A world scale of 6 under a parent scale of 2 gives a local scale of 3.
    SetLocalScale(scale / parentScale);
  }
  // The new parent may differ in activity, so hooks are sent here, once the placement is settled.
  _owner->NotifyActiveChanged();
}

int Transform::SiblingIndex() const {
  const auto& siblings = _parent != nullptr ? _parent->_children : _owner->GetScene().Roots();
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void Transform::SetAsLastSibling() {
  Scene& scene = _owner->GetScene();
  // Saved first, because Detach clears the parent link.
  Transform* parent = _parent;
  scene.Detach(*this);
  scene.Reattach(*this, parent);
}

// An empty path gives this transform, and climbing above a root gives null. From A, "../B/C" goes
// up to A's parent, then down to B and C.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      current = current->_parent;
      continue;
    }
    const Transform* next = nullptr;
    for (const Transform* child : current->_children) {
      // The first child of that name is taken without trying later ones: "A/B" fails if B lies
      // under a second A.
      if (child->_owner->Name() == name) {
        next = child;
        break;
      }
    }
    current = next;
  }
  return const_cast<Transform*>(current);
}

// A transform is not its own child here, which is why SetParent tests for itself separately.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = _parent; t != nullptr; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace engine
