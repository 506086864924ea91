/*
 * Saves an RGBA image as a PNG through an SDL surface that borrows the image's pixels instead of
 * copying them.
 */
#include "backends/sdl/SdlPngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace backends {

bool WritePngFile(const engine::Image& image, const std::filesystem::path& file,
                  std::string& error) {
  // SDL only reads the pixels, but its signature takes them as changeable.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  const bool written = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!written) error = "cannot write " + file.string() + ": " + IMG_GetError();
  // Reached on success and failure alike. The pixels are not freed with the surface, as they
  // belong to `image`.
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace backends
