/*
 * Puts together the popup layer around a single PopupManager: the dark backdrop, the panels of the
 * popups, and one close button that they share. The builders hand their nodes to the manager,
 * which is passed to them by reference. The panels come from several scenes, and a last pass over
 * them settles the tutorial flag once they exist.
 */
#include "scenes/popups/popups_scene.h"

#include "engine/engine.h"
#include "scenes/farm/farm.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/panels.h"
#include "scenes/rewards/rewards_scene.h"
#include "scenes/shop/shop_scene.h"
#include "scenes/social/social_scene.h"
#include "scenes/tutorial/tutorial_scene.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {
namespace {

// The dimming veil is only for show and takes no touches; separate full-size nodes below do that.
void BuildBackdrop(Node& layer, PopupManager& manager) {
  Node& dim = Veil(layer).node().SetTouchable(false);
  Animator& animator = dim.Add<Animator>();
  animator.State("Clear").Set(dim, Prop::Alpha, 0);
  animator.State("ShowPopupPanel", 0.2f).Track(dim, Prop::Alpha, {{0, 0}, {0.2, 1}});
  animator.State("HidePopupPanel", 0.2f).Track(dim, Prop::Alpha, {{0, 1}, {0.2, 0}});
  manager.PanelAnimator = animator;

  manager.BackCollider = layer.AddChild("BackCollider").Stretch().SetHitShape(HitShape::Box);
  Node& outside = layer.AddChild("Popup.Outside").Stretch().SetActive(false);
  manager.BlackPopupPanel = outside;
  manager.CloseButtonOnBlackPanel = outside.Add<Button>(Action(manager, &PopupManager::OnOutPopupClick));
  // A button this large would visibly shrink the whole area when pressed, so the press effect is
  // switched off.
  manager.CloseButtonOnBlackPanel->pressedScale = 1;
}

// The button has no place of its own here, as each frame supplies CloseButtonPlace. Its scale
// stays at 0 until 0.14 s and settles at 0.3 s, just after the paper's 0.26 s. The action refers
// to the manager, which must outlive the button.
void BuildCloseButton(Node& layer, PopupManager& manager) {
  const ButtonParts close =
      RoundButton(layer, "Popup.Close", "red", "icons/close", {}, 68, {manager, [&manager] { manager.ClosePopup(); }});
  // It waits for the panel to spring out to its corner.
  close.node.Add<Animator>()
      .State("Appear", 0.3f)
      .Track(close.node, Prop::Scale, {{0, 0}, {0.14, 0}, {0.3, 1, Ease::OutBack}});
  manager.CloseButton = close.button;
}

// The order is part of the result, since the list carries no names: recycle is at 0, coal at 1,
// and so on up to all at 10.
std::vector<Sprite> BoosterPictures() {
  std::vector<Sprite> pictures{Sprite::Load("popups/recycle")};
  for (const std::string kind : {"coal", "geo", "wind", "oil", "heat", "gas", "water", "sun", "nuke", "all"}) {
    pictures.push_back(Sprite::Load("popups/booster-" + kind));
  }
  return pictures;
}

}  // namespace

void BuildPopupsScene(Node& root) {
  Node& layer = Layer(root, "Popups", order::kPopups);
  PopupManager& manager = layer.Add<PopupManager>();
  manager.ResourceList = BoosterPictures();
  BuildBackdrop(layer, manager);

  // A close acts on the first active popup in this order, so those that open over others come first.
  Node& panels = layer.AddChild("Panels").Stretch();
  BuildAbsencePopups(panels);
  BuildOfferPopups(panels);
  BuildPayDayPopups(panels);
  BuildGiftPopup(panels);
  BuildMarketPopups(panels);
  BuildBoosterPopups(panels);
  BuildNoticePopups(panels);
  BuildRewardPopups(panels);
  BuildStoragePopup(panels);
  BuildTutorialPopup(panels);
  // Only on the drawings screen has the tutorial's finger anything to show.
  for (FarmPopup* popup : panels.GetAllInChildren<FarmPopup>()) {
    // Replaces the value that BuildFrame set, so this loop has to run after the panels are built.
    popup->HideTutorial = popup->PopupType != PopupType::PuzzleManager;
  }

  BuildCloseButton(layer, manager);
}

}  // namespace ludrel
