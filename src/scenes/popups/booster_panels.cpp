/*
 * Builds the popups for plant boosters, for boosting all plants at once, for recycling and for the
 * eco increase. The three plants run through one routine that makes a start, an extend and a
 * running popup for each. Every popup follows the same path: add it to the panels, describe its
 * dialog, then store the returned views in the popup's fields so that it can fill them in. A field
 * left unlinked here is one the popup has no view for.
 */
#include "scenes/kit/kit.h"
#include "scenes/popups/panels.h"
#include "scenes/popups/popup_layouts.h"

namespace ludrel {
namespace {

/// The three popups of a plant's booster: start it, lengthen it, and see it run.
struct BoosterPopups {
  // All three share one type, so swapping them still compiles; the initialisers must keep this
  // order.
  PopupType start, extend, running;
  // The terms serve the start popup alone, while the picture appears in all three.
  std::string terms, picture;
};

void BuildBooster(Node& panels, const BoosterPopups& booster) {
  // Completes the dialog it is given: title, speech, picture and tint are overwritten here, so
  // setting them in the calls below has no effect. With terms "Popup.PreWind" the title becomes
  // "Popup.PreWind.Title" and the speech "Popup.PreWind.Speech".
  const auto add = [&](PopupType type, const std::string& terms, Dialog dialog) {
    dialog.title = terms + ".Title";
    dialog.speech = terms + ".Speech";
    dialog.picture = booster.picture;
    dialog.tint = "blue";
    FarmPopup& popup = AddPopup(panels, type);
    const DialogViews views = BuildDialog(popup, dialog);
    popup.ImageOnPopup = views.picture;
    popup.CounterValue = views.amount;
  };
  add(booster.start, booster.terms, {.text = "Popup.PreElement.Text", .main = VideoButton("Popup.Boost.Button")});
  // Extend and running use fixed terms, so the plants share these texts and a change to
  // "Popup.Extend" or "Popup.Boosted" shows for every plant.
  add(booster.extend, "Popup.Extend",
      {.caption = "Popup.TimeLeft",
       .amountIcon = "icons/clock",
       .note = "Popup.Boosted.Note",
       .main = VideoButton("Popup.Extend.Button")});
  add(booster.running, "Popup.Boosted",
      {.caption = "Popup.TimeLeft",
       .amountIcon = "icons/clock",
       .note = "Popup.Boosted.Note",
       .main = {"Popup.Great"}});
}

void BuildAllBoosters(Node& panels) {
  FarmPopup& offer = AddPopup(panels, PopupType::PreAllElement);
  const DialogViews views =
      BuildDialog(offer, {.title = "Popup.PreAllElement.Title",
                          .speech = "Popup.PreAllElement.Speech",
                          .picture = "popups/booster-all",
                          .tint = "blue",
                          .main = {"Popup.Boost.Button", "Popup.PreAllElement.Note", "icons/buck", "orange"}});
  // The dialog above sets no text; the view is passed on as Description for the popup to write.
  offer.Description = views.text;
  // The number lives in the button's own caption here, not in an amount in the body as in the
  // recycling result.
  offer.NumberValue = views.main.caption;
  BuildDialog(AddPopup(panels, PopupType::PostAllElement), {.title = "Popup.PostAllElement.Title",
                                                            .speech = "Popup.PostAllElement.Speech",
                                                            .picture = "popups/booster-all-done",
                                                            .tint = "blue",
                                                            .text = "Popup.PostAllElement.Text",
                                                            .main = {"Popup.Great"}});
}

void AddReminderSwitch(FarmPopup& popup, Node& stage) {
  Node& row = Group(stage, "Popup.Toggle", {102, 58}, {220, 56});
  Panel(row, "ui/card", {-84, 1}, {36, 38}).sliceScale = 0.6f;
  Label(row, Term("Popup.PostRecycle.Toggle"), Inked(20), {26, 0}, {168, 28}, kLeft);
  Toggle& toggle = row.Add<Toggle>();
  toggle.onLook = Art(row, "popups/tick", {-81, -4}).node();
  // The handler ignores the new state and merely calls ToggleOnOff, so the popup has to work out
  // the state itself. It holds the popup by reference, so the popup must outlive the toggle's
  // events.
  toggle.onValueChanged.Add({popup, [&popup](bool) { popup.ToggleOnOff(); }});
  popup.ToggleField = toggle;
}

void BuildRecycling(Node& panels) {
  FarmPopup& offer = AddPopup(panels, PopupType::PreRecycle);
  // The offer keeps its text view as BonusValue, whereas the result popup below keeps its amount
  // view as NumberValue. The two dialogs therefore need different fields of DialogViews.
  offer.BonusValue = BuildDialog(offer, {.title = "Popup.PreRecycle.Title",
                                         .speech = "Popup.PreRecycle.Speech",
                                         .picture = "popups/recycle",
                                         .tint = "green",
                                         .main = VideoButton("Popup.PreRecycle.Button")})
                         .text;
  FarmPopup& result = AddPopup(panels, PopupType::PostRecycle);
  const DialogViews views = BuildDialog(result, {.title = "Popup.PostRecycle.Title",
                                                 .speech = "Popup.PostRecycle.Speech",
                                                 .picture = "popups/recycle-done",
                                                 .tint = "green",
                                                 .caption = "Popup.PostRecycle.Caption",
                                                 .amountIcon = "icons/coin",
                                                 .main = {"Popup.Great"}});
  result.NumberValue = views.amount;
  AddReminderSwitch(result, *views.stage);
}

}  // namespace

void BuildBoosterPopups(Node& panels) {
  using enum PopupType;
  // The order is start, extend, running, then the terms of the start popup and the shared picture.
  BuildBooster(panels, {PreElement, ExtendElement, PostElement, "Popup.PreElement", "popups/booster-coal"});
  BuildBooster(panels, {PreWind, ExtendWind, PostWind, "Popup.PreWind", "popups/booster-wind"});
  BuildBooster(panels, {PreSun, ExtendSun, PostSun, "Popup.PreSun", "popups/booster-sun"});
  BuildAllBoosters(panels);
  BuildRecycling(panels);
  BuildDialog(AddPopup(panels, IncreaseEco10), {.title = "Popup.Eco10.Title",
                                                .speech = "Popup.Eco10.Speech",
                                                .picture = "popups/greener",
                                                .tint = "green",
                                                .text = "Popup.Eco10.Text",
                                                .main = VideoButton("Popup.Eco10.Button")});
}

}  // namespace ludrel
