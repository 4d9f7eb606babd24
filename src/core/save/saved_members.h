/// The members of each saved record, in the order of the file. One list serves both reading and writing, and a
/// member's name is its key: renaming one loses it from every existing save.
#pragma once

#include <concepts>
#include <type_traits>

#include "core/player_data.h"
#include "data/logic_settings.h"

namespace ludrel {

/// A list that the file has always had and that never holds anything.
struct AlwaysEmpty {};

/// A secret that old files hold in the clear.
template <typename Text>
struct NeverWritten {
  // A reference into the record, so a visitor that reads can still fill the member from an old
  // file. The wrapper must not outlive the record.
  Text& text;
};
// Deduces `Text` from the member itself, const included: a const record gives `NeverWritten<const
// T>`, which can be looked at but not assigned to.
template <typename Text>
NeverWritten(Text&) -> NeverWritten<Text>;

/// `Record`, whether const or not.
template <typename T, typename Record>
concept Saved = std::same_as<std::remove_const_t<T>, Record>;

// Passes the key exactly as the member is spelled, along with the member itself, which is const
// when the record is. It needs parameters called `record` and `visit` around it, and is undefined
// again below so that it does not reach the files that include this header.
#define LUDREL_SAVED(member) visit(#member, record.member)

// The overloads are told apart by the `Saved` constraint alone, so a new record type needs an
// overload of its own. `visit` is taken by value: a visitor that collects something must hold it
// by reference or pointer, or the result stays in the copy.
void VisitMembers(Saved<RollingNumber> auto& record, auto visit) {
  LUDREL_SAVED(Number);
  LUDREL_SAVED(Exponent);
}

// The kind is stored in each piece although `GainedDrawings` is keyed by kind as well.
// `RepairDrawings` drops a piece whose kind differs from its key.
void VisitMembers(Saved<Drawing> auto& record, auto visit) {
  LUDREL_SAVED(IncomeMakerType);
  LUDREL_SAVED(Position);
  LUDREL_SAVED(Level);
  LUDREL_SAVED(PlatinumLevel);
}

void VisitMembers(Saved<QuestSave> auto& record, auto visit) {
  LUDREL_SAVED(questId);
  LUDREL_SAVED(startTime);
  LUDREL_SAVED(isDone);
}

void VisitMembers(Saved<FacebookFriend> auto& record, auto visit) {
  LUDREL_SAVED(Name);
  LUDREL_SAVED(FacebookID);
}

void VisitMembers(Saved<FacebookProfile> auto& record, auto visit) {
  LUDREL_SAVED(Friends);
  LUDREL_SAVED(UserName);
  LUDREL_SAVED(Id);
}

// `Area` and `Unlocked` decide whether the plot survives loading: `RepairAreas` keeps one unlocked
// plot for each area. An unknown `Type` is replaced by the area's default instead.
void VisitMembers(Saved<IncomeMakerRecord> auto& record, auto visit) {
  LUDREL_SAVED(Type);
  LUDREL_SAVED(IncomeSum);
  LUDREL_SAVED(UnitsCount);
  LUDREL_SAVED(IncomeCounter);
  LUDREL_SAVED(Unlocked);
  LUDREL_SAVED(HarvestTaps);
  LUDREL_SAVED(EcoPrice);
  LUDREL_SAVED(Area);
  LUDREL_SAVED(FriendFarmers);
  LUDREL_SAVED(ecoScore);
}

// `EcoPrice` is also a key of `IncomeMakerRecord`. There it is the plot's own price, and
// `RepairPlot` fills it from this one when it is zero.
void VisitMembers(Saved<IncomeMakerEconomy> auto& record, auto visit) {
  LUDREL_SAVED(BasicIncome);
  LUDREL_SAVED(BasicPrice);
  LUDREL_SAVED(PriceMultiplier);
  LUDREL_SAVED(EcoPrice);
  LUDREL_SAVED(EcoMultiplier);
  LUDREL_SAVED(BasicIncomeSpeed);
  LUDREL_SAVED(MoneyToUnlock);
  LUDREL_SAVED(CurrencyToUnlock);
  LUDREL_SAVED(Number);
}

// `PlatformId()` is computed from `GoogleID` and so has no key of its own.
void VisitMembers(Saved<Achievement> auto& record, auto visit) {
  LUDREL_SAVED(Id);
  LUDREL_SAVED(Type);
  LUDREL_SAVED(Value);
  LUDREL_SAVED(GameCenterID);
  LUDREL_SAVED(GoogleID);
  LUDREL_SAVED(XP);
  LUDREL_SAVED(Hidden);
  LUDREL_SAVED(Name);
  LUDREL_SAVED(PreDescription);
  LUDREL_SAVED(PostDescription);
}

// `PlayerData` refers to this record through `remoteLogicSettings`, which may be null, so a
// visitor has to deal with a missing record before it descends here.
void VisitMembers(Saved<LogicSettings> auto& record, auto visit) {
  LUDREL_SAVED(AnyFloatSettings);
  LUDREL_SAVED(AnyIntSettings);
  LUDREL_SAVED(Economies);
  LUDREL_SAVED(TypeInitialStatus);
  LUDREL_SAVED(TypeEconomies);
  LUDREL_SAVED(TypeAreas);
  LUDREL_SAVED(TypeRarity);
  LUDREL_SAVED(LevelExperince);
  LUDREL_SAVED(LevelTitles);
  LUDREL_SAVED(BonusObjectsTime);
  LUDREL_SAVED(Achievements);
  LUDREL_SAVED(CheatersList);
}

// A new member of `PlayerData` is neither written nor read until it is listed here. If a damaged
// value could stop the game, it needs a rule in `RepairState` too.
void VisitMembers(Saved<PlayerData> auto& record, auto visit) {
  LUDREL_SAVED(experience);
  LUDREL_SAVED(VersionXP);
  LUDREL_SAVED(Earnings);
  LUDREL_SAVED(DrawingsCount);
  LUDREL_SAVED(Money);
  LUDREL_SAVED(GainedBonusIds);
  LUDREL_SAVED(Paused);
  LUDREL_SAVED(FirstLaunch);
  LUDREL_SAVED(BundlesWereActivated);
  LUDREL_SAVED(LaunchesCount);
  LUDREL_SAVED(GameUpgraded);
  LUDREL_SAVED(StorageIntroduced);
  LUDREL_SAVED(LastTime);
  LUDREL_SAVED(IncomeMakers);
  LUDREL_SAVED(MarketShares);
  // Spelled out because the macro would pass plain text, which a visitor could not tell from any
  // other. The wrapper's type is what lets a writer leave it out. It is a temporary, as is the one
  // for `pendingProducts`, so a visitor's parameter has to accept temporaries as well as members.
  visit("FacebookToken", NeverWritten{record.FacebookToken});
  LUDREL_SAVED(PermanentBonusesBought);
  LUDREL_SAVED(BonusCounters);
  LUDREL_SAVED(BonusTimeNotifierCounters);
  LUDREL_SAVED(oldBonusCountersReseted);
  LUDREL_SAVED(SendGiftCounters);
  LUDREL_SAVED(UsePlayServices);
  LUDREL_SAVED(LifetimeEarnings);
  LUDREL_SAVED(HarvestRounds);
  LUDREL_SAVED(SessionEarnings);
  LUDREL_SAVED(BucksEarnings);
  LUDREL_SAVED(TutorialEvents);
  LUDREL_SAVED(HarvestCounter);
  LUDREL_SAVED(DailyDoubleCounter);
  LUDREL_SAVED(BonusEarnings);
  LUDREL_SAVED(GainedDrawings);
  LUDREL_SAVED(GainedAchievementIds);
  LUDREL_SAVED(SentAchievementIds);
  LUDREL_SAVED(StartInitPopupsList);
  LUDREL_SAVED(BoughtItemsCount);
  LUDREL_SAVED(IdleVolume);
  LUDREL_SAVED(SFXVolume);
  LUDREL_SAVED(SfxChannelsCount);
  LUDREL_SAVED(MuteMusic);
  LUDREL_SAVED(MuteSFX);
  LUDREL_SAVED(GameplayTime);
  LUDREL_SAVED(OpenedObjects);
  LUDREL_SAVED(CooldownCounters);
  LUDREL_SAVED(ReceivedGifts);
  LUDREL_SAVED(PendingGiftIds);
  LUDREL_SAVED(PayDayCounter);
  LUDREL_SAVED(BoxForCurrencyExchangeCounter);
  LUDREL_SAVED(UnlockedAreas);
  LUDREL_SAVED(CurrentBundle);
  LUDREL_SAVED(BundleCounter);
  LUDREL_SAVED(Rated);
  LUDREL_SAVED(RecycleAdShown);
  LUDREL_SAVED(SpecialOffersAvailable);
  LUDREL_SAVED(HarvestDoneForSpecialOffers);
  LUDREL_SAVED(ShowHarvestNotification);
  LUDREL_SAVED(SentNotifications);
  LUDREL_SAVED(DrawingParts);
  LUDREL_SAVED(AreaFriends);
  LUDREL_SAVED(ReceivedInitialGift);
  LUDREL_SAVED(BackendServiceRegistered);
  LUDREL_SAVED(iSPushNotificationOff);
  // Tied to `remoteLogicSettings`: when the repair drops those settings, it also sets this back to
  // its default.
  LUDREL_SAVED(installedLogicVersion);
  LUDREL_SAVED(ecoReduceCoeff);
  LUDREL_SAVED(firstTimeUnlockedLastAdditionalBonus);
  // No member stands behind this key. The empty tag type tells the visitor that there is nothing
  // to store into when reading.
  visit("pendingProducts", AlwaysEmpty());
  LUDREL_SAVED(fbProfile);
  LUDREL_SAVED(remoteLogicSettings);
  LUDREL_SAVED(switchOnPushNotification);
  LUDREL_SAVED(tutorStepToOnPushNotification);
  LUDREL_SAVED(gameHasRate);
  // -1 is a valid value here, and the repair allows it as the lowest.
  LUDREL_SAVED(rewardedDay);
  LUDREL_SAVED(rewardedCycles);
  LUDREL_SAVED(rewardedTime);
  LUDREL_SAVED(maxEcoTime);
  LUDREL_SAVED(drawingsClickedBefore);
  LUDREL_SAVED(tutorialBonusesReceived);
  LUDREL_SAVED(questsWorkersEnded);
  LUDREL_SAVED(questsKeepEcoEnded);
  LUDREL_SAVED(questsVisitStockEnded);
  LUDREL_SAVED(questsKeepEcoSaves);
  LUDREL_SAVED(questsWorkersSaves);
  LUDREL_SAVED(dailyDoubleWatchAdNumber);
  LUDREL_SAVED(dailyDoubleSkipAdNumber);
  LUDREL_SAVED(planeBonusClickNumber);
  LUDREL_SAVED(adsWatchNumber);
}

#undef LUDREL_SAVED

}  // namespace ludrel
