#pragma once

#include <SDL.h>

#include <array>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/sprites/SpriteLibrary.h"

namespace engine {
class IGlyphSource;
}  // namespace engine

namespace backends {

// Every sprite rasterised once into a texture, the first time it is drawn: painting them all
// before the first frame would hold up the start.
class SdlSpriteTextures {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;
    glm::vec2 size{0.0f, 0.0f};  // sprite pixels
    std::array<float, 4> slice{0.0f, 0.0f, 0.0f, 0.0f};
  };

  // `scale`: texture pixels per sprite pixel, so sprites stay sharp on large windows. `glyphs`
  // must outlive this.
  SdlSpriteTextures(SDL_Renderer* renderer, engine::SpriteLibrary sprites,
                    engine::IGlyphSource& glyphs, float scale);
  ~SdlSpriteTextures();
  SdlSpriteTextures(const SdlSpriteTextures&) = delete;
  SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

  // Nullptr for a sprite the library does not have, or that could not be made.
  const Sprite* Find(std::string_view name);

 private:
  SDL_Renderer* _renderer;
  engine::SpriteLibrary _library;
  engine::IGlyphSource& _glyphs;
  float _scale;
  std::map<std::string, Sprite, std::less<>> _sprites;  // made so far; a null texture for a failure
};

}  // namespace backends
