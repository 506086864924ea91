#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace engine::ui {

enum class RenderMode { SCREEN_SPACE_OVERLAY, WORLD_SPACE };

// The root of a tree of UI objects; UI is drawn and hit only under a canvas. A screen canvas
// covers the whole screen over the 3D picture and its own rectangle and Transform are driven
// (authored values are ignored): the 1080 x 1920 reference is scaled to fit the logical screen
// whole, so on a screen of another shape one side of the canvas grows beyond the reference
// and nothing authored inside the reference is cut off. A world canvas is placed in the world
// by its Transform (its units are world units times its scale) and seen through the main
// camera; world canvases are drawn before every screen canvas.
//
// Canvases are ordered by sort order (higher on top), then by scene order. A canvas below
// another canvas is only part of that canvas's tree. Objects that hold UI made in code (a pool
// of floating texts, say) get a Canvas of their own.
class Canvas final : public Component {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

  void Describe(Fields& fields) override;
  void Awake() override;

  [[nodiscard]] RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode) { _renderMode = mode; }
  [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // True when no enabled canvas is above this one.
  [[nodiscard]] bool IsRootCanvas() const;

  // Logical screen pixels per reference pixel for a screen of this size.
  [[nodiscard]] static float ScaleFactor(glm::vec2 screenSize);
  // The logical screen size UI is laid out for: the main camera's, else the default screen.
  [[nodiscard]] static glm::vec2 ScreenSizeOf(const Scene& scene);

  // Fits a root screen canvas to the screen; does nothing for other canvases.
  void FitToScreen(glm::vec2 screenSize);

 private:
  RenderMode _renderMode = RenderMode::SCREEN_SPACE_OVERLAY;
  int _sortingOrder = 0;
};

}  // namespace engine::ui
