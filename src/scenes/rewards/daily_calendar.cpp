// The reward calendar: a row for each week, of six days and a golden seventh.
#include "features/shop/daily_reward_item.h"
#include "features/shop/daily_rewards_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/rewards/rewards_scene.h"

namespace ludrel {
namespace {

// Shared by plain and golden cells. With the same gap in both grids, it keeps each golden cell
// level with its week.
constexpr float kCellHeight = 122;

// Slightly smaller than the cell, so that the card's border stays visible around the tint.
Image& AddWash(Node& cell, Vec2 size, Color color) {
  Image& wash = Panel(cell, "rewards/shade", {0, -2}, size - Vec2(4, 9));
  wash.color = color;
  return wash;
}

// Reads the item's picture and timer, so BuildCell calls it last, after setting both. The animator
// sits on the cell and drives its parts.
void AddMotion(DailyRewardItem& item, Node& cell, Node& highlight) {
  Node& picture = item.bonusImage->node();
  Node& sign = Panel(cell, "ui/button-orange", {0, -46}, {100, 38}).node().SetActive(false);
  sign.Get<Image>()->sliceScale = 0.55f;
  Label(sign, Term("quests.popup.claim"), Outlined(20), {0, -3}, {88, 26});
  Animator& animator = cell.Add<Animator>();
  // Sets back each property that "Active" changes. Without this a cell could stay enlarged or
  // tilted, or keep its sign, when the loop is left midway.
  animator.State("Idle")
      .Set(cell, Prop::Scale, 1)
      .Set(picture, Prop::Rotation, 0)
      .Set(highlight, Prop::Active, 0)
      .Set(sign, Prop::Active, 0)
      .Set(*item.timerObject, Prop::Alpha, 1);
  // The sign and the timer occupy the same strip at the top, so one hides the other. The timer is
  // hidden by its alpha, which leaves its active flag to other code. The picture shakes in the
  // first 0.55 s and then rests while the cell finishes its pulse.
  animator.State("Active", 1)
      .Set(highlight, Prop::Active, 1)
      .Set(sign, Prop::Active, 1)
      .Set(*item.timerObject, Prop::Alpha, 0)
      .Track(cell, Prop::Scale, {{0, 1}, {0.5, 1.07}, {1, 1}})
      .Track(picture, Prop::Rotation, {{0, 0}, {0.12, 12}, {0.28, -12}, {0.42, 7}, {0.55, 0}})
      .Loop();
  animator.Transition("", "Idle", "Idle");
  animator.Transition("", "Active", "Active");
  item.thisAnimator = animator;
}

// Fills an empty node as one day; `gold` widens it from 108 to 160 and changes the card's picture.
// The parts that vary from day to day are left blank and stored in the item.
void BuildCell(Node& cell, bool gold) {
  const Vec2 size{gold ? 160 : 108, kCellHeight};
  DailyRewardItem& item = cell.Sized(size).Add<DailyRewardItem>();
  item.button = cell.Add<Button>();
  Panel(cell, gold ? "rewards/card-gold" : "ui/card", {}, size);
  Node& highlight = Panel(cell, "rewards/card-green", {}, size).node().SetActive(false);
  Rays(Group(highlight, "Sunlight", {0, -4}, size - Vec2(10, 18)).Clip(), {}, 190);
  item.waitingBackground = AddWash(cell, size, Color::Hex(0x3d97ea, 0.45f));
  // Vertical filling lets the blue wash cover just a part of the cell's height.
  item.waitingBackground->fillMethod = FillMethod::Vertical;

  item.dayLabel = Label(cell, "", Inked(18, kBrown), {0, -45}, {size.x - 16, 22});
  item.bonusImage = Icon(cell, "", {0, -5}, 58);
  if (gold) item.bonusImage->node().Sized(112, 68).At(0, -3);
  item.bonusValue = Label(cell, "", Outlined(25), {0, 33}, {size.x - 12, 32});
  Image& tag = Panel(cell, "ui/button-green", {size.x / 2 - 29, 6}, {50, 27});
  tag.sliceScale = 0.4f;
  item.fiftyPercents = tag.node().SetActive(false);
  Label(tag.node(), Term("DailyRewards.MaxEco"), Inked(16), {0, -2}, {46, 20});
  item.timerObject = Panel(cell, "ui/well", {0, -45}, {100, 30}).node();
  item.timerLabel = Label(*item.timerObject, "", Outlined(18), {}, {88, 24});

  item.checkedBackground = AddWash(cell, size, Color::Hex(0xb9c6de, 0.6f)).node();
  item.checkedMark = Icon(cell, "rewards/check", {0, 22}, 50).node();
  // The mark shrinks from 1.8 times its size onto the cell, like a stamp; the OutBack easing
  // overshoots a little before it settles.
  item.checkedMark->Add<Animator>()
      .State("Stamp", 0.3f)
      .Track(*item.checkedMark, Prop::Scale, {{0, 1.8}, {0.3, 1, Ease::OutBack}});
  AddMotion(item, cell, highlight);
}

Node& AddGrid(Node& body, float x, int columns) {
  Node& grid = Group(body, "Days", {x, 11});
  grid.Add<Layout>(columns, Vec2(6, 4));
  return grid;
}

}  // namespace

void BuildDailyRewardsPopup(Node& panels) {
  FarmPopup& popup = AddPopup(panels, PopupType::DailyRewardsManager);
  const PopupFrame frame = BuildFrame(popup, "", {900, 580});
  DailyRewardsManager& calendar = popup.node().Add<DailyRewardsManager>();
  // The calendar is itself a RewardSprites, so this fills just that part of it with the common
  // pictures. The golden ones are kept in a set of their own.
  static_cast<RewardSprites&>(calendar) = RewardPictures();
  calendar.goldSprites = {.bucksSprite = Sprite::Load("rewards/gold-bucks"),
                          .drawingsSprite = Sprite::Load("rewards/gold-drawings"),
                          .sharesSprite = Sprite::Load("rewards/gold-shares"),
                          .ecoSprite = Sprite::Load("rewards/gold-eco")};
  calendar.dailyRewardsTitle = frame.title;
  // Six days of 108 with gaps of 6 take 678 px, from -423 to 255 when centred on -84. The golden
  // column spans 263 to 423, so the two grids together are centred on the paper, with 27 px left
  // at either side.
  calendar.dayRewardsRoot = AddGrid(*frame.body, -84, 6);
  calendar.weekRewardsRoot = AddGrid(*frame.body, 343, Layout::kColumn);
  // These are called with an empty node for each cell to be made, so the number of days is not
  // fixed here.
  calendar.regularItemPrefab = [](Node& cell) { BuildCell(cell, false); };
  calendar.goldItemPrefab = [](Node& cell) { BuildCell(cell, true); };
}

}  // namespace ludrel
