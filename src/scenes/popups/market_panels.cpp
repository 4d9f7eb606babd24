/*
 * Builds the popups around selling shares: the offers, the sale, the payout, the summary and the
 * advice to hold on. Those with a large amount go through one helper that sets the tint and links
 * the amount to BonusValue. Callers then attach further views, and may redirect BonusValue, so
 * their own assignments have to follow the helper. The layout is fixed here, while the numbers are
 * left for the popups to write.
 */
#include "scenes/kit/kit.h"
#include "scenes/popups/panels.h"
#include "scenes/popups/popup_layouts.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {
namespace {

/// A violet dialog whose large amount is the popup's `BonusValue`.
DialogViews BuildSharesDialog(FarmPopup& popup, Dialog dialog) {
  // Replaces any tint the caller set. The dialog is a copy, so a caller that reuses its
  // description is not affected.
  dialog.tint = "violet";
  DialogViews views = BuildDialog(popup, dialog);
  popup.BonusValue = views.amount;
  return views;
}

void BuildOffers(Node& panels) {
  // One description serves both offers. The second popup inherits the title, caption, icon and
  // note, and only the fields assigned below change, so an edit here reaches both. The first popup
  // must be built before those changes.
  Dialog offer{.title = "Popup.Market.Title",
               .speech = "Popup.Market.Speech",
               .picture = "popups/market",
               .caption = "Popup.Market.Caption",
               .amountIcon = "icons/share",
               .note = "Popup.PreHarvest.Note",
               .main = {"Popup.PreHarvest.Button"}};
  BuildSharesDialog(AddPopup(panels, PopupType::PreHarvest), offer);

  offer.speech = "Popup.AdHarvest.Speech";
  offer.picture = "popups/market-closed";
  offer.main = VideoButton("Popup.AdHarvest.Button");
  offer.second = {.caption = "Popup.AdHarvest.Remind", .face = "blue"};
  FarmPopup& early = AddPopup(panels, PopupType::AdHarvest);
  const DialogViews views = BuildSharesDialog(early, offer);
  // The inherited note's view doubles as the counter, so what the popup writes there takes the
  // place of the note.
  early.CounterValue = views.note;
  // The badge hangs on the second button, the one captioned "Popup.AdHarvest.Remind", so it moves
  // and scales with that button.
  early.PulseButton = Badge(views.second.button->node(), {84, -42}).node;
}

void BuildPayout(Node& panels) {
  FarmPopup& popup = AddPopup(panels, PopupType::PostHarvest);
  // The HUD stays away while shares wait, and nothing but this popup's end brings these parts back.
  popup.HideAccounting = popup.HideExperience = popup.HideMenuButton = popup.HideHarvestButton = true;
  popup.HideBuildButton = popup.HideX2Button = popup.HideFriendsButton = popup.HideStorageButton = true;
  const DialogViews views = BuildSharesDialog(popup, {.title = "Popup.PostHarvest.Title",
                                                      .speech = "Popup.PostHarvest.Speech",
                                                      .picture = "popups/share-chart",
                                                      .caption = "Popup.PostHarvest.Caption",
                                                      .amountIcon = "popups/arrow-up",
                                                      .note = "Popup.PostHarvest.Note"});
  // The new round starts with an empty HUD, and it is this popup's going that fills it again.
  popup.HideBuildButton = popup.HideX2Button = popup.HideFriendsButton = popup.HideHarvestButton = true;
  popup.HideStorageButton = popup.HideMenuButton = popup.HideSpecialOffers = true;
  // The starting text of the view that BonusValue already points to; it shows until the popup
  // writes a real value.
  views.amount->SetText("0%");
  Node& body = *views.body;
  Node& plaque = Panel(body, "ui/well", {107, 160}, {400, 68}).node();
  // A second number on its own plaque below the amount. It starts empty, so the plaque is blank
  // until NumberValue is written.
  popup.NumberValue = Label(plaque, "", Outlined(30, kGold), {0, -2}, {360, 44});
  // 420 by 160 gives a rate of 67200 / 9000, about 7.5, just under the cap of 8 in Sparkles.
  Sparkles(*views.stage, {}, {420, 160});
  // The body stays fully opaque for 0.4 s and fades out over the last 0.3 s. The key at 0.4 is
  // what delays the fade.
  popup.animator->State("PostHarvestHide", 0.7f).Track(body, Prop::Alpha, {{0.4, 1}, {0.7, 0}});
  // A state without tracks: it changes nothing and just takes 0.05 s.
  popup.animator->State("Wait", 0.05f);
}

void BuildSharesSummary(Node& panels) {
  FarmPopup& popup = AddPopup(panels, PopupType::SharesPopup);
  const DialogViews views = BuildSharesDialog(popup, {.title = "Popup.Shares.Title",
                                                      .speech = "Popup.Shares.Speech",
                                                      .picture = "popups/shares",
                                                      .caption = "Popup.Shares.Caption",
                                                      .amountIcon = "popups/arrow-up",
                                                      .main = {"Popup.OK"},
                                                      .bindButtons = false});
  // The dialog was built with bindButtons off, so the click is bound here. The manager is looked
  // up at the click, not while the scene is being built.
  views.main.button->onClick.Add([] { PopupManager::Instance()->ClosePopup(); });
  // The helper has already set BonusValue to this same amount view. The large figure becomes
  // NumberValue, and BonusValue is pointed at the smaller label below. If BonusValue were not
  // reassigned, both fields would write to one text.
  popup.NumberValue = views.amount;
  // The dialog gives no note text, so the note's node serves as the holder for a row: a fixed term
  // followed by the value.
  Node& each = Row(views.note->node(), {}, 6);
  Label(each, Term("Popup.Shares.Each"), Inked(20), {}, {0, 28}).FitWidth(130);
  popup.BonusValue = Label(each, "", Inked(20), {}, {0, 28});
  popup.BonusValue->FitWidth(90);
}

}  // namespace

void BuildMarketPopups(Node& panels) {
  BuildOffers(panels);
  const DialogViews sold = BuildSharesDialog(AddPopup(panels, PopupType::Harvest), {.title = "Popup.Harvest.Title",
                                                                                    .speech = "Popup.Harvest.Speech",
                                                                                    .picture = "popups/share-case",
                                                                                    .caption = "Popup.Harvest.Caption",
                                                                                    .amountIcon = "icons/share",
                                                                                    .note = "Popup.Harvest.Note",
                                                                                    .main = {"Popup.Harvest.Button"}});
  // StarBurst does not start itself, so the flag makes the burst fire each time the popup is
  // enabled.
  StarBurst(*sold.stage, {}, 320).playOnEnable = true;
  BuildPayout(panels);
  BuildSharesSummary(panels);
  // Goes straight to BuildDialog because it shows no amount; the tint must therefore be given
  // here, and BonusValue stays unlinked.
  BuildDialog(AddPopup(panels, PopupType::HoldOnPrice), {.title = "Popup.HoldOn.Title",
                                                         .speech = "Popup.HoldOn.Speech",
                                                         .mood = Mood::Worried,
                                                         .picture = "popups/scales",
                                                         .tint = "violet",
                                                         .text = "Popup.HoldOn.Text",
                                                         .main = {"Popup.HoldOn.Button"}});
}

}  // namespace ludrel
