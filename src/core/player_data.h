/// Everything the player owns and has done. The one instance is loaded from the save file on first use, read and
/// written directly by the whole game, and written back at the save points.
#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/plots/income_maker_record.h"
#include "data/enums.h"
#include "data/rolling_number.h"
#include "engine/base/time_span.h"
#include "features/drawings/drawing.h"
#include "features/quests/quest_save.h"
#include "features/tutorial/tutor_event.h"
#include "services/notification_type.h"
#include "services/social/facebook_friend.h"
#include "shell/popups/popup_type.h"

namespace ludrel {

class Bonus;
struct LogicSettings;

class PlayerData {
 public:
  /// Loads the saved game, or starts a new one, on first use. The address stays the same for the whole process.
  /// Throws when a save exists but cannot be opened.
  static PlayerData* Instance();

  /// Replaces the game with a new one that keeps the lasting part of the bundles paid for, and saves it.
  static void Reset();

  /// Writes the game as it stands, live plots included. False when nothing was written: during a harvest, or after a
  /// failure, which is logged and leaves the earlier save in place.
  static bool Save();

  /// What `Save` would write at this moment, as standard JSON.
  static std::string SaveAsStandardJson();

  /// The term of the toast owed to a player whose save was unreadable. It is handed out once.
  static std::optional<std::string> TakeRecoveryNotice();

  // Each of these adds only what is missing.
  void InitCurrencies();
  void InitItemsCount();
  void InitBonusCounters();
  void InitBonusEarnings();
  void InitDrawings();
  void InitCooldownCounters();
  /// The pieces that every kind starts with.
  static std::vector<Drawing> LockedDrawing(const std::string& type);

  /// The permanent bonuses owned, as catalogue entries.
  const std::vector<Bonus*>& GainedBonuses() const { return gainedBonuses; }
  /// Records a catalogue entry whose immediate effect has just been applied.
  void GainBonus(Bonus* bonus);
  void GainPermanentBonusBundle(Bonus* bundle);
  bool HasGainedBonus(const std::string& id) const;
  float GetPriceCutForArea(int area) const;
  float GetTimeCutForArea(int area) const;
  RollingNumber GetIncomeMultiplierForArea(int area) const;
  float GetBucksIncomeMultiplier(bool ZeroIsValid) const;
  RollingNumber GetSharesIncomeMultiplier() const;
  float GetExtraStoragePercents() const;
  float GetExtraStorageSeconds() const;

  float GetDrawingBonusMultiplier(const std::string& incomeMakerType) const;
  /// Whether the kind's first drawing is complete.
  bool GetIncomeMakerPuzzleStatus(const std::string& incomeMakerType) const;
  AdditionalBonusLevel GetIncomeMakerPuzzleLevel(const std::string& incomeMakerType) const;
  /// Whether the kind may be built.
  bool GetIncomeMakerActualStatus(const std::string& incomeMakerType) const;
  int GetUnlockedIncomeMakersCount(AdditionalBonusLevel lvl, int64_t platinumLevel) const;
  bool UnlockedDrawingArea() const;
  bool OpenedAllAreas() const;

  int CurrentLevel() const;
  int NextLevel() const;
  int Expirience() const { return experience; }
  /// Pays the reward when this reaches a new level.
  void SetExpirience(int value);
  /// Refreshes the HUD but pays nothing.
  void SetExpirienceOnly(int value);

  /// Drops what a harvest takes: the plots, the coins and the bonuses bought with coins or shares.
  void FinishRound();
  /// Keeps those of `makers` that are bought.
  void SetIncomeMakers(std::vector<IncomeMakerRecord> makers);
  void UpdateCurrentBundle(bool isOldBought);
  bool IsBundleAlreadyBought() const;
  RollingNumber GetMoney(GameCurrency currency) const;
  /// Whether the tutorial step is in `TutorialEvents`.
  bool Reached(TutorEvent step) const;
  std::string PayDayCounterString() const;
  std::string BundleCounterString() const;
  std::string ExternelBundleCounterString() const;
  void InitSendGiftCounters(const std::string& facebookUserID);

  // The saved members, in the order of the file. Countdowns are in seconds.
  int experience = 0;  ///< Change it through `SetExpirience`.
  int VersionXP = 0;
  RollingNumber Earnings;           ///< Coins earned in this harvest round.
  RollingNumber DrawingsCount = 5;  ///< Unopened boxes.
  tsl::ordered_map<GameCurrency, RollingNumber> Money{{GameCurrency::Coins, RollingNumber()}};
  std::vector<std::string> GainedBonusIds;
  bool Paused = false;
  bool FirstLaunch = true;
  bool BundlesWereActivated = false;
  int LaunchesCount = 0;
  bool GameUpgraded = false;
  bool StorageIntroduced = false;
  DateTime LastTime;                            ///< Where the next absence is counted from.
  std::vector<IncomeMakerRecord> IncomeMakers;  ///< A copy; the live plots are the game manager's.
  RollingNumber MarketShares;                   ///< Won by a harvest and not yet paid.
  std::string FacebookToken;                    ///< Read from an old save, never written.
  tsl::ordered_set<std::string> PermanentBonusesBought;
  tsl::ordered_map<std::string, float> BonusCounters;
  tsl::ordered_map<std::string, float> BonusTimeNotifierCounters;
  bool oldBonusCountersReseted = false;
  tsl::ordered_map<std::string, DateTime> SendGiftCounters;  ///< By friend: the local time the cooldown ends.
  bool UsePlayServices = false;
  RollingNumber LifetimeEarnings;
  int64_t HarvestRounds = 0;
  RollingNumber SessionEarnings;
  RollingNumber BucksEarnings;
  std::vector<TutorEvent> TutorialEvents;
  float HarvestCounter = 0;
  float DailyDoubleCounter = 0;
  tsl::ordered_map<std::string, RollingNumber> BonusEarnings;
  tsl::ordered_map<std::string, std::vector<Drawing>> GainedDrawings;
  std::vector<std::string> GainedAchievementIds;
  std::vector<std::string> SentAchievementIds;
  std::vector<PopupType> StartInitPopupsList;
  tsl::ordered_map<GameCurrency, RollingNumber> BoughtItemsCount;
  float IdleVolume = 1;
  float SFXVolume = 1;
  int SfxChannelsCount = 4;
  bool MuteMusic = false;
  bool MuteSFX = false;
  TimeSpan GameplayTime;
  std::vector<std::string> OpenedObjects;
  tsl::ordered_map<std::string, RollingNumber> CooldownCounters;
  /// Sender by request id. "0" is the welcome gift.
  tsl::ordered_map<std::string, std::string> ReceivedGifts{{"0", "0"}};
  std::vector<std::string> PendingGiftIds;
  double PayDayCounter = 0;
  int64_t BoxForCurrencyExchangeCounter = 0;
  std::vector<int> UnlockedAreas;
  int CurrentBundle = 0;
  double BundleCounter = 0;
  bool Rated = false;
  bool RecycleAdShown = false;
  bool SpecialOffersAvailable = false;
  bool HarvestDoneForSpecialOffers = false;
  bool ShowHarvestNotification = false;
  tsl::ordered_map<NotificationType, int> SentNotifications;
  int DrawingParts = 0;
  /// Friend farmers kept over a harvest until their area is bought again.
  tsl::ordered_map<int, std::vector<FacebookFriend>> AreaFriends;
  bool ReceivedInitialGift = false;
  bool BackendServiceRegistered = false;
  bool iSPushNotificationOff = false;
  int installedLogicVersion = 101080;
  float ecoReduceCoeff = 0.0025f;  ///< Eco points lost per second.
  tsl::ordered_map<AdditionalBonusLevel, bool> firstTimeUnlockedLastAdditionalBonus{
      {AdditionalBonusLevel::Unlocked, false},
      {AdditionalBonusLevel::Bronze, false},
      {AdditionalBonusLevel::Silver, false},
      {AdditionalBonusLevel::Gold, false},
      {AdditionalBonusLevel::Platinum, false}};
  std::optional<FacebookProfile> fbProfile;
  std::shared_ptr<LogicSettings> remoteLogicSettings;
  bool switchOnPushNotification = false;
  int tutorStepToOnPushNotification = 4;
  bool gameHasRate = false;
  int rewardedDay = -1;  ///< The last daily reward claimed in this cycle.
  int rewardedCycles = 0;
  DateTime rewardedTime;  ///< On the back end's clock.
  TimeSpan maxEcoTime;
  bool drawingsClickedBefore = false;
  std::vector<std::string> tutorialBonusesReceived;
  std::vector<std::string> questsWorkersEnded;
  std::vector<std::string> questsKeepEcoEnded;
  std::vector<std::string> questsVisitStockEnded;
  std::vector<QuestSave> questsKeepEcoSaves;
  std::vector<QuestSave> questsWorkersSaves;
  int dailyDoubleWatchAdNumber = 0;
  int dailyDoubleSkipAdNumber = 0;
  int planeBonusClickNumber = 0;
  int adsWatchNumber = 0;

  /// Completes a state just read from a file, and mends what the catalogue does not know.
  void Init();

 private:
  static PlayerData NewGame();
  static PlayerData Snapshot();
  void FillIn();
  void InitBonuses();
  void ResetOldBoosters(tsl::ordered_map<std::string, float>& counters, bool isReseted);
  void RegainBundle(Bonus* bundle);

  std::vector<Bonus*> gainedBonuses;
};

}  // namespace ludrel
