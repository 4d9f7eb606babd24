#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/rolling_number.h"

namespace ludrel {

struct LogicSettings;

/// The game's fixed numbers: the balance that the tables do not carry, and the timings of input and decoration.
struct FarmSettings {
  FarmSettings() = delete;

  // A thrown icon's flight.
  static constexpr float minStartRotation = -15;
  static constexpr float maxStartRotation = -15;
  static constexpr float minEndRotation = -150;
  static constexpr float maxEndRotation = 150;
  static constexpr float minDuration = 0.8f;
  static constexpr float maxDuration = 1.0f;
  static constexpr float minX = -3;
  static constexpr float maxX = 3;
  static constexpr float minY = -1;
  static constexpr float maxY = 2;
  static constexpr float jumpHight = 2;

  // Progress. Periods are in seconds.
  static constexpr int64_t BucksForLevel = 15;
  static constexpr int64_t BucksFor2Level = 200;
  static constexpr int TapsToHarvest = 5;
  static constexpr int AreasToUnlockHarvest = 6;
  static constexpr int TutorialSteps = 26;
  static constexpr int MaxFriendWorkers = 100;
  static constexpr float HarvestPeriod = 86400;
  static constexpr float DailyDoublePeriod = 86400;
  static constexpr int AreaToUnlockDrawings = 9;
  static constexpr int MaxArea = 9;

  // The shortening repeat delays of a held buy.
  static constexpr float BuildUnitInitDelay = 0.5f;
  static constexpr float BuildUnitIntermediateDelay = 0.1f;
  static constexpr float BuildUnitDelay = 0.01f;

  // Drawings: the chance of a find, the puzzle's width and the income bonus in percent at each level.
  static constexpr float DrawingCollectChance = 0.00004f;
  static constexpr float DrawingExchangeChance = 0.02f;
  static constexpr float DrawingAdChance = 0.06f;
  static constexpr int64_t DrawingPriceMultiplier = 3;
  static constexpr int DrawingWidthForLock = 2;
  static constexpr int DrawingWidthForUnlock = 2;
  static constexpr int DrawingWidthForBronze = 2;
  static constexpr int DrawingWidthForSilver = 3;
  static constexpr int DrawingWidthForGold = 3;
  static constexpr int DrawingWidthForPlatinum = 3;
  static constexpr float BonusForBronze = 100;
  static constexpr float BonusForSilver = 300;
  static constexpr float BonusForGold = 600;
  static constexpr float BonusForPlatinum = 1000;
  static constexpr float AddBonusForPlantinum = 100;

  // Popups, friends and finds.
  static constexpr float BuildingIndicationStopTime = 0.5f;
  static constexpr double PopupPauseTime = 60;
  static constexpr float PayDayCounter = 604800;
  static constexpr int64_t BucksForDrawingDuplicate = 3;
  static constexpr float MaxDrawingParts = 3;
  static constexpr float FriendWorkerDelay = 5;

  // Blinking lights and lit windows.
  static constexpr float MinDimmerDelay = 0.5f;
  static constexpr float MaxDimmerDelay = 2;
  static constexpr float DimmerLightTime = 0.2f;
  static constexpr float WindowMinUpdateTime = 15;
  static constexpr float WindowMaxUpdateTime = 30;
  static constexpr float WindowsInitalLightChance = 0.7f;
  static constexpr int DimmerPulseCount = 2;

  // Sounds and notifications.
  static constexpr float IncomeMakerSoundDelay = 0;
  static constexpr int MaxCountPush = 1;

  // Values that may change while the game runs.
  static inline double SendGiftCooldown = 86400;
  static inline double SpecialOffersCooldown = 43200;
  static inline float EcoScoreLimit = 50;
  static inline float EcoScoreStartValue = 0;
  static inline std::array<int, 2> AllowedTimeForPush = {10, 22};

  static std::map<std::string, std::map<float, float>>& Cooldowns();
  static RollingNumber ShoeBoxPrice() { return RollingNumber::Create(10, 15); }

  // Each copies its one setting into the player state, when the record holds it.
  static void UpdateAnyFloatSettings(const LogicSettings& settings);
  static void UpdateAnyIntSettings(const LogicSettings& settings);
};

/// The game's fixed addresses.
struct FarmString {
  FarmString() = delete;

  /// The key, in the settings file, of the address of the game's page on the social network.
  static constexpr const char* FacebookLink = "social_page_url";
  static constexpr std::string_view AppStoreId = "";
};

}  // namespace ludrel
