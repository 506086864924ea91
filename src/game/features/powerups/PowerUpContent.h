#pragma once

namespace engine {
class Content;
class ContentErrors;
}  // namespace engine

namespace zor::powerups {

// The pick-up records and view component content files may name.
void RegisterPowerUpContent(engine::Content& content);

// A class pick-up upgrades a unit to the player's unit kind of its class, so every class among
// the pick-up kinds needs such a kind in the unit settings' _unitModels.
void CheckPowerUpContent(const engine::Content& content, engine::ContentErrors& errors);

}  // namespace zor::powerups
