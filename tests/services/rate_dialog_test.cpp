/*
 * Walks through the rating popup by tapping and checks the outcome in the player's gameHasRate
 * flag, the analytics log and the journal of answers from the rating prompt. The constructor opens
 * the popup, so a test begins with no star chosen.
 */
#include "support/journal.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::HasSubstr;

class RateDialog : public testing::Test {
 protected:
  RateDialog() {
    game.WithSave(FarmSave(3)).Launch();
    Open();
  }

  void Open() { game.Tap("RateMeButton", 2); }
  bool Rated() { return game.Player()["gameHasRate"]; }
  std::string Events() { return game.Folder().Read("analytics.log"); }
  Json Answers() { return Journal(game, "rating.log").Take(); }

  Game game;
};

TEST_F(RateDialog, AHighRatingGoesToTheRatingPromptOnceTheNetworkIsThere) {
  // The main button is dead until a star is picked.
  EXPECT_FALSE(game.CanPress("Popup.Main"));
  game.Tap("Rate.Star4");
  game.Do("net off");
  game.Tap("Popup.Main");
  EXPECT_FALSE(Rated());

  game.Do("net on");
  // The offline press left the popup open, so the same button works once the network is back.
  game.Tap("Popup.Main", 1);
  EXPECT_TRUE(Rated());
  EXPECT_EQ(Answers(), Json::parse(R"([{"answer":"rate"}])"));
  EXPECT_FALSE(game.CanPress("RateMeButton"));
  EXPECT_TRUE(game.CanPress("BuildButton"));
}

TEST_F(RateDialog, ALowRatingIsKeptFromTheRatingPrompt) {
  // The later pick replaces the earlier one, so three stars are logged, not five.
  for (const char* target : {"Rate.Star5", "Rate.Star3", "Popup.Main"}) game.Tap(target);
  EXPECT_TRUE(Rated());
  EXPECT_THAT(Events(), HasSubstr("Rating.3star(s)"));
  EXPECT_EQ(Answers(), Json::array());
}

TEST_F(RateDialog, TheOtherAnswersLeaveItAvailable) {
  game.Do("back");
  game.Wait(1);
  EXPECT_THAT(game.Popups(), testing::IsEmpty());
  for (const char* target : {"Popup.Second", "Rate.Never", "Popup.Close"}) {
    game.Tap(target, 1);
    Open();
  }
  EXPECT_FALSE(Rated());
  // Three taps, two answers: closing the popup writes only an analytics event.
  EXPECT_EQ(Answers(), Json::parse(R"([{"answer":"later"},{"answer":"decline"}])"));
  EXPECT_THAT(Events(), testing::AllOf(HasSubstr("RateMe_LaterButtonClick"), HasSubstr("RateMe_CancelButtonClick"),
                                       HasSubstr("RateMe_CloseButtonClick"), HasSubstr("Rating.0star(s)")));
}

}  // namespace
}  // namespace ludrel
