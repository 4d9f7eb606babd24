/// The farm's central controller: the mode, the nine plots, the purse, the player's timers, the harvest cycle and
/// the delayed actions that the whole game uses. Its static state outlives the main scene.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <string>
#include <vector>

#include "core/farm_mode.h"
#include "data/rolling_number.h"
#include "engine/scene/component.h"
#include "services/social/facebook_friend.h"

namespace ludrel {

class IncomeMaker;
class PlayerData;
enum class AchievementType;

class GameManager : public Component, public Singleton<GameManager> {
 public:
  /// Asked only while the owner of the action it gates is alive.
  using ConditionIsFulfilled = std::function<bool()>;

  static constexpr float wait01Second = 0.1f;
  static constexpr float wait05Second = 0.5f;
  static constexpr float wait06Second = 0.6f;
  static constexpr float wait07Second = 0.7f;
  static constexpr float waitOneSecond = 1;
  static constexpr float wait15Second = 1.5f;
  static constexpr float waitTwoSeconds = 2;
  static constexpr float wait25Second = 2.5f;
  static constexpr float wait45Second = 4.5f;
  static constexpr float waitUpdateAvailability = waitOneSecond;
  static constexpr int AreaToUnlockDailyRewards = 4;

  static inline FarmMode Mode = FarmMode::Collect;  ///< Change it through `SetMode`.
  static inline FarmMode PreviousMode = FarmMode::Collect;
  static inline bool shoeBoxShow = false;     ///< A piece was drawn straight from the farm.
  static inline bool LoadInProgress = false;  ///< The loading screen is up.
  static inline bool muteOnLoading = false;   ///< It is the loader that has muted the sound effects.
  static inline int InitialSleepTimeout = 0;  ///< The device's own screen-sleep setting.
  static inline bool showPayDayPopup = false;

  bool InitInProcess = true;  ///< The farm is not built yet, or is being rebuilt after a harvest.
  bool forceFirstLaunch = false;
  RollingNumber autoprogresIncomSumOnStart;  ///< What automated plots earned during the last absence.
  bool MultiplyStartIncome = false;          ///< The next credit of an absence keeps that sum.
  /// The models of plots not yet bought, by node name: the kind followed by "(Clone)".
  tsl::ordered_map<std::string, Ref<Node>> incomeModels;
  bool justStarted = true;
  double lastAbsenceTime = 0;
  bool waitingForWorkerStep = false;

  // Life cycle (game_manager.cpp).
  void OnCreate() override;
  void Start() override;
  void Update() override;
  /// Builds the farm from the player state: at start-up, and with `restart` after each harvest.
  void Init(bool restart);
  static const std::string& DeviceId();
  static int IncomeMakerTypesCount();

  // Modes and what is available to the player (game_manager_modes.cpp).
  static void SetMode(FarmMode mode);
  void SwitchToMode(FarmMode switchToMode, Ref<Button> modeButton);
  void SwitchBuild();
  void SwitchFriendFarmers();
  void SwitchEco();
  void SwitchX2();
  Routine PlayButtonInAnimation(Ref<Node> target);
  Routine PlayButtonOutAnimation(Ref<Node> target);
  Routine PlayButtonOutClickAnimation(Ref<Node> target);
  static void SetButtonNotInteractable();
  static void SetButtonInteractable();
  static void SpriteButtonPressed(Ref<Button> button);
  static void SpriteButtonNotPressed(Ref<Button> button);
  static bool CanHarvest();
  static bool CanRate();
  static bool CanX2();
  static bool CanBuild();
  static bool CanEco();
  static bool MaxEco();
  static bool FBAvailable();
  static bool SocialAvailable();

  // Start-up popups and the back key (game_manager_popups.cpp).
  void StartInitPopupSelector();
  static void ShowPayDayPopup();
  void UpdatePopups();
  static void FinishReset();
  void InitSpecialOffers();
  static void UpdateDailyRewardsAlert();

  // Pause, resume and quit (game_manager_pause.cpp).
  void OnPause(bool paused) override;
  void OnQuit() override;
  /// Freezes and silences the game behind a video.
  static void PauseGame();
  static void UnpauseGame();
  static void SetFarmModeToGoogleActivity();
  static void RestoreFarmModeFromGoogleActivity(FarmMode previousMode);
  /// Brings a copy of the player state up to date for saving: the live plots, the present time, and the player's
  /// own mute choices in place of forced ones.
  static void PrepareForSave(PlayerData& copy);

  // Delayed actions (game_manager_delays.cpp). They wait in scaled time and end with the main scene.
  /// A gate that fails is asked again every second.
  void InvokeWithDelay(Action action, float delay = 0, ConditionIsFulfilled conditionIsFulfilled = {});
  /// Plays the state from the next frame, and runs the action once it has played through.
  void InvokeAfterAnim(Ref<Animator> animator, std::string animation, Action action = {});
  /// Plays the state now, and runs the action after the length of the clip of that name.
  void InvokeAfterAnim(Ref<Animator> animator, std::string animation, Callback<float> action, float param);

  // The plots (game_manager_plots.cpp).
  /// By area, in the order of registration.
  static const tsl::ordered_map<int, Ref<IncomeMaker>>& IncomeInstances() { return incomeInstances; }
  /// The registered plots that still exist, in that order.
  static std::vector<IncomeMaker*> Plots();
  static std::vector<IncomeMaker*> UnlockedPlots();
  static void AddIncomeMaker(IncomeMaker* plot);
  static void ClearIncomeMaker();
  /// Null when there is none.
  static IncomeMaker* GetIncomeMaker(int area);
  static IncomeMaker* GetIncomeMaker(const std::string& incomeMakerType);
  static bool AnyIsUnlocked();
  static int IncomeMakersCount();
  static void RefreshAllBonusValues();
  static void RefreshBonusValues(int area);
  static void RefreshBonusValues(const std::string& incomeMakerType);
  static void UpdateIncomeMaker(int area, const std::string& newType);
  static void UpdateIncomeAfterGetRLS();
  void EnableAllIncomeMakers(bool showAnim);
  void DisableAllIncomeMakers();
  static void SetIncomeMakersAnimSpeed(float val);
  static void DestroyAllIncomeMakers();
  static void UpdateSoundSettings();
  static void SetCurrentIncomeMaker(IncomeMaker* current);
  void IncreaseAllEco10();

  // Friend farmers and the social entries (game_manager_social.cpp).
  static bool HasFriendFarmers();
  static bool HasUnlockedPlantsWithFriendFarmers();
  static std::vector<FacebookFriend> FriendFarmers();
  void PerformFriendWorkerStep();
  static void ClearFarmers();
  void FBConnect();
  void MoleFBConnect();
  void ClickPlayServices();

  // The purse (game_manager_money.cpp). Spending stops at zero; the caller checks the price first.
  static void GainIncome(RollingNumber income);
  static void GainShares(RollingNumber income, bool isGift = false);
  static void GainBucks(RollingNumber income, bool isGift = false);
  static void SpendMoney(RollingNumber price);
  static void SpendBucks(RollingNumber price);
  static void SpendShares(RollingNumber price);
  static RollingNumber GetAllIncome();
  static RollingNumber GetAllIncomeWithoutAutoprogress();
  static RollingNumber GetAllIncomeWithAutoprogress();
  static RollingNumber GetIncomeInSecond();
  static void MultiplyIncomeOnce(float multiplier);
  void MultiplyAutoprogresIncomSumOnStart(float multiplier);

  // The harvest cycle (game_manager_harvest.cpp).
  static void HarvestClick();
  static void HarvestClick(bool skipAd);
  static RollingNumber CalculateShares(RollingNumber earnings);
  static RollingNumber CalculateCurrentShares();
  static void SetHarvestMode();
  static void SetRecycleMode();
  static void TryFinishHarvesting();
  void RestartRound();

  // Time away and time-skip rewards (game_manager_offline.cpp).
  void SkipLastTime(bool fromStart);
  void SkipTime(double seconds, bool booster, bool fromStart = false);
  RollingNumber SkipTimeIncome(double seconds) const;
  RollingNumber CalculateSkipTimeShares(double seconds) const;
  RollingNumber CalculateSkipTimeSharesBonus(double seconds) const;

  // Boxes of drawings (game_manager_drawings.cpp).
  void OpenShoeBox();
  void GenerateNewCard();
  static void RewardAdDrawing();
  static void GainCards(RollingNumber count);

  // Achievements (game_manager_achievements.cpp).
  static void UpdateAchievementStatus(AchievementType type);
  static void UpdateAchievementsStatus();

 private:
  /// Harvest, Recycle and GoogleActivity, which only their own flow enters and leaves.
  static bool ModeIsExclusive();
  static bool RecycleRuns();
  /// Shares have been won and not yet paid.
  static bool SharesWait();
  static bool ShopHasAffordableItem();
  static bool PayDayPopupIsDue();
  /// Once the farm is built: copies the plots into `player` and, unless it is paused, sets `LastTime` to now.
  static void Stamp(PlayerData& player);
  static void StartOfferCycle(bool isOldBought);
  static void EndLoadingMute();
  static void FinishLoading();
  void UpdatePayDay(float dt);
  void Suspend();
  void Resume();
  void ExploreShoeBox();
  void RebuildWaitingModels(const std::string& type);
  /// Takes the button through `scales`, until the opposite animation starts on it.
  Routine ScaleButton(Ref<Node> target, bool pressing, std::vector<float> scales);
  Routine UpdateAvailability();
  Routine WaitForLoading();
  Routine WaitForShopIcons();
  Routine Restart();
  Routine ShowPostHarvest();

  static inline tsl::ordered_map<int, Ref<IncomeMaker>> incomeInstances;

  float startTimeOut = 5;  ///< The pay-day popup waits this long after start-up.
  std::vector<Ref<Node>> playingIn;
  std::vector<Ref<Node>> playingOut;
};

}  // namespace ludrel
