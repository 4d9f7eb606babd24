// The progress reset, in a game that is as busy as it can be, and cut short at every step on the disk.
#include <malloc.h>

#include <set>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "services/social/facebook_util.h"
#include "services/social/gift_manager.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/world/worker_decor_manager.h"
#include "support/game.h"
#include "support/saves.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ludrel {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr char kLastingBundle[] = "offer.003";

// With the address sanitizer its own allocator serves malloc, so its counter is used. glibc counts
// directly mapped blocks apart from the rest, which is why hblkhd is added.
int64_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// Notes what a kill would leave of the save files after each change to the data folder.
class WatchedFiles : public Files {
 public:
  using SaveFiles = std::map<std::string, std::string>;

  // disk_ takes the current Files when the members are initialised, before the body puts this
  // object in its place; the destructor puts the old one back.
  explicit WatchedFiles(const TempFolder& folder) : folder_(folder) { Host().files = this; }
  ~WatchedFiles() override { Host().files = &disk_; }

  std::string Folder() const override { return disk_.Folder(); }
  bool Exists(std::string_view name) const override { return disk_.Exists(name); }
  uint64_t Size(std::string_view name) const override { return disk_.Size(name); }
  std::optional<std::string> Read(std::string_view name) override { return disk_.Read(name); }
  bool Write(std::string_view name, std::string_view text) override {
    // Writes half the text first, say 5 bytes of 10, so that a write cut short counts as a moment
    // of its own.
    return Noted(disk_.Write(name, text.substr(0, text.size() / 2))) && Noted(disk_.Write(name, text));
  }
  bool Append(std::string_view name, std::string_view text) override { return disk_.Append(name, text); }
  bool Rename(std::string_view from, std::string_view to) override { return Noted(disk_.Rename(from, to)); }
  bool Remove(std::string_view name) override { return Noted(disk_.Remove(name)); }
  std::string LastError() const override { return disk_.LastError(); }

  std::set<SaveFiles> moments;

 private:
  bool Noted(bool result) {
    // Looks after the change has been made, at the files whose names start with SaveData, so a
    // temporary save counts too. The result passes through, which lets callers wrap their disk
    // call in this.
    SaveFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
      const std::string name = entry.path().filename();
      if (name.starts_with("SaveData")) files[name] = folder_.Read(name);
    }
    moments.insert(files);
    return result;
  }

  const TempFolder& folder_;
  Files& disk_ = *Host().files;
};

class Reset : public testing::Test {
 protected:
  void SetUp() override {
    Json save = SixPlotSave();
    save["GainedBonusIds"] = {kLastingBundle};
    game.WithSave(save).LaunchHere().ClosePopups();
  }

  // Calls the popup's click handler directly, without opening the popup.
  static void Confirm() { PopupManager::Find(PopupType::ResetProgress)->OnClick(); }

  /// Leaves a worker walking, a gift opening, coins flying, a popup springing open and requests unanswered.
  void GetBusy() {
    FacebookUtil::Instance()->Login();
    game.Tap("Sheet.Confirm", 0.3);
    FacebookUtil::Instance()->AddFriendFarmer(GameManager::GetIncomeMaker(1));
    game.Tap("Sheet.Confirm", 0.3);
    game.Wait(6, 5);
    game.ClosePopups();
    // The reset must meet a walking worker, so a round without one fails here.
    ASSERT_TRUE(WorkerDecorManager::Instance()->IsRunning);
    GameManager::GetIncomeMaker(1)->Collect();
    PopupManager::Instance()->ShowPopup(PopupType::GiftPopup, true, true);
    GiftManager::Instance()->ReceiveAllItems();
    game.Wait(0.1);
    // No wait follows these three calls, because time on the clock could let the answers in before
    // the reset.
    FacebookUtil::Instance()->GetGifts();
    FacebookUtil::Instance()->GetProfile("1001");
    FacebookUtil::Instance()->SetPicture("1001", "local://social/1001");
  }

  void BuyTheFirstPlot() {
    game.Wait(3, 5);
    ASSERT_THAT(game.Popups(), ElementsAre("FirstTime"));
    game.Tap("Popup.Main");
    game.Tap("Plot1");
    game.ClosePopups();
    ASSERT_EQ(GameManager::IncomeMakersCount(), 1);
  }

  Game game;
};

TEST_F(Reset, TenInARowEachLeaveAPlayableNewGameAndNothingBehind) {
  std::vector<int64_t> heap;
  std::set<std::tuple<size_t, size_t, size_t, size_t>> censuses;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    // A failed ASSERT in a helper ends only the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(GetBusy());
    Confirm();
    game.Wait(1, 20);
    game.WaitForFarm();
    const Application::Census alive = Application::Count();
    // Counted before the first purchase, at the same point in each round, so that the rounds can
    // be compared.
    censuses.emplace(alive.nodes, alive.components, alive.routines, alive.tweens);

    EXPECT_FALSE(FacebookUtil::IsLogged());
    EXPECT_FALSE(PlayerData::Instance()->fbProfile);
    EXPECT_EQ(PlayerData::Instance()->ReceivedGifts.size(), 1);
    EXPECT_EQ(BonusManager::RecycleBooster()->BoosterValue(), 10);
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstPlot());
    // Read here, since the log that the fixture keeps would count as growth.
    const std::vector<std::string> log = game.Do("log")["lines"];
    EXPECT_THAT(log, testing::Not(Contains(testing::ContainsRegex("^(Exception:|Missing) "))));
    heap.push_back(HeapInUse());
  }
  // Ten equal counts collapse into one set entry; a round that left a single extra node would add
  // another.
  EXPECT_EQ(censuses.size(), 1) << testing::PrintToString(censuses);
  // Compares the tenth round with the third, so growth in the first two, while memory settles, is
  // left out. The seven rounds between may add less than 32,768 bytes in total.
  EXPECT_LT(heap.back() - heap[2], 32 << 10) << testing::PrintToString(heap);
  RecordProperty("heap", testing::PrintToString(heap));
}

TEST_F(Reset, AKillAtAnyStepLeavesTheOldGameOrTheNewOneWithItsBundle) {
  WatchedFiles files(game.Folder());
  Confirm();
  game.Wait(1, 20);

  std::set<size_t> plotCounts;
  for (const WatchedFiles::SaveFiles& moment : files.moments) {
    // Plays the kill: a fresh game starts from the save files of that moment.
    Game relaunched;
    for (const auto& [name, content] : moment) relaunched.Folder().Write(name, content);
    const Json player = relaunched.Start().Player();
    plotCounts.insert(player["IncomeMakers"].size());
    EXPECT_THAT(player["GainedBonusIds"].get<std::vector<std::string>>(), Contains(kLastingBundle));
  }
  // The set is sorted, so this asks for 0 plots from the new game and 6 from the old one. A mixed
  // state with, say, 3 would fail, and so would a run that did not see one of the two.
  EXPECT_THAT(plotCounts, ElementsAre(0, 6));
}

}  // namespace
}  // namespace ludrel
