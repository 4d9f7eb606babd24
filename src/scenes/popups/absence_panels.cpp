/*
 * Builds the three popups that show earnings from an absence. They share one layout with a coin
 * amount and sparkles, and differ in popup class, texts, picture and button. Each popup is added
 * to the panels first, then its dialog is built, and last its amount view is handed over for the
 * popup to fill.
 */
#include "scenes/kit/kit.h"
#include "scenes/popups/panels.h"
#include "scenes/popups/popup_layouts.h"
#include "shell/popups/absence_popups.h"

namespace ludrel {
namespace {

// Takes the dialog by value, so the coin icon is set on a private copy. It must be set before
// BuildDialog, which reads the description; a later change would not reach the views.
void BuildEarnings(FarmPopup& popup, Dialog dialog) {
  dialog.amountIcon = "icons/coin";
  const DialogViews views = BuildDialog(popup, dialog);
  Sparkles(*views.stage, {-120, -10}, {180, 130});
  // Links the popup to the view that shows the sum. Without this, BonusValue would not refer to
  // the dialog's amount.
  popup.BonusValue = views.amount;
}

}  // namespace

void BuildAbsencePopups(Node& panels) {
  // This one is built with VideoButton, while the two below pass a plain caption. The popup class
  // is a template argument and the PopupType a separate one, so both must be changed together when
  // an entry is copied.
  BuildEarnings(AddPopup<PrePausePopup>(panels, PopupType::PrePause), {.title = "Popup.WelcomeBack",
                                                                       .speech = "Popup.PrePause.Speech",
                                                                       .picture = "pictures/coins-chest",
                                                                       .caption = "Popup.PrePause.Caption",
                                                                       .note = "Popup.PrePause.Note",
                                                                       .main = VideoButton("Popup.PrePause.Button")});
  BuildEarnings(AddPopup<PausePopup>(panels, PopupType::Pause), {.title = "Popup.WelcomeBack",
                                                                 .speech = "Popup.Pause.Speech",
                                                                 .picture = "pictures/coins-sack",
                                                                 .caption = "Popup.Pause.Caption",
                                                                 .note = "Popup.Pause.Note",
                                                                 .main = {"Popup.Pause.Button"}});
  BuildEarnings(AddPopup<PostPausePopup>(panels, PopupType::PostPause), {.title = "Popup.PostPause.Title",
                                                                         .speech = "Popup.PostPause.Speech",
                                                                         .picture = "pictures/coins-wagon",
                                                                         .caption = "Popup.PostPause.Caption",
                                                                         .note = "Popup.PrePause.Note",
                                                                         .main = {"Popup.Great"}});
}

}  // namespace ludrel
