#include "core/storage/ludrel_storage_manager.h"
#include "core/storage/ludrel_storage_popup.h"
#include "core/storage/ludrel_storage_upgrade.h"
#include "scenes/farm/farm.h"
#include "scenes/farm/parts.h"
#include "scenes/farm/sites.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"

namespace ludrel {
namespace {

/// The sockets of the battery yard, from the back.
constexpr Vec2 kSockets[] = {{-27, -16.5}, {-24, -1}, {7, 0.5}, {10, 16}, {41, 17.5}};

/// `vacancyAlpha` is how strongly the batteries still to be bought are hinted at.
LudrelStorageUpgrade& AddBatteries(Node& parent, Vec2 at, float vacancyAlpha) {
  Node& yard = Group(parent, "Batteries", at);
  Art(yard, "farm/battery-yard");
  auto& display = yard.Add<LudrelStorageUpgrade>();
  for (const Vec2 socket : kSockets) {
    Art(yard, "farm/battery-silver", socket).color = kInk.WithAlpha(vacancyAlpha);
    display.silverBatteries.push_back(Art(yard, "farm/battery-silver", socket).node().SetActive(false));
    Node& gold = Art(yard, "farm/battery-gold", socket).node().SetActive(false);
    display.goldBatteries.push_back(gold);
  }
  display.goldBatteries.push_back(Sparkles(yard, {6, -16}, {90, 60}).node().SetActive(false));
  return display;
}

}  // namespace

void BuildStorage(Node& stage) {
  stage.Add<LudrelStorageManager>().storageUpgrade = AddBatteries(stage, kBatteryYard, 0);
}

void BuildStoragePopup(Node& panels) {
  auto& popup = AddPopup<LudrelStoragePopup>(panels, PopupType::LudrelStoragePopup);
  const DialogViews views =
      BuildDialog(popup, {.title = "LudrelStorage.popup.Title",
                          .speech = "LudrelStorage.popup.Description",
                          .tint = "green",
                          .main = {.caption = "LudrelStorage.popup.Button", .icon = "icons/shop"}});
  popup.description = views.speech;
  popup.description->minFontSize = 16;
  popup.statsLabel = views.text;
  popup.storeButton = views.main.button;
  AddBatteries(*views.stage, {-120, 8}, 0.2f).node().SetScale(1.4f);

  // It lies over the button and stops touches, since the popup wakes all its buttons once it has opened.
  const Node& button = popup.storeButton->node();
  Image& locker = Panel(*views.body, "ui/button-grey", button.LocalPosition(), button.Size());
  locker.node().SetHitShape(HitShape::Box);
  locker.sliceScale = 1.5f;
  Icon(locker.node(), "icons/lock", {0, -7}, 64);
  popup.buttonLocker = locker.node();
}

}  // namespace ludrel
