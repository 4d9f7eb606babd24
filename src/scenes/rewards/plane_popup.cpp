// The parcel of a caught bonus plane.
#include "features/aircraft/plane_bonus_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/rewards/rewards_scene.h"

namespace ludrel {
namespace {

// Run for an item that is already in its row, since the delay is read once from its place there.
// Items 0, 1 and 2 start at 0.15, 0.27 and 0.39 seconds and so pop up one after another. Item 4
// ends at 0.93, still within the state's one second; a sixth item would end at 1.05.
void BuildItem(Node& node) {
  PlaneBonusItem& item = node.Sized(170, 170).Add<PlaneBonusItem>();
  item.icon = Icon(node, "icons/offer", {0, -26}, 104);
  item.label = Label(node, "", Outlined(46), {0, 50}, {170, 58});
  Bob(item.icon->node(), 4, 1.6f);
  const double delay = 0.15 + 0.12 * node.SiblingIndex();
  node.Add<Animator>()
      .State("Appear", 1)
      .Track(node, Prop::Scale, {{0, 0}, {delay, 0}, {delay + 0.3, 1, Ease::OutBack}});
}

}  // namespace

// The dialog is told not to bind its buttons, because both taps go to the PlaneBonusPopup added
// below beside the FarmPopup.
void BuildPlaneBonusPopup(Node& panels) {
  FarmPopup& popup = AddPopup(panels, PopupType::PlaneBonusPopup);
  const DialogViews views = BuildDialog(popup, {.title = "PlaneBonus.Title",
                                                .tint = "blue",
                                                .main = VideoButton("PlaneBonus.Double"),
                                                .second = {.caption = "PlaneBonus.Take", .face = "blue"},
                                                .bindButtons = false});
  views.stage->Find("Sunlight")->GetInChildren<Image>()->node().At(0, 0).SetScale(1.3f);
  Bob(Art(*views.body, "rewards/plane-red", {340, -250}, 1.2f).node().SetRotation(12), 6, 2);

  PlaneBonusPopup& parcel = popup.node().Add<PlaneBonusPopup>();
  // Assigns through the base type, so just the sprites change and the rest of the parcel is left
  // alone.
  static_cast<RewardSprites&>(parcel) = RewardPictures();
  parcel.descriptionLabel = views.speech;
  parcel.descriptionTerms = {"PlaneBonus.Description.1", "PlaneBonus.Description.2", "PlaneBonus.Description.3"};
  parcel.itemsRoot = Row(*views.stage, {}, 20);
  parcel.itemPrefab = BuildItem;
  StarBurst(*views.stage, {}, 340).playOnEnable = true;
  views.main.button->onClick.Add({parcel, &PlaneBonusPopup::OnWatchClick});
  views.second.button->onClick.Add({parcel, &PlaneBonusPopup::OnCancelClick});
}

}  // namespace ludrel
