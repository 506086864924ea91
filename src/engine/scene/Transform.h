#pragma once

#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent. World values are derived from the
// parents on first read and kept until this object's or an ancestor's placement changes (or it
// is re-parented), so a read is usually a load; they are the same numbers a walk up the parents
// would give.
class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& GetGameObject() const { return *_owner; }

  [[nodiscard]] const glm::vec3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const glm::vec3& position) {
    if (SameBits(_localPosition, position)) return;
    _localPosition = position;
    MarkWorldDirty(kLocalBit | kPlacementBits);
  }
  [[nodiscard]] const glm::quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& rotation) {
    if (SameBits(_localRotation, rotation)) return;
    _localRotation = rotation;
    MarkWorldDirty(kLocalBit | kRotationBits | kMatrixBits);
  }
  [[nodiscard]] const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& scale) {
    if (SameBits(_localScale, scale)) return;
    _localScale = scale;
    MarkWorldDirty(kLocalBit | kScaleBit | kMatrixBits);
  }

  // Inline while cached: the fight reads these for every unit every step.
  [[nodiscard]] glm::vec3 Position() const {
    if ((_dirty & kPositionBit) != 0) KeepPosition();
    return _position;
  }
  void SetPosition(const glm::vec3& position);
  [[nodiscard]] glm::quat Rotation() const {
    if ((_dirty & kRotationBit) != 0) KeepRotation();
    return _rotation;
  }
  void SetRotation(const glm::quat& rotation);
  // Product of the scales up the hierarchy (exact without rotated, non-uniform parents).
  [[nodiscard]] glm::vec3 LossyScale() const;

  [[nodiscard]] glm::vec3 Forward() const;  // local +z in world space
  [[nodiscard]] glm::vec3 Right() const;    // local +x
  [[nodiscard]] glm::vec3 Up() const;       // local +y

  // Placement in the parent: translation, then rotation, then scale.
  [[nodiscard]] const glm::mat4& LocalMatrix() const;
  [[nodiscard]] const glm::mat4& LocalToWorldMatrix() const;
  [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
  [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  [[nodiscard]] Transform* Parent() const { return _parent; }
  // Moves this object under `parent` (nullptr: to the scene root). With `worldPositionStays`
  // the world placement is kept; otherwise the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
  [[nodiscard]] Transform& GetChild(int index) const {
    return *_children[static_cast<std::size_t>(index)];
  }
  [[nodiscard]] int SiblingIndex() const;
  void SetAsLastSibling();
  // Finds a descendant by a '/'-separated path of names ("Tiers/T1"); nullptr if absent.
  [[nodiscard]] Transform* Find(std::string_view path) const;
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class Scene;

  // One bit per cached world value, set while it is stale. A value is computed from its parent's
  // (position and matrices from the matrix, rotations from the rotation, scale from the scale),
  // so while a bit is set here the bits that depend on it are set below, and marking can stop
  // at an object whose bits are set already.
  enum WorldBits : unsigned char {
    kPositionBit = 1,
    kRotationBit = 2,
    kScaleBit = 4,
    kMatrixBit = 8,
    kInverseBit = 16,
    kInverseRotationBit = 32,
    kMatrixBits = kMatrixBit | kInverseBit,
    kRotationBits = kRotationBit | kInverseRotationBit,
    // What the parent's matrix decides: all a local position change touches.
    kPlacementBits = kPositionBit | kMatrixBits,
    kAllWorldBits = 63,
    // The local matrix: stale only after this object's own local values change, so it is
    // never marked below.
    kLocalBit = 64,
  };
  // Marks these bits here and what depends on them below.
  void MarkWorldDirty(unsigned char bits = kAllWorldBits);
  // Values the same to the bit leave every cached world value as it is.
  template <class T>
  static bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }
  // Clears a stale bit once its value is computed; the parent learns that something below it
  // holds a cached value.
  void KeepWorld(WorldBits bit) const {
    _dirty &= static_cast<unsigned char>(~bit);
    if (_parent != nullptr) _parent->_cachedBelow = true;
  }
  // Compute a stale world value from the parent's and keep it.
  void KeepPosition() const;
  void KeepRotation() const;
  void KeepInverseRotation() const;
  [[nodiscard]] const glm::mat4& WorldToLocalMatrix() const;
  // Kept because a child setting its world rotation needs it on every call.
  [[nodiscard]] const glm::quat& InverseRotation() const {
    if ((_dirty & kInverseRotationBit) != 0) KeepInverseRotation();
    return _inverseRotation;
  }

  GameObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable unsigned char _dirty = kAllWorldBits | kLocalBit;
  // Whether a child may hold a cached value; without one, marking need not visit the children
  // (they are often never read, as in a headless run).
  mutable bool _cachedBelow = false;
  mutable glm::vec3 _position{0.0f};
  mutable glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::quat _inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 _lossyScale{1.0f};
  // Kept because the children of a moving object read theirs every frame, unchanged.
  mutable glm::mat4 _localMatrix{1.0f};
  mutable glm::mat4 _localToWorld{1.0f};
  mutable glm::mat4 _worldToLocal{1.0f};
};

}  // namespace engine
