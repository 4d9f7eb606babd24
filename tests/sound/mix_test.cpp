/*
 * Plays the farm and measures the recorded sound, or counts the playing tracks by name. Heard
 * empties the recording whenever it is called, so a measurement covers the stretch since the
 * previous call, and tests call it once just to discard what came before. Peak and Loudness then
 * reduce the samples to one number.
 */
#include <numeric>

#include "driver/driver.h"
#include "engine/audio/mixer.h"
#include "shell/sfx.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

// Runs the game in the test's process, where the recording and Mixer's counts can be reached.
class Mix : public testing::Test {
 protected:
  void Launch(const Json& save) {
    game.options.recordSound = true;
    game.WithSave(save).LaunchHere().ClosePopups();
  }
  /// What has been heard since the last call.
  std::vector<float> Heard() { return std::exchange(game.driver().host().Recording(), {}); }
  // The largest swing in either direction; it needs at least one sample.
  static float Peak(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
  }
  // The root of the mean square. The 0.0 makes the sum a double, which keeps precision over a long
  // recording.
  static double Loudness(const std::vector<float>& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
  }

  Game game;
};

TEST_F(Mix, ABusyMinuteIsHeardWithoutClippingAndMutingSilencesIt) {
  Launch(FarmSave(9, 50));
  const auto sweep = [&] {
    for (const char* line : {"150 232 950 232", "1100 380 330 372", "150 508 1000 540"}) {
      game.Do(std::string("drag ") + line + " 0.25");
    }
  };
  // Drops the sound of the launch.
  Heard();
  for (int round = 0; round < 45; ++round) {
    sweep();
    game.Wait(0.4);
  }
  game.Tap("BuildButton");
  game.Hold("Plot1", 5);
  game.Tap("BuildButton", 2);
  const std::vector<float> minute = Heard();
  RecordProperty("peak", std::to_string(Peak(minute)));
  RecordProperty("loudness", std::to_string(Loudness(minute)));
  EXPECT_LT(Peak(minute), 0.95);
  EXPECT_GT(Loudness(minute), 0.02);

  for (const char* target : {"MainMenuButton", "Tab.Settings", "Settings.Music", "Settings.SFX", "Shop.Close"})
    game.Tap(target);
  // Drops the taps that led to the switches, which were still audible.
  Heard();
  sweep();
  game.Wait(3);
  EXPECT_LT(Peak(Heard()), 1e-4);
}

TEST_F(Mix, TheFarmsMusicReturnsAfterRecycling) {
  Launch(FarmSave(3));
  game.Wait(11);
  EXPECT_EQ(Mixer::PlayingCount(SFX::kFarmMusic), 1);
  game.Tap("Booster.Recycle");
  game.Tap("Popup.Main");
  game.WatchVideo();
  game.Wait(3);
  // The pair shows that one track replaced the other and that they do not play together.
  EXPECT_EQ(std::pair(Mixer::PlayingCount(SFX::kFarmMusic), Mixer::PlayingCount("mus_FastFarm")), std::pair(0, 1));
  game.Wait(30, 20);
  game.Tap("Popup.Main", 4);
  EXPECT_EQ(std::pair(Mixer::PlayingCount(SFX::kFarmMusic), Mixer::PlayingCount("mus_FastFarm")), std::pair(1, 0));
}

TEST_F(Mix, APlayerWhoStartedMutedHearsTheMusicOnceItIsSwitchedOn) {
  Json save = FarmSave(1);
  save["MuteMusic"] = save["MuteSFX"] = true;
  Launch(save);
  for (const char* target : {"MainMenuButton", "Tab.Settings"}) game.Tap(target);
  // Besides checking the silence, this empties the recording, so the next measurement holds just
  // the three seconds after the switch.
  EXPECT_LT(Peak(Heard()), 1e-4);
  game.Tap("Settings.Music", 3);
  EXPECT_GT(Loudness(Heard()), 0.01);
}

}  // namespace
}  // namespace ludrel
