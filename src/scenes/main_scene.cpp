/*
 * Assembles the main scene by passing one record of references through a chain of builders.
 * Services and managers are created first, then the layers, then the areas that fill those layers.
 * Later steps read what earlier ones stored in the record, so the order of calls matters.
 */
#include "scenes/main_scene.h"

#include "core/game_manager.h"
#include "debug/debug_console.h"
#include "engine/engine.h"
#include "scenes/debug/debug_scene.h"
#include "scenes/farm/farm.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/rewards_scene.h"
#include "scenes/services/services_scene.h"
#include "scenes/shop/shop_scene.h"
#include "scenes/tutorial/tutorial_scene.h"
#include "services/rate_me_manager.h"
#include "shell/music_playlist.h"
#include "shell/ui_manager.h"
#include "shell/widgets/screen_adapters.h"

namespace ludrel {
namespace {

void AddLayers(MainScene& scene) {
  Node& root = *scene.root;
  scene.valley = Layer(root, "Valley", order::kValley);
  scene.plots = Layer(root, "Plots", order::kPlots);
  scene.sky = Layer(root, "Sky", order::kSky);
  scene.hud = Layer(root, "Hud", order::kHud);
  scene.hud->Add<UiOffset>();
  scene.hud->Add<MainCameraSetter>();
  scene.shop = Layer(root, "Shop", order::kShop);
  scene.top = Layer(root, "Top", order::kEffects);
}

// Needs the top layer and a filled rateButton. AddLayers leaves that button empty, so this must
// run after the builders that fill it.
void AddRateDialog(MainScene& scene) {
  RateMeManager& dialog = BuildRateDialog(*scene.top);
  dialog.RateButtonAllert = scene.rateButton.badge;
  scene.rateButton.button->onClick.Add({dialog, &RateMeManager::ShowRatePopup});
}

}  // namespace

void BuildMainScene(Node& root) {
  // The record dies when this function returns. Builders must copy the references they need later;
  // a handler that captured the record itself would dangle.
  MainScene scene;
  scene.root = root;
  BuildServices(root);
  scene.ui = root.AddChild("UIManager").Add<UIManager>();
  scene.game = root.AddChild("GameManager").Add<GameManager>();
  root.AddChild("Music").Add<MusicPlaylist>();
  AddLayers(scene);

  BuildHud(scene);
  BuildFarm(scene);
  AddRateDialog(scene);
  BuildTutorial(scene);
  BuildShop(scene);
  BuildRewards(scene);
  if (DebugConsole::Wanted()) BuildDebugConsole(scene);
}

}  // namespace ludrel
