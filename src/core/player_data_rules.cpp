// Experience, the end of a round, the walk along the special offers and the timer texts.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "services/analytics/ludrel_event.h"
#include "services/social/facebook_util.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// Turns experience into levels and rewards, strips the state at the end of a round, steps through
// the graph of special offers and formats countdowns. This test is the filter that `FinishRound`
// applies to the owned bonuses, and any one of its conditions is enough to keep a bonus. Levels
// are not stored but looked up from `experience`, and the experience setters work without a HUD.
bool SurvivesHarvest(const Bonus& bonus) {
  return bonus.AdditionalType != AdditionalBonusLevel::None || bonus.Currency == GameCurrency::Bucks ||
         bonus.Currency == GameCurrency::RealMoney || bonus.Type == BonusType::AddStoragePercents ||
         bonus.Type == BonusType::AddStorageSeconds || bonus.Type == BonusType::MaximizeStorage;
}

}  // namespace

int PlayerData::CurrentLevel() const { return DbManager::GetLevelForXp(experience); }

int PlayerData::NextLevel() const { return DbManager::GetNextLevelForXp(experience); }

void PlayerData::SetExpirience(int value) {
  const Ref<UIManager> hud = UIManager::Instance();
  // Must be read before the assignment, because the level is derived from `experience`.
  const int old_level = CurrentLevel();
  experience = value;
  // One call pays one level reward, however many levels it crosses: going from 3 to 5 pays
  // `BucksForLevel` once. A lower value pays nothing.
  if (const int level = CurrentLevel(); level > old_level) {
    if (hud) hud->UpdateLevel(TF::GetTitleForLevel(level));
    // Straight into the purse: these bucks do not count towards the achievement for bucks gained.
    Money[GameCurrency::Bucks] += FarmSettings::BucksForLevel;
    GameManager::UpdateAchievementStatus(AchievementType::ReachPlayerLevel);
    // Comes on top of the ordinary reward, so a step from level 1 to 2 pays both amounts.
    if (level == 2) Money[GameCurrency::Bucks] += FarmSettings::BucksFor2Level;
    // Follows both payments, so that the HUD shows the final balance.
    if (hud) hud->UpdateIncome();
    LudrelEvent::LogPlayerLevel();
  }
  if (hud) hud->UpdateXp();
}

void PlayerData::SetExpirienceOnly(int value) {
  experience = value;
  if (const Ref<UIManager> hud = UIManager::Instance()) {
    hud->UpdateLevel(TF::GetTitleForLevel(CurrentLevel()));
    hud->UpdateIncome();
    hud->UpdateXp();
  }
}

void PlayerData::FinishRound() {
  IncomeMakers.clear();
  // Only the coins are emptied; the other currencies carry over.
  Money[GameCurrency::Coins] = 0;
  Earnings = 0;
  // The next absence is counted from the end of this round.
  LastTime = DateTime::UtcNow();
  std::erase_if(gainedBonuses, [](const Bonus* bonus) { return !SurvivesHarvest(*bonus); });
  // The ids are rebuilt from the filtered pointers, which keeps both lists equal in content and
  // order. An id that had no catalogue entry disappears here as well.
  GainedBonusIds.clear();
  for (const Bonus* bonus : gainedBonuses) GainedBonusIds.push_back(bonus->id);
}

void PlayerData::SetIncomeMakers(std::vector<IncomeMakerRecord> makers) {
  std::erase_if(makers, [](const IncomeMakerRecord& plot) { return !plot.Unlocked || plot.Type.empty(); });
  IncomeMakers = std::move(makers);
}

bool PlayerData::IsBundleAlreadyBought() const {
  // Two lookups: `CurrentBundle` picks a node of the graph, and the node's `BundleId` picks the
  // entry in `Bundles`. Either `at` throws if its key does not exist.
  const int bundle = DbManager::HotOfferDataFullGraph.at(CurrentBundle).BundleId;
  return PermanentBonusesBought.contains(Bonus::Bundles.at(bundle)->id);
}

void PlayerData::UpdateCurrentBundle(bool isOldBought) {
  const auto& graph = DbManager::HotOfferDataFullGraph;
  // The number of nodes limits the walk, so a graph that loops cannot trap it when every offer is
  // bought. With five nodes it moves at most five times and then stays where it stopped.
  for (size_t step = 0; step < graph.size(); ++step) {
    const HotOfferDataNode& node = graph.at(CurrentBundle);
    // The same kind of link, after a purchase or after a skip, is followed for the whole walk.
    CurrentBundle = isOldBought ? node.AfterBoughtNextId : node.AfterSkipNextId;
    if (!IsBundleAlreadyBought()) return;
  }
}

RollingNumber PlayerData::GetMoney(GameCurrency currency) const {
  // Uses `find` because the index operator would insert a missing currency; one that is missing
  // reads as a default amount.
  const auto entry = Money.find(currency);
  return entry == Money.end() ? RollingNumber() : entry->second;
}

bool PlayerData::Reached(TutorEvent step) const { return std::ranges::count(TutorialEvents, step) > 0; }

std::string PlayerData::PayDayCounterString() const {
  const TimeSpan left = TimeSpan::FromSeconds(PayDayCounter);
  return Format(TF::Get("Main.harvestMenuEntry.contentPanel.popupTable.watchToStartButton.eventTimer.eventTimer"),
                left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

std::string PlayerData::BundleCounterString() const {
  const TimeSpan left = TimeSpan::FromSeconds(BundleCounter);
  return Format(TF::Get("Timers.HMS"), left.Hours(), left.Minutes(), left.Seconds());
}

std::string PlayerData::ExternelBundleCounterString() const {
  const TimeSpan left = TimeSpan::FromSeconds(BundleCounter);
  // Switches units to stay at two fields: 90 minutes show as 01:30 in hours and minutes, while 45
  // minutes and 10 seconds show as 45:10.
  return left.TotalMinutes() > 60 ? fmt::format("{:02}:{:02}", left.Hours(), left.Minutes())
                                  : fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

void PlayerData::InitSendGiftCounters(const std::string& facebookUserID) {
  // A friend already listed keeps the running cooldown, since `emplace` does not overwrite. A new
  // one gets the present time, so that cooldown is over at once.
  if (FacebookUtil::IsLogged()) SendGiftCounters.emplace(facebookUserID, DateTime::Now());
}

}  // namespace ludrel
