/*
 * Registers the opponent record and the service settings record, whose roster points to opponent
 * records, with the content store.
 */
#include "game/features/user/UserContent.h"

#include "engine/content/Content.h"
#include "game/features/user/UserModel.h"
#include "game/features/user/UserServiceSettings.h"

namespace zor::user {

void RegisterUserContent(engine::Content& content) {
  content.RegisterRecord<UserModel>();
  content.RegisterRecord<UserServiceSettings>();
}

}  // namespace zor::user
