#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

// The rectangle of a UI object, laid out inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0,0 bottom-left to 1,1 top-right); equal
// anchors pin a point, apart anchors stretch with the parent. The size is the anchors' span of
// the parent plus `sizeDelta`. The pivot (fractions of this rectangle) is the object's own
// origin: the Transform's local position is where the pivot sits in the parent, so moving the
// Transform moves the rectangle, and UI positions read from Transforms are pivot positions.
// `anchoredPosition` is the pivot's offset from the anchor point; it is kept when the parent's
// rectangle changes (the canvases re-anchor every frame before input and drawing).
//
// Local units are reference pixels of the canvas (1080 x 1920 for a screen canvas); on a
// screen canvas world positions are logical screen pixels, y up.
class RectTransform final : public Component {
 public:
  // A rectangle in this object's local space (the pivot is at the origin).
  struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    [[nodiscard]] glm::vec2 Max() const { return min + size; }
    [[nodiscard]] glm::vec2 Center() const { return min + size * 0.5f; }
  };

  void Describe(Fields& fields) override;
  void Awake() override;

  [[nodiscard]] glm::vec2 AnchorMin() const { return _anchorMin; }
  [[nodiscard]] glm::vec2 AnchorMax() const { return _anchorMax; }
  [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
  [[nodiscard]] glm::vec2 SizeDelta() const { return _sizeDelta; }
  [[nodiscard]] glm::vec2 AnchoredPosition() const;
  // Changing anchors or pivot keeps the anchored position (the rectangle may move).
  void SetAnchorMin(glm::vec2 anchorMin);
  void SetAnchorMax(glm::vec2 anchorMax);
  void SetPivot(glm::vec2 pivot);
  void SetSizeDelta(glm::vec2 sizeDelta) { _sizeDelta = sizeDelta; }
  void SetAnchoredPosition(glm::vec2 position);
  // Sets the size through sizeDelta, keeping the anchors.
  void SetSize(glm::vec2 size);

  [[nodiscard]] glm::vec2 Size() const { return SizeIn(ParentRect()); }
  [[nodiscard]] Rect LocalRect() const { return LocalRectIn(ParentRect()); }
  // The same for a known parent rectangle (a walk that goes down the tree has it already).
  [[nodiscard]] glm::vec2 SizeIn(const Rect& parentRect) const;
  [[nodiscard]] Rect LocalRectIn(const Rect& parentRect) const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  [[nodiscard]] std::array<glm::vec3, 4> WorldCorners() const;

  // The parent's rectangle, or an empty one at the parent's origin when the parent is not a
  // UI object.
  [[nodiscard]] Rect ParentRect() const;

  // Moves the object by how far its anchor point moved since it was last placed (the parent
  // was resized or the object re-parented). Called by the canvases' layout walk, parents first.
  void Reanchor() { ReanchorIn(ParentRect()); }
  void ReanchorIn(const Rect& parentRect);

 private:
  // The anchor point in the parent's local space: where anchoredPosition is measured from.
  [[nodiscard]] glm::vec2 AnchorReference() const { return AnchorReferenceIn(ParentRect()); }
  [[nodiscard]] glm::vec2 AnchorReferenceIn(const Rect& parentRect) const;
  void PlaceAt(glm::vec2 reference, glm::vec2 anchoredPosition);

  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _anchoredPosition{0.0f};  // authored value; the Transform holds it afterwards
  glm::vec2 _sizeDelta{100.0f};
  glm::vec2 _placedReference{0.0f};  // the anchor point the local position was placed against
};

}  // namespace engine::ui
