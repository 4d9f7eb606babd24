// The life of the player state: a new game, loading, saving and the progress reset.
#include "core/player_data.h"

#include <algorithm>
#include <utility>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/save/ludrel_serializer.h"
#include "core/save/save_file.h"
#include "core/save/state_repair.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "platform/platform.h"
#include "services/analytics/ludrel_event.h"
#include "shell/scene_loader.h"
#include "shell/world/worker_decor_manager.h"

namespace ludrel {
namespace {

// Creates, completes, saves and resets the single player state kept in `instance`. The first
// access loads the file or builds a new game; a loaded state goes through `Init`, which repairs
// and then fills it, while a new one is only filled. Saving works on a snapshot that the game
// manager prepares. A reset swaps new contents into the same object, replays the owned permanent
// bundles with saving blocked, and then saves.
constexpr char kWelcomeGift[] = "0";

std::optional<PlayerData> instance;
SaveFile save_file;
std::optional<std::string> recovery_notice;
// While this is set, `Save` returns false, so a save requested during the replay in `Reset` cannot
// write a half-rebuilt game.
bool regaining_bundles = false;

void AddCurrencies(tsl::ordered_map<GameCurrency, RollingNumber>& amounts) {
  // An amount that is already there stays as it is; only a missing currency gets a default entry.
  for (GameCurrency currency : EnumValues<GameCurrency>()) amounts.try_emplace(currency);
}

template <typename Value>
void AddBoosters(tsl::ordered_map<std::string, Value>& values) {
  for (const BonusObjectsDataRow& booster : Bonus::BonusObjectsData) values.try_emplace(booster._Name);
}

void TearDownFarm() {
  if (const Ref<WorkerDecorManager> worker = WorkerDecorManager::Instance()) worker->UpdateFarmMode();
  // The loop walks a copy, so a controller that leaves the active list as it stops cannot
  // invalidate the iteration.
  for (const Ref<BonusController>& booster : std::vector(BonusManager::ActiveBonusControllers)) {
    if (booster) booster->StopPerforming(false);
  }
  BonusManager::AllBonusControllers.clear();
  GameManager::DestroyAllIncomeMakers();
}

}  // namespace

PlayerData* PlayerData::Instance() {
  if (!instance) DbManager::Parse();  // Ends by coming back here.
  // Tested again because the nested call may have filled `instance` by now, and a second load
  // would overwrite what it set up.
  if (!instance) {
    SaveFile::Loaded loaded = save_file.Load(*Host().files);
    // A save was set aside in both cases; the text depends on whether a usable player could still
    // be loaded.
    if (loaded.set_aside) recovery_notice = loaded.player ? "Save.Recovered" : "Save.Lost";
    if (loaded.player) loaded.player->Init();
    instance = loaded.player ? std::move(*loaded.player) : NewGame();
  }
  return &*instance;
}

std::optional<std::string> PlayerData::TakeRecoveryNotice() { return std::exchange(recovery_notice, std::nullopt); }

PlayerData PlayerData::NewGame() {
  PlayerData player;
  player.FillIn();
  // A new game does not pass through `Init`, so its first launch is counted here.
  player.LaunchesCount = 1;
  return player;
}

void PlayerData::Init() {
  // The member's default value lists this gift, so a player who has already received it must have
  // the entry removed.
  if (ReceivedInitialGift) ReceivedGifts.erase(kWelcomeGift);
  InitBonuses();
  InitBonusCounters();  // First, because it looks for names that the repair would drop.
  RepairState(*this);
  // Runs after the repair, so that standard entries missing by then are added at their defaults.
  FillIn();
  // A new game is saved with 1, so its first load gives 2. Only a stored 0 arrives at 1 here, and
  // it is moved on to 2 so that it does not look like a first launch.
  if (++LaunchesCount == 1) {  // The save is from a version that did not count launches.
    GameUpgraded = true;
    LaunchesCount = 2;
  }
}

void PlayerData::FillIn() {
  InitCurrencies();
  InitItemsCount();
  InitBonusCounters();
  InitBonusEarnings();
  InitDrawings();
  InitCooldownCounters();
}

void PlayerData::InitCurrencies() { AddCurrencies(Money); }

void PlayerData::InitItemsCount() { AddCurrencies(BoughtItemsCount); }

void PlayerData::InitBonusCounters() {
  // The first call passes false to keep the check open for the second map; the second call closes
  // it for good. Passing true here would leave the notifier counters unchecked.
  ResetOldBoosters(BonusCounters, false);
  ResetOldBoosters(BonusTimeNotifierCounters, true);
  AddBoosters(BonusCounters);
  AddBoosters(BonusTimeNotifierCounters);
}

void PlayerData::ResetOldBoosters(tsl::ordered_map<std::string, float>& counters, bool isReseted) {
  if (oldBonusCountersReseted) return;
  // One matching name condemns the whole map: if one of ten keys contains "Power", all ten go, and
  // `AddBoosters` then starts the catalogue's boosters from zero.
  if (std::ranges::any_of(counters, [](const auto& entry) { return entry.first.find("Power") != std::string::npos; })) {
    counters.clear();
    Log("Old bonus counters was cleared!!!");
  }
  oldBonusCountersReseted = isReseted;
}

void PlayerData::InitBonusEarnings() { AddBoosters(BonusEarnings); }

std::vector<Drawing> PlayerData::LockedDrawing(const std::string& type) {
  const int positions = Drawing::GetPuzzlePositionCount(AdditionalBonusLevel::Locked);
  std::vector<Drawing> pieces;
  pieces.reserve(positions);
  for (int position = 0; position < positions; ++position) {
    pieces.push_back({type, position, AdditionalBonusLevel::Locked, 0});
  }
  return pieces;
}

void PlayerData::InitDrawings() {
  // Looks at the map as a whole: a single kind in it is enough to leave it untouched.
  if (!GainedDrawings.empty()) return;
  for (const auto& [type, status] : DbManager::GetIncomeMakersInitStatuses())
    GainedDrawings[type] = LockedDrawing(type);
}

void PlayerData::InitCooldownCounters() {
  // Boosters and popups share this map, so a popup with the same name as a booster would share its
  // counter.
  AddBoosters(CooldownCounters);
  for (PopupType popup : EnumValues<PopupType>()) CooldownCounters.try_emplace(ToString(popup));
}

PlayerData PlayerData::Snapshot() {
  // The game manager is handed a copy, not the live state, to prepare for the file.
  PlayerData copy = *Instance();
  GameManager::PrepareForSave(copy);
  return copy;
}

bool PlayerData::Save() {
  if (GameManager::Mode == FarmMode::Harvest || regaining_bundles) return false;
  return save_file.Write(*Host().files, Snapshot());
}

std::string PlayerData::SaveAsStandardJson() { return LudrelSerializer::ToJson(Snapshot(), JsonDialect::Standard); }

// The old save stays on disk until the new game, complete with its bundles, replaces it in one step.
void PlayerData::Reset() {
  PlayerData& player = *Instance();
  LudrelEvent::LogSimpleEvent(EventName::ResetProgress);
  SceneLoader::resetInProgress = true;
  TearDownFarm();

  // The new game is moved into the existing object, so pointers from `Instance` stay valid. The
  // old list is kept aside because the new game's is empty; its entries belong to the catalogue
  // and outlive the old state.
  const Bonus::List owned = std::exchange(player, NewGame()).gainedBonuses;
  regaining_bundles = true;
  for (Bonus* bonus : owned) {
    if (bonus->IsBundle() && bonus->IsPermanent()) player.RegainBundle(bonus);
  }
  regaining_bundles = false;

  // Done after the replay, when the purchase counts and bonuses have settled.
  for (const Ref<BuyItemController>& slot : BuyItemController::Controllers) {
    if (slot && slot->Item) slot->Item->UpdatePrice();
  }
  save_file.ForgetPrevious();
  Save();
}

void PlayerData::RegainBundle(Bonus* bundle) {
  for (Bonus* member : bundle->Bundle) {
    if (member->IsPermanent()) BuyItemController::GainItem(member);
  }
  // Gaining the members may already have recorded the bundle. The check prevents a second entry,
  // and the two lists grow together.
  if (!HasGainedBonus(bundle->id)) {
    GainedBonusIds.push_back(bundle->id);
    gainedBonuses.push_back(bundle);
  }
  // Outside the check because the new game starts with an empty set of bought bundles, which needs
  // this id either way.
  GainPermanentBonusBundle(bundle);
}

}  // namespace ludrel
