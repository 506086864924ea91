#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace engine {
class IGlyphSource;
class SpriteLibrary;
}  // namespace engine

namespace backends {

// Every sprite rasterised once into a texture.
class SdlSpriteTextures {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;
    glm::vec2 size{0.0f, 0.0f};  // sprite pixels
    std::array<float, 4> slice{0.0f, 0.0f, 0.0f, 0.0f};
  };

  // `scale`: texture pixels per sprite pixel, so sprites stay sharp on large windows.
  SdlSpriteTextures(SDL_Renderer* renderer, const engine::SpriteLibrary& sprites, engine::IGlyphSource& glyphs,
                    float scale);
  ~SdlSpriteTextures();
  SdlSpriteTextures(const SdlSpriteTextures&) = delete;
  SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

  const Sprite* Find(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace backends
