/*
 * Ties the names of scenes and templates to the functions that build them; the builders run later,
 * when a name is loaded.
 */
#include "scenes/scenes.h"

#include "debug/debug_console.h"
#include "engine/engine.h"
#include "scenes/debug/debug_scene.h"
#include "scenes/farm/farm.h"
#include "scenes/hud/hud.h"
#include "scenes/main_scene.h"
#include "scenes/popups/popups_scene.h"
#include "scenes/rewards/rewards_scene.h"
#include "scenes/social/social_scene.h"
#include "scenes/start_scene.h"

namespace ludrel {

void RegisterScenes() {
  Scenes::Register("StartScene", BuildStartScene);
  // Gives four names, such as "Main_HD" and "MainPopups_SD". The loop variable is a std::string
  // because two plain literals cannot be joined with +.
  for (const std::string quality : {"HD", "SD"}) {
    Scenes::Register("Main_" + quality, BuildMainScene);
    Scenes::Register("MainPopups_" + quality, BuildPopupsScene);
  }
  Templates::Register("QualityManager", BuildQualityManager);
  Templates::Register("DrawingFound", BuildFoundDrawing);
  RegisterPlantTemplates();
  RegisterRewardTemplates();
  RegisterGiftTemplates();
  if (DebugConsole::Wanted()) Scenes::Register(std::string(DebugConsole::kAnimationScene), BuildAnimationScene);
}

}  // namespace ludrel
