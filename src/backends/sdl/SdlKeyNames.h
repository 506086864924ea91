#pragma once

#include <SDL_keycode.h>

#include <string_view>

namespace backends {

// The engine's name of a key ("Escape", "F11", "BackQuote", "A" ...); empty for keys the game
// has no use for.
std::string_view SdlKeyName(SDL_Keycode key);

}  // namespace backends
