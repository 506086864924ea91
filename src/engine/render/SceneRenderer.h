#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Primitive.h"
#include "engine/render/ScreenCoverage.h"

namespace engine {

class Camera;
class GameObject;
class MeshRenderer;
class ParticleEmitter;
class Scene;

// Draws the 3D part of a frame: every visible MeshRenderer on an active object that reaches
// the screen, projected through the camera (orthographic), flat-shaded by one directional
// light, faces turned away from the camera left out; then whatever the overlay hooks add (the
// UI), in the order they were added, on top.
//
// Painter's order, within each MeshRenderer sorting order: first the floor (triangles wholly
// at or below height 0.02: ground, tiles, cell highlights), lowest first, since seen from
// above a higher flat layer always covers a lower one; then everything standing on it, back
// to front by triangle depth, particles among them as squares facing the camera. (By depth
// alone a large ground face would cover the tiles and units on its far half.)
//
// A renderer whose rotation, scale, colour and shape are what they were last frame, seen by
// the same camera, gets last frame's triangles again, shifted to where it is now, instead of
// being projected anew: the board and the arena stand still, and most units only move.
class SceneRenderer {
 public:
  // Adds drawing after the scene's meshes. `screenSize` is the logical screen.
  using Overlay = std::function<void(DrawList& list, glm::vec2 screenSize)>;

  // Direction the light travels, in world space; need not be unit length.
  void SetLightDirection(const glm::vec3& direction) {
    _lightDirection = glm::normalize(direction);
  }
  [[nodiscard]] const glm::vec3& LightDirection() const { return _lightDirection; }
  void SetBackground(const Color& color) { _background = color; }
  void AddOverlay(Overlay overlay) { _overlays.push_back(std::move(overlay)); }

  // Clears `list` and fills it. No camera: only the background and the overlays.
  void Render(const Scene& scene, const Camera* camera, glm::vec2 screenSize, DrawList& list);

  // The shade a face of `normal` gets from the light (ambient plus diffuse), 0..1.
  [[nodiscard]] float Shade(const glm::vec3& normal) const;

 private:
  // A triangle relative to its renderer's origin: under the orthographic camera moving a
  // renderer shifts all its corners and depths alike, so a renderer that only moved keeps its
  // triangles and takes the new shift.
  struct RelativeTriangle {
    glm::vec2 a, b, c;  // logical pixels from the origin on screen, y down
    float depth;        // mean depth from the origin's
    float top;          // world height of the highest corner above the origin
    Rgba8 color;
  };
  struct SortedTriangle {
    std::uint64_t key;    // sorting order, then place (see SortKey)
    std::uint32_t index;  // into _triangles
    std::uint32_t draw;   // into _draws
  };
  // Everything a frame's triangles depend on besides the renderers themselves.
  struct View {
    glm::mat4 worldToScreen{0.0f};  // screen x, y up, depth
    float screenHeight = 0.0f;
    glm::vec3 towardViewer{0.0f};
    glm::vec3 lightDirection{0.0f};
    friend bool operator==(const View&, const View&) = default;
  };
  // One renderer's triangles in _triangles and what they were made from (the particles have
  // one of these too, without a renderer and with no shift).
  struct MeshDraw {
    const MeshRenderer* renderer;
    glm::mat3 linear;  // rotation and scale to world space: all the triangles depend on
    Color color;
    PrimitiveKind primitive;
    std::uint32_t first;
    std::uint32_t count;
    float lowestTop;  // of the triangles' tops above the origin
  };

  // Appends the renderer's triangles facing the camera, relative to its origin.
  void AddMesh(const MeshRenderer& renderer, const glm::mat4& toWorld);
  [[nodiscard]] const MeshDraw* LastFrameDraw(const MeshRenderer& renderer);
  // Lists the renderers' layers, so a triangle's key holds its layer's rank, a few bits, and
  // the sort takes a pass fewer.
  void RankLayers();
  // Sorts the floor's and the standing triangles' orders; keys have no bits from `kEndBit` up.
  template <int kEndBit>
  void SortBoth();
  [[nodiscard]] std::uint16_t LayerRank(int sortingOrder) const;
  // Gathers the enabled renderers and emitters of the active part of the tree, in scene order.
  void Collect(const GameObject& object);
  void AddParticles(const Camera& camera);

  glm::vec3 _lightDirection = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
  Color _background{0.16f, 0.2f, 0.3f, 1.0f};
  std::vector<Overlay> _overlays;
  // Reused every frame.
  View _view;
  // Gathered again only when the scene's tree changed.
  std::vector<const MeshRenderer*> _renderers;
  std::vector<const ParticleEmitter*> _emitters;
  std::uint64_t _collectedScene = 0;  // scene ids start at 1
  std::uint64_t _collectedVersion = 0;
  std::vector<glm::vec4>
      _corners;  // one mesh's corners from its origin: screen x, y down, depth; world height
  std::vector<RelativeTriangle> _triangles;
  std::vector<MeshDraw> _draws;
  // By draw, the origin on screen, y down: apart from the draws, as the last walk reads only
  // these, in sort order.
  std::vector<glm::vec2> _shifts;
  // Last frame's, for renderers that have only moved.
  std::vector<RelativeTriangle> _lastTriangles;
  std::vector<MeshDraw> _lastDraws;
  std::size_t _lastDrawCursor = 0;  // the scene walks in the same order frame after frame
  std::vector<std::pair<const MeshRenderer*, std::uint32_t>>
      _lastDrawIndex;  // by renderer, when the order changed
  // The first counts of each are this frame's (see Extend).
  std::vector<int> _layers;                    // the frame's, lowest first
  std::vector<SortedTriangle> _standingOrder;  // and the particles
  std::vector<SortedTriangle> _floorOrder;
  std::size_t _standingCount = 0;
  std::size_t _floorCount = 0;
  // Each sort swaps its list with its own buffer, so both keep their room.
  std::vector<SortedTriangle> _standingBuffer;
  std::vector<SortedTriangle> _floorBuffer;
  // The corners of the triangles shown, at the end of the room.
  std::vector<DrawVertex> _shown;
  ScreenCoverage _coverage;
};

}  // namespace engine
