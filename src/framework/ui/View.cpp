/*
 * Shows and hides a view by switching its whole game object.
 */
#include "framework/ui/View.h"

#include "engine/scene/GameObject.h"

namespace zor::core {

void View::Show() { GetGameObject().SetActive(true); }

void View::Hide() { GetGameObject().SetActive(false); }

}  // namespace zor::core
