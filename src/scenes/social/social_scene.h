/// What the player sees of friends: the gift popup, the pay-day popups and the walking worker.
#pragma once

namespace ludrel {

class Node;

/// Fills in the main scene's `GiftManager`.
void BuildGiftPopup(Node& panels);
void RegisterGiftTemplates();
void BuildPayDayPopups(Node& panels);
/// `stage` has the coordinates of the valley.
void BuildWorker(Node& stage);

}  // namespace ludrel
