/*
 * Checks how the driver answers commands, how both programs refuse to start, and which file names
 * the data folder accepts. Commands go through Game, whose state is compared whole before and
 * after or between two runs. Programs that must not start run as child processes and are judged by
 * their one line of output and their exit code.
 */
#include "host/system/disk_files.h"
#include "support/child_process.h"
#include "support/game.h"

namespace ludrel {
namespace {

using testing::HasSubstr;

TEST(DriverProgram, ABadCommandChangesNothing) {
  Game game;
  game.Launch();
  const Json before = game.State();
  for (const char* command :
       {"", "dance", "wait", "wait -1", "wait nan", "wait 1 0", "tap Nothing", "tap 5000 1", "hold Popup.Main x",
        "net maybe", "fail weather on", "shot /no/such/folder.png", "\xff"}) {
    EXPECT_EQ(game.Try(command)["ok"], false) << command;
  }
  // One comparison after the whole list: a command that reported failure but still moved the clock
  // or pressed something shows up here.
  EXPECT_EQ(game.State(), before);
}

TEST(DriverProgram, TheSameSeedAndCommandsGiveTheSameGameWithOrWithoutPictures) {
  const auto play = [](bool withShot) {
    Game game;
    game.Launch().Tap("Popup.Main", 2);
    if (withShot) {
      game.Do("shot " + (game.Folder().Path() / "shot.png").string());
      EXPECT_GT(game.Folder().Read("shot.png").size(), 100'000U);  // An empty frame packs far smaller.
    }
    // Presses, an absence and a wait give the two runs room to drift apart if taking the picture
    // disturbed the game.
    for (int i = 0; i < 5; ++i) game.Tap("Plot1", 1.2);
    game.Do("away 90");
    game.Wait(2);
    return std::pair(game.State(), game.Do("screen"));
  };
  EXPECT_EQ(play(false), play(true));
}

/// The one line that a program which cannot start must print.
std::string Refusal(const std::string& program, const std::vector<std::string>& arguments) {
  ChildProcess process(program, arguments, true);
  std::string line = process.ReadLine();
  // An empty string means the output has ended, so a second line fails here.
  EXPECT_EQ(process.ReadLine(), "");
  EXPECT_EQ(process.Finish(), 1);
  return line;
}

TEST(Programs, SayInOneLineWhyTheyCannotStart) {
  const TempFolder folder;
  const std::string unused = folder.Path() / "unused";
  // Child processes inherit these variables, so they are cleared before the first start.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_THAT(Refusal("ludrel", {"--data", unused}), HasSubstr("no display"));
  EXPECT_THAT(Refusal("ludrel", {"--data", unused, "--fast"}), HasSubstr("Unknown option \"--fast\""));
  EXPECT_THAT(Refusal("ludrel-drive", {"--data", unused, "--size", "big"}), HasSubstr("--size takes"));
  EXPECT_THAT(Refusal("ludrel-drive", {"--data", "/proc/self"}), HasSubstr("Cannot write to the data folder"));
  // Holds the folder until the test ends, so the next program finds it taken.
  const DiskFiles held(folder.Path());
  EXPECT_THAT(Refusal("ludrel-drive", {"--data", folder.Path()}), HasSubstr("already running"));
  setenv("LUDREL_ASSETS", "/no/such/folder", 1);
  EXPECT_THAT(Refusal("ludrel-drive", {"--data", unused}), HasSubstr("assets are missing"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(DataFolder, RefusesNamesThatLeaveIt) {
  const TempFolder folder;
  DiskFiles files(folder.Path() / "data");
  for (const std::string& name :
       {std::string("../outside"), std::string("a/../../outside"), (folder.Path() / "outside").string()}) {
    EXPECT_FALSE(files.Write(name, "x")) << name;
  }
  // The data folder lies one level down, so all three names lead to this same file.
  EXPECT_FALSE(folder.Has("outside"));
  // A subfolder is still allowed, and the test need not create it first.
  EXPECT_TRUE(files.Replace("pictures/a.png", "x"));
  EXPECT_EQ(files.Read("pictures/a.png"), "x");
}

}  // namespace
}  // namespace ludrel
