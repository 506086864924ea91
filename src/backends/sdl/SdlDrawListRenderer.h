#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteGeometry.h"

namespace backends {

class SdlSpriteTextures;
class SdlTextCache;

// Paints a draw list with SDL's 2D renderer (SDL_RenderGeometry for triangles and sprites),
// scaled from logical pixels to the renderer's output. Does not present.
class SdlDrawListRenderer {
 public:
  SdlDrawListRenderer(SDL_Renderer* renderer, SdlSpriteTextures& sprites, SdlTextCache& texts)
      : _renderer(renderer), _sprites(sprites), _texts(texts) {}

  // `scale`: output pixels per logical pixel.
  void Draw(const engine::DrawList& list, float scale);

 private:
  void DrawTriangles(const engine::DrawList& list, const engine::DrawList::Command& command,
                     float scale);
  void DrawSprite(const engine::SpriteDraw& sprite, float scale);
  void DrawText(const engine::TextDraw& text, float scale);

  SDL_Renderer* _renderer;
  SdlSpriteTextures& _sprites;
  SdlTextCache& _texts;
  std::vector<SDL_Vertex> _vertices;                 // reused every frame
  std::vector<engine::TexturedVertex> _spriteShape;  // reused every sprite
};

}  // namespace backends
