/*
 * Restarts the game in a fixed order: log out, wait until that has happened, reset the player
 * data, then load the start scene.
 */
#include "shell/scene_loader.h"

#include "core/player_data.h"
#include "engine/engine.h"
#include "services/social/facebook_util.h"

namespace ludrel {

void SceneLoader::OnCreate() {
  // A later copy removes itself, so the first stays the instance.
  if (Instance()) return Destroy(node());
  SetInstance(this);
  node().MakePersistent();
}

void SceneLoader::RestartGame() { StartRoutine(Restart()); }

Routine SceneLoader::Restart() {
  FacebookUtil::Instance()->Logout();
  while (FacebookUtil::IsLogged()) co_await NextFrame();
  PlayerData::Reset();
  Scenes::Load("StartScene", LoadMode::Single);
}

}  // namespace ludrel
