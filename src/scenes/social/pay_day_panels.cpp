/*
 * Builds the two pay-day popups from one shared dialog, each with its own picture, button and text
 * prefix.
 */
#include "scenes/popups/popup_layouts.h"
#include "scenes/social/social_scene.h"
#include "services/social/pay_day_popups.h"

namespace ludrel {
namespace {

// `terms` is the prefix of four texts: "PayDay.Due" gives "PayDay.Due.Title" and so on. `dialog`
// is a copy, so filling it in leaves the caller's untouched.
void BuildPayDay(FarmPopup& popup, const std::string& terms, Dialog dialog) {
  dialog.title = terms + ".Title";
  dialog.speech = terms + ".Speech";
  dialog.caption = terms + ".Caption";
  dialog.note = terms + ".Note";
  // The dialog makes the counter's label, so its size and outline can be set only afterwards.
  popup.CounterValue = BuildDialog(popup, dialog).amount;
  popup.CounterValue->fontSize = 42;
  popup.CounterValue->outline = 3;
}

}  // namespace

void BuildPayDayPopups(Node& panels) {
  BuildPayDay(AddPopup<PayDayExtendPopup>(panels, PopupType::PayDayExtendPopup), "PayDay.Due",
              {.mood = Mood::Worried, .picture = "social/pay-due", .main = VideoButton("PayDay.Due.Button")});
  BuildPayDay(AddPopup<PayDayPostPopup>(panels, PopupType::PayDayPostPopup), "PayDay.Paid",
              {.picture = "social/pay-done",
               .tint = "green",
               .main = {.caption = "PayDay.Paid.Button", .icon = "icons/friends", .face = "blue"}});
}

}  // namespace ludrel
