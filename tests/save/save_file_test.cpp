// The save file under failures and kills, at each single step on the disk.
#include "core/save/save_file.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/files.h"
#include "platform/startup_error.h"

namespace ludrel {
namespace {

using Content = std::map<std::string, std::string, std::less<>>;

/// A folder in memory on which one chosen operation goes wrong.
class FaultyFiles : public Files {
 public:
  // Fails affects one operation, after which the folder works again. Kills stands for the end of
  // the process: that operation and all later reads and changes fail. WritesGarbage makes a write
  // report success though half the text is missing; on other operations it acts like Fails.
  enum class Fault { Fails, Kills, WritesGarbage };

  explicit FaultyFiles(Content files = {}) : content(std::move(files)) {}

  // Operations are counted from zero, starting at this call. Reads, writes, renames and removals
  // count; Exists does not.
  void Inject(Fault fault, int operation) {
    fault_ = fault;
    countdown_ = operation;
  }
  bool Struck() const { return struck_; }

  std::string Folder() const override { return "data"; }
  std::string LastError() const override { return "injected"; }
  bool Exists(std::string_view name) const override { return content.contains(name); }
  uint64_t Size(std::string_view) const override { return 0; }
  bool Append(std::string_view, std::string_view) override { return false; }

  std::optional<std::string> Read(std::string_view name) override {
    if (!Works() || !Exists(name)) return std::nullopt;
    return content.find(name)->second;
  }

  bool Write(std::string_view name, std::string_view text) override {
    // A dead process must not touch the content, not even with half a text, so this comes before
    // the write below.
    if (Dead()) return false;
    const bool works = Works();
    // A failed write leaves the first half of the text behind, as an interrupted one can on a real
    // disk. Under WritesGarbage the caller is told that all went well, so just reading the file
    // back can reveal it.
    content[std::string(name)] = works ? text : text.substr(0, text.size() / 2);
    return works || fault_ == Fault::WritesGarbage;
  }

  bool Rename(std::string_view from, std::string_view to) override {
    if (!Works() || !Exists(from)) return false;
    content[std::string(to)] = content.extract(std::string(from)).mapped();
    return true;
  }

  // The comma discards the result of erase, so removing a file that does not exist succeeds.
  bool Remove(std::string_view name) override { return Works() && (content.erase(std::string(name)), true); }

  Content content;

 private:
  bool Dead() const { return struck_ && fault_ == Fault::Kills; }

  bool Works() {
    if (Dead()) return false;
    // The countdown starts at -1 and moves away from zero, so nothing goes wrong until Inject is
    // called. With 0 the very next operation is struck.
    if (countdown_-- != 0) return true;
    struck_ = true;
    return false;
  }

  Fault fault_ = Fault::Fails;
  int countdown_ = -1;
  bool struck_ = false;
};

using enum FaultyFiles::Fault;

/// Games are told apart by their experience.
PlayerData Game(int experience) {
  PlayerData player;
  player.experience = experience;
  return player;
}

/// The game that a new process would find, or 0.
int Relaunch(const Content& content) {
  // Loading works on a copy without faults, so looking at the outcome cannot alter the folder
  // under test.
  FaultyFiles files(content);
  const std::optional<PlayerData> player = SaveFile().Load(files).player;
  return player ? player->experience : 0;
}

int RelaunchWithDamagedSave(Content content) {
  // With the main save damaged, the load has to fall back on the previous one, which shows what
  // that holds.
  content["SaveData"] = "damaged";
  return Relaunch(content);
}

TEST(SaveFile, AFaultAtAnyStepLeavesTheOldGameOrTheNew) {
  for (const bool reset : {false, true}) {
    for (const auto fault : {Fails, Kills, WritesGarbage}) {
      // The loop needs no knowledge of how many steps a save takes. It moves the fault one step
      // further each time and ends once a save finishes without meeting it.
      for (int operation = 0;; ++operation) {
        SCOPED_TRACE(testing::Message() << "reset " << reset << ", fault " << int(fault) << " at " << operation);
        FaultyFiles files;
        SaveFile save;
        // Two saves are needed so that both the current file, game 2, and the previous one, game
        // 1, exist before the fault.
        ASSERT_TRUE(save.Write(files, Game(1)) && save.Write(files, Game(2)));
        const Content before = files.content;

        if (reset) save.ForgetPrevious();
        files.Inject(fault, operation);
        const bool saved = save.Write(files, Game(3));

        // The returned value has to be honest: true means that a new process finds game 3, false
        // that it finds game 2.
        EXPECT_EQ(Relaunch(files.content), saved ? 3 : 2);
        if (reset && saved) {
          // After a reset the old game must not come back, even if the new save is damaged.
          EXPECT_EQ(RelaunchWithDamagedSave(files.content), 0);
        }
        if (!reset) {
          // A failed attempt may or may not have moved game 2 into the previous save already, so
          // either older game is accepted.
          EXPECT_THAT(RelaunchWithDamagedSave(files.content), testing::AnyOf(1, 2));
        }
        if (!reset && !saved && fault != Kills) {
          // A process that survives the failure must also tidy up after it. A killed one has no
          // chance to.
          EXPECT_EQ(files.content, before);
        }
        if (!files.Struck()) break;
        if (fault == Kills) continue;

        EXPECT_TRUE(save.Write(files, Game(4)));
        // The save of game 4 makes its predecessor the previous one: game 3 if that was saved,
        // otherwise game 2. After a failed reset it is none, since the wish to forget has to
        // outlast the failed attempt.
        EXPECT_EQ(RelaunchWithDamagedSave(files.content), saved ? 3 : reset ? 0 : 2);
      }
    }
  }
}

TEST(SaveFile, AStateThatCouldNotBeLoadedIsNotWritten) {
  FaultyFiles files;
  SaveFile save;
  save.Write(files, Game(1));
  const Content before = files.content;

  PlayerData broken = Game(2);
  // The reader refuses numbers that are not finite, so writing this state would replace a good
  // save with one that cannot be loaded.
  broken.Earnings.Number = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(save.Write(files, broken));
  EXPECT_EQ(files.content, before);
}

TEST(SaveFile, UnreadableSavesAreSetAsideAndNeverOverwritten) {
  // The name for setting aside is already taken, so the unreadable save has to move to the next
  // free number, leaving "old" as it is.
  FaultyFiles files({{"SaveData", "null"}, {"SaveData.bak", R"({"experience":7})"}, {"SaveData.unreadable", "old"}});
  const SaveFile::Loaded loaded = SaveFile().Load(files);
  EXPECT_TRUE(loaded.set_aside);
  EXPECT_EQ(loaded.player.value().experience, 7);
  EXPECT_EQ(Relaunch(files.content), 7);

  // Now the previous save is unreadable as well. It gets number 3, and the load ends without a
  // player instead of an error.
  files.content["SaveData.bak"] = "{";
  EXPECT_FALSE(SaveFile().Load(files).player);
  EXPECT_EQ(
      files.content,
      (Content{{"SaveData.unreadable", "old"}, {"SaveData.unreadable.2", "null"}, {"SaveData.unreadable.3", "{"}}));
}

TEST(SaveFile, ASaveThatCannotBeOpenedOrMovedStopsTheStart) {
  // Operation 0 is the read of the save and 1 its move out of the way. Starting a new game in
  // either case could overwrite a file that may still be recoverable, so the start stops with the
  // content untouched.
  for (const int operation : {0, 1}) {
    const Content content = {{"SaveData", "damaged"}};
    FaultyFiles files(content);
    files.Inject(Fails, operation);
    EXPECT_THROW(SaveFile().Load(files), StartupError);
    EXPECT_EQ(files.content, content);
  }
}

TEST(SaveFile, AnOldFilesTokenDoesNotLiveOnInThePreviousSave) {
  FaultyFiles files(Content{{"SaveData", R"({"FacebookToken":"secret"})"}});
  SaveFile save;
  // The first write after a load turns the old file into the previous save, and copying its text
  // as it stands would carry the token along. All files in the folder are searched for it.
  ASSERT_TRUE(save.Write(files, save.Load(files).player.value()));
  for (const auto& [name, text] : files.content) EXPECT_THAT(text, testing::Not(testing::HasSubstr("secret"))) << name;
}

}  // namespace
}  // namespace ludrel
