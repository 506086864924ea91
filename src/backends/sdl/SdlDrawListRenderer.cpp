/*
 * Replays a draw list in command order, so later commands paint over earlier ones. Triangles are
 * scaled by SDL itself, while sprites and text are scaled here before they are submitted. Sprite
 * shapes and text textures come from the two caches passed in, and a sprite or text that its cache
 * cannot supply is skipped. The caller sets the viewport beforehand, since positions count from
 * its corner.
 */
#include "backends/sdl/SdlDrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "backends/sdl/SdlSpriteTextures.h"
#include "backends/sdl/SdlTextCache.h"

namespace backends {
namespace {

SDL_Color ToSdl(const engine::Color& color) {
  const engine::Rgba8 c = engine::ToRgba8(color);
  return {c.r, c.g, c.b, c.a};
}

// Where a block of `size` sits inside [start, start + room) for an alignment.
float Align(engine::TextAlign align, float start, float room, float size) {
  // With start 100, room 200 and size 50, Center gives 175 and End gives 250. A block larger than
  // its room spills over both sides when centred.
  switch (align) {
    case engine::TextAlign::Start:
      return start;
    case engine::TextAlign::Center:
      return start + (room - size) * 0.5f;
    case engine::TextAlign::End:
      return start + room - size;
  }
  return start;
}

}  // namespace

void SdlDrawListRenderer::Draw(const engine::DrawList& list, float scale) {
  const SDL_Color background = ToSdl(list.Background());
  SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(_renderer, nullptr);  // the viewport only: a clear would paint the bars too
  // Untextured geometry blends by the renderer's draw mode, so without this translucent triangles
  // would come out opaque.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  for (const engine::DrawList::Command& command : list.Commands()) {
    switch (command.kind) {
      case engine::DrawList::Kind::Triangles:
        DrawTriangles(list, command, scale);
        break;
      case engine::DrawList::Kind::Sprite:
        DrawSprite(list.Sprites()[command.first], scale);
        break;
      case engine::DrawList::Kind::Text:
        DrawText(list.Texts()[command.first], scale);
        break;
    }
  }
  // After the loop, when this frame's texts have all been asked for.
  _texts.EndFrame();
}

void SdlDrawListRenderer::DrawTriangles(const engine::DrawList& list,
                                        const engine::DrawList::Command& command, float scale) {
  static_assert(sizeof(engine::Rgba8) == sizeof(SDL_Color) &&
                    offsetof(engine::Rgba8, a) == offsetof(SDL_Color, a),
                "draw-list colours are handed to SDL as they are");
  // The list's own vertices, scaled by SDL on the way in: no copy of them.
  const engine::DrawVertex* first = list.Vertices().data() + command.first;
  // SDL reads x and y through the pointer and steps by the size of a whole vertex, so the
  // positions stay in logical pixels and need this scale.
  SDL_RenderSetScale(_renderer, scale, scale);
  SDL_RenderGeometryRaw(_renderer, nullptr, &first->position.x, sizeof(engine::DrawVertex),
                        reinterpret_cast<const SDL_Color*>(&first->color),
                        sizeof(engine::DrawVertex), nullptr, 0, static_cast<int>(command.count),
                        nullptr, 0, 0);
  // Back to 1, because sprites and text multiply by the scale themselves and would otherwise be
  // scaled twice.
  SDL_RenderSetScale(_renderer, 1.0f, 1.0f);
}

void SdlDrawListRenderer::DrawSprite(const engine::SpriteDraw& sprite, float scale) {
  const SdlSpriteTextures::Sprite* picture = _sprites.Find(sprite.sprite);
  if (picture == nullptr || sprite.color.w <= 0.0f) return;
  // Emptied before Build fills it; clear keeps the capacity, so repeated sprites seldom allocate.
  _spriteShape.clear();
  engine::SpriteGeometry::Build(sprite, picture->size, picture->slice, _spriteShape);
  const SDL_Color color = ToSdl(sprite.color);
  _vertices.clear();
  for (const engine::TexturedVertex& v : _spriteShape) {
    _vertices.push_back({{v.position.x * scale, v.position.y * scale}, color, {v.uv.x, v.uv.y}});
  }
  SDL_RenderGeometry(_renderer, picture->texture, _vertices.data(),
                     static_cast<int>(_vertices.size()), nullptr, 0);
}

void SdlDrawListRenderer::DrawText(const engine::TextDraw& text, float scale) {
  if (text.color.w <= 0.0f) return;
  const SdlTextCache::Entry* entry = _texts.Get(text, scale);
  if (entry == nullptr) return;
  // The entry was made for this scale and its size is already in output pixels, so only the
  // rectangle is multiplied.
  const float x = Align(text.horizontal, text.rect.x * scale, text.rect.width * scale,
                        static_cast<float>(entry->width));
  const float y = Align(text.vertical, text.rect.y * scale, text.rect.height * scale,
                        static_cast<float>(entry->height));
  const auto blit = [&](SDL_Texture* texture, const engine::Color& color, float left, float top) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Color c = ToSdl(color);
    // Textures are tinted at draw time, so one cached texture can serve different colours.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Whole pixels at the texture's own size keep the glyphs sharp; a fractional position would
    // smear them under linear filtering.
    const SDL_FRect target{std::round(left), std::round(top), static_cast<float>(w),
                           static_cast<float>(h)};
    SDL_RenderCopyF(_renderer, texture, nullptr, &target);
  };
  if (entry->outline != nullptr) {
    // The outline texture reaches o pixels further on each side, so it starts that much earlier:
    // with x at 100 and o at 3 it is drawn from 97.
    const float o = static_cast<float>(entry->outlinePixels);
    // The outline fades with its text: outline alpha 0.8 under text alpha 0.5 is drawn at 0.4. It
    // goes first so that the fill covers its middle.
    blit(entry->outline, text.outlineColor * glm::vec4(1, 1, 1, text.color.w), x - o, y - o);
  }
  blit(entry->fill, text.color, x, y);
}

}  // namespace backends
