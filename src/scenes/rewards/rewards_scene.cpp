/*
 * Assembles the reward side of the game through three entry points. BuildRewards puts the
 * managers, the aircraft and the fly-to targets into the main scene; it reads the HUD's counters
 * and buttons, so those must be built first. BuildRewardPopups fills the node of panels, and
 * RegisterRewardTemplates hands over builders that run when a template is asked for.
 * RewardPictures serves popups that need the common set of sprites.
 */
#include "scenes/rewards/rewards_scene.h"

#include "features/aircraft/plane_bonus_sprite_controller.h"
#include "features/drawings/drawing_manager.h"
#include "features/quests/quests_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/main_scene.h"
#include "scenes/rewards/cards.h"
#include "services/social/gift_manager.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// The levels from unlocked to platinum have a colour and a back sprite; the locked one has a
// colour alone.
void AddDrawingManager(Node& node) {
  DrawingManager& levels = node.Add<DrawingManager>();
  levels.LockedColor = Color::Hex(0x414d78);
  levels.UnlockedColor = Color::Hex(0x8fd2ff);
  levels.BronzeColor = Color::Hex(0xe0a060);
  levels.SilverColor = Color::Hex(0xeaf0f7);
  levels.GoldColor = Color::Hex(0xffd24a);
  levels.PlatinumColor = Color::Hex(0x6fe6d2);
  levels.UnockedBackSpriteName = "back-unlocked";
  levels.BronzeBackSpriteName = "back-bronze";
  levels.SilverBackSpriteName = "back-silver";
  levels.GoldBackSpriteName = "back-gold";
  levels.PlatinumBackSpriteName = "back-platinum";
}

/// A target is never seen, but lends its picture to the gifts that fly to it.
Node& Target(Node& place, std::string_view picture) {
  // The image is switched off but its node stays active, so the place can still be found and the
  // sprite still read.
  Image& image = Icon(place, picture, {}, 56);
  image.SetEnabled(false);
  return image.node().SetName("RewardTarget").Anchor(kCenter);
}

// Targets that share a place still get a node each, because a target carries one picture: the coin
// counter holds both a coin and a clock. A clock therefore flies to the coins, and a new card
// flies to the box button.
void AddRewardTargets(MainScene& scene) {
  const ProfitUI& counters = *scene.ui->Accounting;
  Node& coins = counters.CoinImage->node();
  Node& shares = counters.SharesCounter->node();
  Node& boxes = *scene.boxButton.root;

  GiftManager& gifts = scene.root->AddChild("GiftManager").Add<GiftManager>();
  gifts.addCoinsObj = Target(coins, "icons/coin");
  gifts.skipTimeObj = Target(coins, "icons/clock");
  gifts.addBucksObj = Target(counters.BucksImage->node(), "icons/buck");
  gifts.addSharesObj = Target(shares, "icons/share");
  gifts.multiplySharesObj = Target(shares, "icons/share");
  gifts.addDrawingsObj = Target(boxes, "icons/box");
  gifts.newCardObj = Target(boxes, "icons/drawings");
  gifts.addUnitsObj = Target(scene.ui->BuildButton->node(), "icons/build");
  gifts.addEcoObj = Target(scene.ui->EcoButton->node(), "icons/eco");
  // The badge hangs beside the Facebook button, on its parent, so the button must already be in
  // the tree. It starts hidden.
  gifts.FBFriendButtonAllert = Badge(*scene.ui->FacebookButton->node().Parent(), {28, -28}).node.SetActive(false);
}

// Its own canvas fixes the drawing order wherever the icon is placed in the tree. The pop scales
// the image alone, from 1 to 1.4 and down to 0.8, while the rays behind keep their size.
void BuildRewardIcon(Node& node) {
  node.Add<Canvas>(order::kEffects);
  Rays(node, {}, 150, kGold);
  Image& image = Icon(node, "", {}, 72);
  image.node()
      .Add<Animator>()
      .State("Pop", 0.6f)
      .Track(image.node(), Prop::Scale, {{0, 1}, {0.15, 1.4, Ease::OutQuad}, {0.6, 0.8}});
  node.Add<PlaneBonusSpriteController>().image = image;
}

}  // namespace

RewardSprites RewardPictures() {
  return {.bucksSprite = Sprite::Load("icons/buck"),
          .drawingsSprite = Sprite::Load("icons/box"),
          .coinsSprite = Sprite::Load("icons/coin"),
          .timeSprite = Sprite::Load("icons/clock"),
          .sharesSprite = Sprite::Load("icons/share"),
          .ecoSprite = Sprite::Load("icons/eco")};
}

// AddChild appends to the root, so the game manager must be there before this is called for the
// order below to hold.
void BuildRewards(MainScene& scene) {
  AddDrawingManager(scene.root->AddChild("DrawingManager"));
  // After the game manager in the tree: a saved hold is dropped if it is tested before the plots are restored.
  scene.root->AddChild("QuestsManager").Add<QuestsManager>();
  AddRewardTargets(scene);
  BuildAircraft(*scene.sky);
}

void BuildRewardPopups(Node& panels) {
  BuildDrawingsScreen(panels);
  BuildPieceReveal(panels);
  BuildQuestsPopup(panels);
  BuildDailyRewardsPopup(panels);
  BuildPlaneBonusPopup(panels);
}

// Both quality prefixes lead to the same builder, so a card can be asked for under either name.
void RegisterRewardTemplates() {
  Templates::Register(PlaneBonusSpriteController::kTemplate, BuildRewardIcon);
  Templates::Register("Prefabs/SD/PuzzleCard", BuildPuzzleCard);
  Templates::Register("Prefabs/HD/PuzzleCard", BuildPuzzleCard);
}

}  // namespace ludrel
