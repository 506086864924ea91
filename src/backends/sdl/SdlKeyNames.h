#pragma once

#include <string_view>

#include <SDL_keycode.h>

namespace backends {

// The engine's name of a key ("Escape", "F11", "BackQuote", "A" ...); empty for keys the game
// has no use for.
std::string_view SdlKeyName(SDL_Keycode key);

}  // namespace backends
