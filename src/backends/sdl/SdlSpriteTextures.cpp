#include "backends/sdl/SdlSpriteTextures.h"

#include "engine/sprites/SpriteLibrary.h"
#include "engine/sprites/SpriteRasterizer.h"

namespace backends {

SdlSpriteTextures::SdlSpriteTextures(SDL_Renderer* renderer, const engine::SpriteLibrary& sprites,
                                     engine::IGlyphSource& glyphs, float scale) {
  for (const auto& [name, description] : sprites.Sprites()) {
    engine::Image image = engine::SpriteRasterizer::Rasterize(description, scale, &glyphs);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) continue;  // drawn as nothing, like an unknown sprite
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _sprites.emplace(name, Sprite{texture, description.size, description.slice});
  }
}

SdlSpriteTextures::~SdlSpriteTextures() {
  for (auto& [name, sprite] : _sprites) SDL_DestroyTexture(sprite.texture);
}

const SdlSpriteTextures::Sprite* SdlSpriteTextures::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace backends
