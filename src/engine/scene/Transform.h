#pragma once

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
    _localPosition = position;
    MarkWorldDirty();
  }
  [[nodiscard]] const glm::quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& rotation) {
    _localRotation = rotation;
    MarkWorldDirty();
  }
  [[nodiscard]] const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    MarkWorldDirty();
  }

  [[nodiscard]] glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  [[nodiscard]] glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  // Product of the scales up the hierarchy (exact without rotated, non-uniform parents).
  [[nodiscard]] glm::vec3 LossyScale() const;

  [[nodiscard]] glm::vec3 Forward() const;  // local +z in world space
  [[nodiscard]] glm::vec3 Right() const;    // local +x
  [[nodiscard]] glm::vec3 Up() const;       // local +y

  // Placement in the parent: translation, then rotation, then scale.
  [[nodiscard]] glm::mat4 LocalMatrix() const;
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

  // One bit per cached world value, set while it is stale. Every read clears a bit of the
  // parent's too, so an object with all bits set has nothing cached below it and marking can
  // stop there.
  enum WorldBits : unsigned char {
    kPositionBit = 1,
    kRotationBit = 2,
    kScaleBit = 4,
    kMatrixBit = 8,
    kInverseBit = 16,
    kAllWorldBits = 31,
  };
  void MarkWorldDirty();
  // Clears a stale bit once its value is computed; the parent learns that something below it
  // holds a cached value.
  void KeepWorld(WorldBits bit) const {
    _dirty &= static_cast<unsigned char>(~bit);
    if (_parent != nullptr) _parent->_cachedBelow = true;
  }
  [[nodiscard]] const glm::mat4& WorldToLocalMatrix() const;

  GameObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable unsigned char _dirty = kAllWorldBits;
  // Whether a child may hold a cached value; without one, marking need not visit the children
  // (they are often never read, as in a headless run).
  mutable bool _cachedBelow = false;
  mutable glm::vec3 _position{0.0f};
  mutable glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 _lossyScale{1.0f};
  mutable glm::mat4 _localToWorld{1.0f};
  mutable glm::mat4 _worldToLocal{1.0f};
};

}  // namespace engine
