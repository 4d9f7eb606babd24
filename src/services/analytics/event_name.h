/*
 * Keeps the event kinds in one list macro, which applies X to each name, and expands that list
 * into the enum. The enumerators count up from zero in list order, so a name inserted in the
 * middle shifts the values of those after it.
 */
#pragma once

#include <optional>
#include <string_view>

namespace ludrel {

// clang-format off
#define LUDREL_EVENT_NAMES(X)                                                                                          \
  X(FirstLaunch) X(FBLogin) X(FBLogout) X(FBInviteFriends) X(AddedFriendFarmer) X(ExtendFriendFarmer)                  \
  X(IncreaseEco10ForAdd) X(SentGift) X(ReceivedGift) X(DailyDouble) X(WatchedAdAndReceivedDrawing) X(Tutorial)         \
  X(TutorialStarted) X(TutorialCompleted) X(IAP) X(VisitStock) X(InGamePurchase) X(ReachedMilestone)                   \
  X(ReachedPlayerLevel) X(GainedAchievement) X(SolvedCardPuzzle) X(AdStarted) X(AdViewed) X(AdSkipped)                 \
  X(AdNotAvailable) X(AdLoaded) X(AdClicked) X(Recycle) X(Coal) X(Geo) X(Wind) X(Oil) X(Heat) X(Gas) X(Water) X(Sun)   \
  X(Nuke) X(RateMe) X(RateMeSent) X(ResetProgress) X(GetDailyReward) X(QuestDone) X(DailyDoubleGet)                    \
  X(DailyDoubleSkip) X(PlaneBonusClick) X(WorkersBuy) X(EcoBuy) X(FullDrawing) X(Launch) X(AdsWatchNumber)             \
  X(IncomeMakerUnlocked)
// clang-format on

/// The kinds of analytics event.
enum class EventName {
// Adds the comma that separates enumerators: X(IAP) becomes "IAP,". The comma left after the last
// name is legal in an enum.
#define LUDREL_ENUMERATOR(name) name,
  LUDREL_EVENT_NAMES(LUDREL_ENUMERATOR)
#undef LUDREL_ENUMERATOR
};

}  // namespace ludrel
