/*
 * Works out a UI rectangle from its parent's and stores the result as the Transform's local x and
 * y. Sizes and rectangles depend on anchors, pivot and size delta alone, so they can be computed
 * before anything is placed. Placement adds the anchored position to an anchor reference and
 * remembers that reference in _placedReference. Subtracting it again gives the anchored position
 * back, even after the Transform was moved directly.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

namespace {

// NaN fails these comparisons too, so it is reported as a fault.
bool IsFraction(glm::vec2 v) { return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f; }

}  // namespace

void RectTransform::Describe(Fields& fields) {
  fields.Field("_anchorMin", _anchorMin);
  fields.Field("_anchorMax", _anchorMax);
  fields.Field("_pivot", _pivot);
  fields.Field("_anchoredPosition", _anchoredPosition);
  fields.Field("_sizeDelta", _sizeDelta);
  if (!fields.IsReading()) return;
  if (!IsFraction(_anchorMin)) fields.Fault("_anchorMin", "each value must be between 0 and 1");
  if (!IsFraction(_anchorMax)) fields.Fault("_anchorMax", "each value must be between 0 and 1");
  if (_anchorMax.x < _anchorMin.x || _anchorMax.y < _anchorMin.y) {
    fields.Fault("_anchorMax", "must not be below _anchorMin");
  }
}

// Turns the authored offset into a local position; from here on _anchoredPosition is no longer
// read for layout.
void RectTransform::Awake() { SetAnchoredPosition(_anchoredPosition); }

// Recurses through LocalRect up to the first parent without a RectTransform.
RectTransform::Rect RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  if (parent == nullptr) return {};
  if (const auto* rect = parent->GetGameObject().GetComponent<RectTransform>())
    return rect->LocalRect();
  return {};
}

glm::vec2 RectTransform::SizeIn(const Rect& parentRect) const {
  return parentRect.size * (_anchorMax - _anchorMin) + _sizeDelta;
}

RectTransform::Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
  const glm::vec2 size = SizeIn(parentRect);
  return {-_pivot * size, size};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  const Rect r = LocalRect();
  const glm::vec2 max = r.Max();
  const Transform& t = GetTransform();
  return {t.TransformPoint({r.min.x, r.min.y, 0.0f}), t.TransformPoint({r.min.x, max.y, 0.0f}),
          t.TransformPoint({max.x, max.y, 0.0f}), t.TransformPoint({max.x, r.min.y, 0.0f})};
}

glm::vec2 RectTransform::AnchorReferenceIn(const Rect& parentRect) const {
  // With anchors 0.2 to 0.6 and pivot 0.5 the reference lies at 0.4 of the parent.
  const glm::vec2 pivotInAnchors = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
  return parentRect.min + parentRect.size * pivotInAnchors;
}

glm::vec2 RectTransform::AnchoredPosition() const {
  return glm::vec2(GetTransform().LocalPosition()) - _placedReference;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  PlaceAt(AnchorReference(), position);
}

void RectTransform::PlaceAt(glm::vec2 reference, glm::vec2 anchoredPosition) {
  _placedReference = reference;
  const glm::vec3 local = GetTransform().LocalPosition();
  const glm::vec2 placed = reference + anchoredPosition;
  // Local z is kept, since layout decides x and y only.
  GetTransform().SetLocalPosition({placed.x, placed.y, local.z});
}

void RectTransform::SetAnchorMin(glm::vec2 anchorMin) {
  // Read before the anchor changes, because placing again overwrites _placedReference.
  const glm::vec2 anchored = AnchoredPosition();
  _anchorMin = anchorMin;
  SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMax(glm::vec2 anchorMax) {
  const glm::vec2 anchored = AnchoredPosition();
  _anchorMax = anchorMax;
  SetAnchoredPosition(anchored);
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  const glm::vec2 anchored = AnchoredPosition();
  _pivot = pivot;
  SetAnchoredPosition(anchored);
}

void RectTransform::SetSize(glm::vec2 size) {
  // Solves SizeIn for the delta: a width of 1000 in a 1080 parent with anchors 0 to 1 gives -80.
  _sizeDelta = size - ParentRect().size * (_anchorMax - _anchorMin);
}

void RectTransform::ReanchorIn(const Rect& parentRect) {
  const glm::vec2 reference = AnchorReferenceIn(parentRect);
  // AnchoredPosition is evaluated before PlaceAt replaces the old reference, so the offset
  // survives.
  if (reference != _placedReference) PlaceAt(reference, AnchoredPosition());
}

}  // namespace engine::ui
