#pragma once

#include "engine/scene/Component.h"

namespace zor::core {

// The base of the game's scene views: services and screens show and hide any view the same
// way without knowing its kind. Showing activates the view's object (it and everything below
// it are drawn and updated again, with their state as it was); hiding deactivates it. Either
// does nothing when the view already is so.
class View : public engine::Component {
 public:
  virtual void Show();
  virtual void Hide();
};

}  // namespace zor::core
