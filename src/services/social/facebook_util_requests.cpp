// The three requests for which the player confirms friends in the network's dialog: gift, invitation and hiring.
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "services/connection_util.h"
#include "services/social/facebook_util.h"
#include "services/social/social_answers.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// Uses the signed size, and also counts a plot above the limit as full.
bool IsFull(const IncomeMaker& plot) { return std::ssize(plot.FriendFarmers) >= FarmSettings::MaxFriendWorkers; }

// Checks for an error, then a cancellation, then an empty answer, and stops at the first that
// fits. The invitation event is logged only when the request names a recipient.
void OnInvited(const SocialAnswer& answer) {
  if (!answer.error.empty()) return Log("Facebook. Error request: {}", answer.error);
  if (answer.cancelled) return Log("Facebook. Request Cancelled{}", answer.raw);
  if (answer.raw.empty()) return Log("Facebook. Empty Response");
  Log("Facebook. Request Success: {}", answer.raw);
  if (ReadAppRequest(answer).NamesRecipient()) LudrelEvent::LogSimpleEvent(EventName::FBInviteFriends);
}

}  // namespace

bool FacebookUtil::RequireConnection() {
  if (ConnectionUtil::ConnectedAndReady()) return true;
  UIManager::Instance()->ShowBonusPopup(TF::Get("Main.adEventCancelled.adCancelledPanel.popupTable.panelDesc"), 180,
                                        -1);
  return false;
}

void FacebookUtil::SendGift(const std::vector<std::string>& ids, Answered callback, std::string message,
                            std::string title) {
  Host().social->OpenAppRequest(
      {.message = std::move(message), .recipients = ids, .data = kGiftTag, .title = std::move(title)}, callback);
  // One event for each recipient, logged when the dialog is requested and not when it is answered:
  // three ids give three events. The outcome itself goes to `callback`.
  for (size_t sent = 0; sent < ids.size(); ++sent) LudrelEvent::LogSimpleEvent(EventName::SentGift);
}

void FacebookUtil::Invite() {
  Log("Facebook: Send invite.");
  Host().social->OpenAppRequest({.message = "Ludrel invite!", .data = ""}, OnInvited);
}

void FacebookUtil::AddFriendFarmer(Ref<IncomeMaker> incomeMaker) {
  // The order matters: without a profile nothing happens and no toast appears, and the plot is
  // tested for null before IsFull reads it.
  if (!PlayerData::Instance()->fbProfile || !RequireConnection() || !incomeMaker || IsFull(*incomeMaker)) return;
  const auto chosen = [incomeMaker](const SocialAnswer& answer) { Instance()->OnFarmersChosen(*incomeMaker, answer); };
  Host().social->OpenAppRequest({.message = "Ludrelize with me!", .max_recipients = 0, .title = "Ludrel"},
                                Answered(incomeMaker, chosen));
}

void FacebookUtil::OnFarmersChosen(IncomeMaker& plot, const SocialAnswer& answer) {
  const AppRequestAnswer request = ReadAppRequest(answer);
  // Without a request the plot, the mode and the popups stay as they are.
  if (!request.has_request) return;
  Log("{} {}", answer.raw, request.to_kind);
  if (request.NamesRecipient()) {
    for (const std::string& id : request.recipients) {
      Log("ID: {}", id);
      // Room is checked again for every id, because each hire takes a place. If the limit were 5
      // and 3 worked here, the first two of four valid ids would be hired and the others skipped.
      if (IsUserId(id) && !IsFull(plot)) Hire(plot, id);
    }
    LudrelEvent::LogSimpleEvent(EventName::AddedFriendFarmer);
  }
  // Outside the friends mode the game is switched; inside it, the popup appears only if there is
  // at least one friend farmer.
  if (GameManager::Mode != FarmMode::AddFriendFarmers) {
    GameManager::Instance()->SwitchFriendFarmers();
  } else if (GameManager::HasFriendFarmers()) {
    UIManager::Instance()->ShowFriendFarmersModePopup();
  }
  plot.RefreshFriendFarmerValues();
}

void FacebookUtil::Hire(IncomeMaker& plot, const std::string& id) {
  double& payWeek = PlayerData::Instance()->PayDayCounter;
  // Must run before the farmer is added, or HasFriendFarmers would already count the new one. The
  // first farmer, or one hired after the counter has run out, starts a full pay week; later ones
  // join the week that is running.
  if (payWeek <= 0 || !GameManager::HasFriendFarmers()) payWeek = FarmSettings::PayDayCounter;
  const std::optional<FacebookFriend> known = FindKnown(id);
  plot.FriendFarmers.push_back(known.value_or(FacebookFriend{.FacebookID = id}));
  // Someone unknown is hired with an id alone. The record has to be in the plot by now, so that
  // the answer's name and picture can find it.
  if (!known) GetProfile(id);
}

}  // namespace ludrel
