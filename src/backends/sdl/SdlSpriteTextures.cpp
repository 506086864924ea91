/*
 * Turns sprite descriptions into SDL textures on demand and keeps them by name. Find looks in the
 * map first and on a miss rasterises the description, uploads the pixels and stores the result, so
 * the cost falls on the first request for a name.
 */
#include "backends/sdl/SdlSpriteTextures.h"

#include <utility>

#include "engine/sprites/SpriteRasterizer.h"

namespace backends {

SdlSpriteTextures::SdlSpriteTextures(SDL_Renderer* renderer, engine::SpriteLibrary sprites,
                                     engine::IGlyphSource& glyphs, float scale)
    : _renderer(renderer), _library(std::move(sprites)), _glyphs(glyphs), _scale(scale) {}

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures as well.
SdlSpriteTextures::~SdlSpriteTextures() {
  for (auto& [name, sprite] : _sprites) {
    if (sprite.texture != nullptr) SDL_DestroyTexture(sprite.texture);
  }
}

const SdlSpriteTextures::Sprite* SdlSpriteTextures::Find(std::string_view name) {
  if (const auto found = _sprites.find(name); found != _sprites.end()) {
    return found->second.texture != nullptr ? &found->second : nullptr;
  }
  const engine::SpriteDescription* description = _library.Find(name);
  if (description == nullptr) return nullptr;
  const engine::Image image = engine::SpriteRasterizer::Rasterize(*description, _scale, &_glyphs);
  SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (texture != nullptr) {  // otherwise drawn as nothing, like an unknown sprite
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  // Stored even when the texture is null, so a failed sprite is not rasterised again at each draw.
  // Map nodes do not move, so the returned pointer outlasts later insertions.
  const Sprite& made =
      _sprites.emplace(std::string(name), Sprite{texture, description->size, description->slice})
          .first->second;
  return texture != nullptr ? &made : nullptr;
}

}  // namespace backends
