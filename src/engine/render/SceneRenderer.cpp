#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <typeinfo>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kAmbient = 0.5f;
// Faces seen edge-on cover nothing; rounding must not let them through.
constexpr float kEdgeOn = 1e-4f;
// The board and the arena lie at height 0; what is wholly below this is floor.
constexpr float kFloorHeight = 0.02f;

// The camera's world-to-screen mapping is affine (orthographic), so four of its points give
// the whole matrix: screen x, y (y up) and depth along the view.
glm::mat4 WorldToScreen(const Camera& camera) {
  const glm::vec3 origin = camera.WorldToScreenPoint(glm::vec3(0.0f));
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(camera.WorldToScreenPoint({1, 0, 0}) - origin, 0.0f);
  m[1] = glm::vec4(camera.WorldToScreenPoint({0, 1, 0}) - origin, 0.0f);
  m[2] = glm::vec4(camera.WorldToScreenPoint({0, 0, 1}) - origin, 0.0f);
  m[3] = glm::vec4(origin, 1.0f);
  return m;
}

// Half the width and height of a primitive's unit cube on the screen; `linear` takes primitive
// space to screen x, y. Every primitive lies within its cube.
glm::vec2 ScreenReach(const glm::mat3& linear) {
  return 0.5f * (glm::abs(glm::vec2(linear[0])) + glm::abs(glm::vec2(linear[1])) +
                 glm::abs(glm::vec2(linear[2])));
}

// A renderer whose cube shows wholly beside the screen has nothing to draw (y up).
bool OffScreen(glm::vec2 reach, const glm::vec4& origin, glm::vec2 screenSize) {
  return origin.x + reach.x < 0.0f || origin.x - reach.x > screenSize.x ||
         origin.y + reach.y < 0.0f || origin.y - reach.y > screenSize.y;
}

// Float bits that order like the floats.
std::uint32_t Ascending(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  return bits ^ ((bits & 0x80000000u) != 0 ? 0xffffffffu : 0x80000000u);
}
// Larger depths (farther) give smaller keys.
std::uint32_t FartherFirst(float depth) { return ~Ascending(depth); }

// Sorting orders beyond 16 bits share the outermost layers.
int LayerOf(int sortingOrder) { return std::clamp(sortingOrder, -32768, 32767); }

// A sort key: the layer's rank among the frame's layers (16 bits), whether the triangle stands
// above the floor (1 bit), then 47 bits of place: for floor triangles their height (lowest
// first) and then depth, for the others their depth, which leaves their lowest bits clear.
constexpr int kStandingLowBit = 15;
// Where keys end with up to eight layers: their ranks take three bits.
constexpr int kFewLayersEndBit = 51;
constexpr std::size_t kFewLayers = 8;
constexpr std::uint64_t kLayerAndFloorBit = ~std::uint64_t{0} << 47;
std::uint64_t StandingPlace(float depth) {
  return std::uint64_t{FartherFirst(depth)} << kStandingLowBit;
}
std::uint64_t SortKey(std::uint16_t layerRank, bool floor, float height, float depth) {
  const std::uint64_t layer = std::uint64_t{layerRank} << 48;
  if (floor) return layer | std::uint64_t{Ascending(height)} << 15 | FartherFirst(depth) >> 17;
  return layer | std::uint64_t{1} << 47 | StandingPlace(depth);
}

// A radix sort of the first `size` of `items` by key, least significant digit first: stable,
// and a few passes over a frame's triangles instead of a comparison sort's many. One pass
// counts every digit, and digits that are equal in every key are skipped. Keys whose bits below
// `kLowBit` and from `kEndBit` up are clear in every item take digits between: with digits of
// 12 bits, a standing triangle's depth and a rank of up to eight layers take three passes.
// Narrower digits have smaller tables to clear and add up, for short lists.
template <int kLowBit, int kBits, int kEndBit, class T>
void SortStable(std::vector<T>& items, std::size_t size, std::vector<T>& buffer) {
  constexpr int kDigits = (kEndBit - kLowBit + kBits - 1) / kBits;
  constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
  if (buffer.size() < items.size()) buffer.resize(items.size());
  std::array<std::array<std::uint32_t, std::size_t{1} << kBits>, kDigits> counts{};
  for (std::size_t i = 0; i < size; ++i) {
    for (int d = 0; d < kDigits; ++d) ++counts[d][(items[i].key >> (kLowBit + kBits * d)) & kMask];
  }
  for (int d = 0; d < kDigits; ++d) {
    auto& offsets = counts[d];
    if (std::find(offsets.begin(), offsets.end(), size) != offsets.end()) continue;
    std::uint32_t sum = 0;
    for (std::uint32_t& offset : offsets) sum += std::exchange(offset, sum);
    const int shift = kLowBit + kBits * d;
    for (std::size_t i = 0; i < size; ++i)
      buffer[offsets[(items[i].key >> shift) & kMask]++] = items[i];
    items.swap(buffer);
  }
}

// Below this many triangles (the floor, usually) more passes over 8-bit digits cost less than
// the tables of 12-bit ones.
constexpr std::size_t kShortList = 4096;

// Room for `count` more items after the first `size`, to be written in place: the list keeps
// the length of its longest frame, so a frame clears no room.
template <class T>
T* Extend(std::vector<T>& items, std::size_t& size, std::size_t count) {
  if (size + count > items.size()) items.resize(std::max(size + count, items.size() * 3 / 2));
  T* room = items.data() + size;
  size += count;
  return room;
}

// Room for two to three times as many as `used` (a few hundred at least), so a burst of effects
// later in a match, or units coming onto the screen, find it.
template <class T>
void KeepRoom(std::vector<T>& items, std::size_t used) {
  if (used > items.capacity() / 2) items.reserve(std::max<std::size_t>(used * 3, 256));
}
template <class T>
void KeepRoom(std::vector<T>& items) {
  KeepRoom(items, items.size());
}

}  // namespace

float SceneRenderer::Shade(const glm::vec3& normal) const {
  return kAmbient + (1.0f - kAmbient) * std::max(0.0f, -glm::dot(normal, _lightDirection));
}

void SceneRenderer::Render(const Scene& scene, const Camera* camera, glm::vec2 screenSize,
                           DrawList& list) {
  list.Clear();
  list.SetBackground(_background);
  if (camera != nullptr) {
    if (scene.Id() != _collectedScene || scene.TreeVersion() != _collectedVersion) {
      _renderers.clear();
      _emitters.clear();
      for (const Transform* root : scene.Roots()) Collect(root->GetGameObject());
      KeepRoom(_renderers);
      KeepRoom(_emitters);
      _collectedScene = scene.Id();
      _collectedVersion = scene.TreeVersion();
    }

    // Toward the viewer in world space: faces pointing away from it are hidden.
    const View view{WorldToScreen(*camera), screenSize.y, -camera->GetTransform().Forward(),
                    _lightDirection};
    const bool sameView = view == _view;
    _view = view;
    _triangles.swap(_lastTriangles);
    _draws.swap(_lastDraws);
    _triangles.clear();
    _draws.clear();
    _shifts.clear();
    _standingCount = 0;
    _floorCount = 0;
    _lastDrawCursor = 0;
    _lastDrawIndex.clear();
    RankLayers();
    for (const MeshRenderer* renderer : _renderers) {
      if (!renderer->Visible() || renderer->GetColor().w <= 0.0f) continue;
      const glm::mat4 toWorld = renderer->PrimitiveToWorld();
      const glm::vec4 origin = _view.worldToScreen * toWorld[3];
      const glm::mat3 linear(toWorld);
      if (OffScreen(ScreenReach(glm::mat3(_view.worldToScreen) * linear), origin, screenSize))
        continue;
      const auto first = static_cast<std::uint32_t>(_triangles.size());
      const MeshDraw* before = sameView ? LastFrameDraw(*renderer) : nullptr;
      float lowestTop = 0.0f;
      if (before != nullptr && before->linear == linear && before->color == renderer->GetColor() &&
          before->primitive == renderer->Primitive()) {
        _triangles.insert(_triangles.end(), _lastTriangles.begin() + before->first,
                          _lastTriangles.begin() + before->first + before->count);
        lowestTop = before->lowestTop;
      } else {
        AddMesh(*renderer, toWorld);
        lowestTop = std::numeric_limits<float>::infinity();
        for (std::size_t i = first; i < _triangles.size(); ++i)
          lowestTop = std::min(lowestTop, _triangles[i].top);
      }
      const auto draw = static_cast<std::uint32_t>(_draws.size());
      const auto count = static_cast<std::uint32_t>(_triangles.size()) - first;
      _draws.push_back(
          {renderer, linear, renderer->GetColor(), renderer->Primitive(), first, count, lowestTop});
      _shifts.emplace_back(origin.x, _view.screenHeight - origin.y);
      const std::uint16_t layer = LayerRank(renderer->SortingOrder());
      const float height = toWorld[3].y;
      const RelativeTriangle* triangles = _triangles.data();
      // Sums only grow with their terms, so above the floor with its lowest triangle means
      // wholly above it.
      if (lowestTop + height > kFloorHeight) {
        const std::uint64_t standing = SortKey(layer, false, 0.0f, 0.0f) & kLayerAndFloorBit;
        SortedTriangle* out = Extend(_standingOrder, _standingCount, count);
        for (std::uint32_t i = first; i < first + count; ++i) {
          *out++ = {standing | StandingPlace(triangles[i].depth + origin.z), i, draw};
        }
        continue;
      }
      SortedTriangle* standing = Extend(_standingOrder, _standingCount, count);
      SortedTriangle* floor = Extend(_floorOrder, _floorCount, count);
      for (std::uint32_t i = first; i < first + count; ++i) {
        const RelativeTriangle& t = triangles[i];
        const float top = t.top + height;
        const bool onFloor = top <= kFloorHeight;
        *(onFloor ? floor++ : standing++) = {SortKey(layer, onFloor, top, t.depth + origin.z), i,
                                             draw};
      }
      _standingCount -= static_cast<std::size_t>(_standingOrder.data() + _standingCount - standing);
      _floorCount -= static_cast<std::size_t>(_floorOrder.data() + _floorCount - floor);
    }
    AddParticles(*camera);
    // The lists swap with last frame's and the sort's buffers, so each pair keeps the room.
    for (auto* triangles : {&_triangles, &_lastTriangles}) KeepRoom(*triangles, _triangles.size());
    for (auto* draws : {&_draws, &_lastDraws}) KeepRoom(*draws, _draws.size());
    KeepRoom(_shifts);
    for (auto* order : {&_standingOrder, &_standingBuffer}) KeepRoom(*order, _standingCount);
    for (auto* order : {&_floorOrder, &_floorBuffer}) KeepRoom(*order, _floorCount);
    KeepRoom(_shown, 3 * (_standingCount + _floorCount));
    if (_layers.size() <= kFewLayers) {
      SortBoth<kFewLayersEndBit>();
    } else {
      SortBoth<64>();
    }
    // Nearest first, the two merged from their ends (keys of the floor and of what stands on it
    // differ in a bit, so none tie): a triangle that nearer opaque ones paint over wholly is
    // left out, and the rest are laid out from the back of the room in painter's order.
    const std::size_t total = _standingCount + _floorCount;
    const RelativeTriangle* const triangles = _triangles.data();
    const glm::vec2* const shifts = _shifts.data();
    const SortedTriangle* const floorBegin = _floorOrder.data();
    const SortedTriangle* const standingBegin = _standingOrder.data();
    const SortedTriangle* floor = floorBegin + _floorCount;
    const SortedTriangle* standing = standingBegin + _standingCount;
    if (_shown.size() < total * 3) _shown.resize(total * 3);
    DrawVertex* const shownEnd = _shown.data() + total * 3;
    DrawVertex* shown = shownEnd;
    _coverage.Reset(screenSize);
    // The triangles are read in depth order, all over the list: asked for ahead, they come
    // while the tiles of the ones before are tested.
    constexpr std::ptrdiff_t kAhead = 16;
    for (std::size_t i = 0; i < total; ++i) {
      if (standing - standingBegin > kAhead)
        __builtin_prefetch(&triangles[standing[-kAhead].index]);
      if (floor - floorBegin > kAhead) __builtin_prefetch(&triangles[floor[-kAhead].index]);
      const bool fromFloor =
          standing == standingBegin || (floor != floorBegin && floor[-1].key > standing[-1].key);
      const SortedTriangle& sorted = *(fromFloor ? --floor : --standing);
      const RelativeTriangle& t = triangles[sorted.index];
      const glm::vec2 shift = shifts[sorted.draw];
      const glm::vec2 a = t.a + shift, b = t.b + shift, c = t.c + shift;
      if (_coverage.CoversTriangle(a, b, c)) continue;
      if (t.color.a == 255) _coverage.Add(a, b, c);
      *--shown = {c, t.color};
      *--shown = {b, t.color};
      *--shown = {a, t.color};
    }
    const std::span<DrawVertex> out =
        list.AddTriangles(static_cast<std::size_t>(shownEnd - shown) / 3);
    std::copy(shown, shownEnd, out.begin());
  }
  for (const Overlay& overlay : _overlays) overlay(list, screenSize);
}

template <int kEndBit>
void SceneRenderer::SortBoth() {
  // Ties keep scene order so a frame always looks the same.
  if (_floorCount < kShortList) {
    SortStable<0, 8, kEndBit>(_floorOrder, _floorCount, _floorBuffer);
  } else {
    SortStable<0, 12, kEndBit>(_floorOrder, _floorCount, _floorBuffer);
  }
  SortStable<kStandingLowBit, 12, kEndBit>(_standingOrder, _standingCount, _standingBuffer);
}

void SceneRenderer::RankLayers() {
  _layers.assign(1, 0);  // the particles'
  int last = 0;
  for (const MeshRenderer* renderer : _renderers) {
    const int layer = LayerOf(renderer->SortingOrder());
    // Most renderers share the layer of the one before.
    if (layer == last) continue;
    last = layer;
    const auto at = std::lower_bound(_layers.begin(), _layers.end(), layer);
    if (at == _layers.end() || *at != layer) _layers.insert(at, layer);
  }
}

std::uint16_t SceneRenderer::LayerRank(int sortingOrder) const {
  const auto at = std::lower_bound(_layers.begin(), _layers.end(), LayerOf(sortingOrder));
  return static_cast<std::uint16_t>(at - _layers.begin());
}

const SceneRenderer::MeshDraw* SceneRenderer::LastFrameDraw(const MeshRenderer& renderer) {
  if (_lastDrawCursor < _lastDraws.size() && _lastDraws[_lastDrawCursor].renderer == &renderer) {
    return &_lastDraws[_lastDrawCursor++];
  }
  // Something was added or removed: look it up by address from here on.
  const auto byRenderer = [](const auto& a, const auto& b) {
    return std::less<>()(a.first, b.first);
  };
  if (_lastDrawIndex.empty()) {
    for (std::uint32_t i = 0; i < _lastDraws.size(); ++i)
      _lastDrawIndex.emplace_back(_lastDraws[i].renderer, i);
    std::sort(_lastDrawIndex.begin(), _lastDrawIndex.end(), byRenderer);
  }
  const std::pair<const MeshRenderer*, std::uint32_t> wanted{&renderer, 0};
  const auto found =
      std::lower_bound(_lastDrawIndex.begin(), _lastDrawIndex.end(), wanted, byRenderer);
  if (found == _lastDrawIndex.end() || found->first != &renderer) return nullptr;
  _lastDrawCursor = found->second + 1;
  return &_lastDraws[found->second];
}

void SceneRenderer::AddMesh(const MeshRenderer& renderer, const glm::mat4& toWorld) {
  const glm::mat4 toScreen = _view.worldToScreen * toWorld;
  // Round shapes are cut finer the larger they show.
  const float cubePixels =
      std::max(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[2])));
  const Mesh& mesh = MeshLibrary::Get(renderer.Primitive(),
                                      MeshLibrary::DetailFor(renderer.Primitive(), cubePixels));
  const glm::mat3 linearToScreen(toScreen);
  const glm::vec3 heightRow{toWorld[0].y, toWorld[1].y, toWorld[2].y};
  _corners.resize(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3& p = mesh.positions[i];
    const glm::vec3 c = linearToScreen * p;
    _corners[i] = {c.x, -c.y, c.z, glm::dot(heightRow, p)};
  }
  // Normals go through the inverse transpose so non-uniform scales keep them right.
  const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  const Color& color = renderer.GetColor();
  for (const MeshFace& face : mesh.faces) {
    const glm::vec3 scaledNormal = normalToWorld * face.normal;
    const float length = glm::length(scaledNormal);
    if (glm::dot(scaledNormal, _view.towardViewer) <= kEdgeOn * length) continue;
    const float shade = Shade(scaledNormal / length);
    const Rgba8 shaded = ToRgba8({color.x * shade, color.y * shade, color.z * shade, color.w});
    const glm::vec4& a = _corners[face.a];
    const glm::vec4& b = _corners[face.b];
    const glm::vec4& c = _corners[face.c];
    _triangles.push_back({{a.x, a.y},
                          {b.x, b.y},
                          {c.x, c.y},
                          (a.z + b.z + c.z) / 3.0f,
                          std::max({a.w, b.w, c.w}),
                          shaded});
  }
}

void SceneRenderer::Collect(const GameObject& object) {
  if (!object.ActiveSelf()) return;
  for (const std::unique_ptr<Component>& owned : object.Components()) {
    const Component& component = *owned;
    if (!component.Enabled()) continue;
    // Both classes are final, so the exact type says it, cheaper than a dynamic_cast.
    const std::type_info& type = typeid(component);
    if (type == typeid(MeshRenderer)) {
      _renderers.push_back(static_cast<const MeshRenderer*>(&component));
    } else if (type == typeid(ParticleEmitter)) {
      _emitters.push_back(static_cast<const ParticleEmitter*>(&component));
    }
  }
  const Transform& transform = object.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) Collect(transform.GetChild(i).GetGameObject());
}

void SceneRenderer::AddParticles(const Camera& camera) {
  // Particles are placed on screen directly: their draw has no renderer and no shift.
  const auto draw = static_cast<std::uint32_t>(_draws.size());
  _draws.push_back({nullptr, glm::mat3(0.0f), kWhite, PrimitiveKind::Plane,
                    static_cast<std::uint32_t>(_triangles.size()), 0, 0.0f});
  _shifts.emplace_back(0.0f);
  const glm::mat4& worldToScreen = _view.worldToScreen;
  const float pixelsPerUnit =
      glm::length(glm::vec2(worldToScreen * glm::vec4(camera.GetTransform().Right(), 0.0f)));
  for (const ParticleEmitter* emitter : _emitters) {
    for (const Particle& particle : emitter->Particles()) {
      if (particle.color.w <= 0.0f || particle.size <= 0.0f) continue;
      const glm::vec4 centre = worldToScreen * glm::vec4(particle.position, 1.0f);
      const glm::vec2 c{centre.x, _view.screenHeight - centre.y};
      const float half = particle.size * pixelsPerUnit * 0.5f;
      // A square facing the camera, as two triangles at the particle's depth.
      const glm::vec2 topLeft = c - half, bottomRight = c + half;
      const glm::vec2 topRight{bottomRight.x, topLeft.y}, bottomLeft{topLeft.x, bottomRight.y};
      const std::uint64_t key = SortKey(LayerRank(0), false, 0.0f, centre.z);
      const Rgba8 color = ToRgba8(particle.color);
      const auto index = static_cast<std::uint32_t>(_triangles.size());
      _triangles.push_back({topLeft, topRight, bottomRight, 0.0f, 0.0f, color});
      _triangles.push_back({topLeft, bottomRight, bottomLeft, 0.0f, 0.0f, color});
      SortedTriangle* out = Extend(_standingOrder, _standingCount, 2);
      out[0] = {key, index, draw};
      out[1] = {key, index + 1, draw};
    }
  }
}

}  // namespace engine
