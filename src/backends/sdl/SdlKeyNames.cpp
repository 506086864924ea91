/*
 * Maps SDL key codes to fixed names: letters, digits and function keys by position in a table, the
 * rest through a switch. The views point at string literals, so callers may keep them.
 */
#include "backends/sdl/SdlKeyNames.h"

namespace backends {

std::string_view SdlKeyName(SDL_Keycode key) {
  static constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                  "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                  "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  static constexpr std::string_view kFunctions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                    "F7", "F8", "F9", "F10", "F11", "F12"};
  // SDL numbers these keys consecutively, so the distance from the first is the index: SDLK_c -
  // SDLK_a is 2, which gives "C". Letter names are upper case whether or not Shift is held.
  if (key >= SDLK_a && key <= SDLK_z) return kLetters[key - SDLK_a];
  if (key >= SDLK_0 && key <= SDLK_9) return kDigits[key - SDLK_0];
  if (key >= SDLK_F1 && key <= SDLK_F12) return kFunctions[key - SDLK_F1];
  switch (key) {
    case SDLK_ESCAPE:
      return "Escape";
    case SDLK_BACKQUOTE:
      return "BackQuote";
    // Both Enter keys give one name, so the engine cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "Return";
    case SDLK_BACKSPACE:
      return "Backspace";
    case SDLK_TAB:
      return "Tab";
    case SDLK_SPACE:
      return "Space";
    case SDLK_DELETE:
      return "Delete";
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_HOME:
      return "Home";
    case SDLK_END:
      return "End";
    case SDLK_PAGEUP:
      return "PageUp";
    case SDLK_PAGEDOWN:
      return "PageDown";
    default:
      return {};
  }
}

}  // namespace backends
