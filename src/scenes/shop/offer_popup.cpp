/*
 * Builds the special offer popup: a row of reward cards, a countdown and a buy button. Its views
 * are shared between two owners: the SpecialOffersManager gets the title and the lists of reward
 * pictures and texts, while the FarmPopup gets the countdown and the caption of the buy button.
 */
#include "features/shop/special_offers_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/shop/shop_scene.h"

namespace ludrel {
namespace {

constexpr int kRewards = 5;

/// The first reward is the bundle's main one.
void AddReward(Node& row, SpecialOffersManager& offers) {
  // An empty list marks the first card, so the manager's lists must be empty when building starts.
  const bool first = offers.RewardImages.empty();
  Node& card = Panel(row, "ui/card", {}, {158, 232}).node();
  Panel(card, first ? "ui/showcase-gold" : "ui/showcase-blue", {0, -41}, {142, 133});
  Image& picture = Icon(card, "", {0, -41}, 138);
  if (first) Breathe(picture.node(), 1.06f, 2);
  // Both lists grow together, so one index means the same card in each.
  offers.RewardImages.push_back(picture);
  offers.RewardDescriptions.push_back(Label(card, "", Inked(28), {0, 66}, {144, 62}));
}

}  // namespace

void BuildOfferPopups(Node& panels) {
  // Dereferenced at once, so the manager must exist before the popups are built.
  SpecialOffersManager& offers = *SpecialOffersManager::Instance();
  FarmPopup& popup = AddPopup(panels, PopupType::SpecialOffers);
  popup.HideBuildButton = popup.HideX2Button = popup.HideFriendsButton = popup.HideHarvestButton = true;
  popup.HideStorageButton = popup.HideMenuButton = true;

  const PopupFrame frame = BuildFrame(popup, "", {900, 524});
  Node& body = *frame.body;
  offers.HeaderText = frame.title;
  Label(body, Term("SpecialOffer.Pitch"), Inked(27, kBrown), {0, -178}, {760, 38});
  // Five cards of 158 and four gaps of 9 take 826 of the frame's 900.
  Node& row = Row(body, {0, -34}, 9);
  for (int i = 0; i < kRewards; ++i) AddReward(row, offers);
  Sparkles(body, {0, -70}, {820, 150});

  Label(body, Term("SpecialOffer.EndsIn"), Inked(22, kBrown), {-236, 118}, {220, 28});
  Node& clock = Panel(body, "ui/well", {-226, 164}, {230, 54}).node();
  Icon(clock, "icons/clock", {-108, 0}, 64);
  popup.CounterValue = Label(clock, "", Outlined(30), {16, 0}, {170, 40});

  const PopupButtonViews buy =
      AddPopupButton(body, "Popup.Main", {.caption = "SpecialOffer.Buy"}, {160, 154}, {400, 96});
  buy.button->onClick.Add({popup, &FarmPopup::OnClick});
  // The button's own caption is kept, so a text written to NumberValue replaces the one set above.
  popup.NumberValue = buy.caption;
}

}  // namespace ludrel
