// The quests popup and the template of its rows.
#include "features/quests/quest_item_view.h"
#include "features/quests/quests_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/rewards/rewards_scene.h"

namespace ludrel {
namespace {

constexpr Vec2 kRowSize{836, 94};
constexpr Vec2 kClaimPlace{346, -3};

// Badges are 57 wide and stand without gaps, so three take 171. Centred on x = 200 they end at
// 285.5, just short of the claim sign, which begins at 288.
QuestBonusView& AddBadge(Node& badges, std::string_view icon) {
  Node& node = Group(badges, "Badge", {}, {57, 76});
  QuestBonusView& badge = node.Add<QuestBonusView>();
  badge.icon = Icon(node, icon, {0, -12}, 48);
  badge.valueText = Label(node, "", Outlined(20), {0, 21}, {57, 28});
  return badge;
}

/// The whole row takes the tap; this only looks like a button.
Node& AddClaimSign(Node& background, std::string_view face) {
  Node& sign = Panel(background, face, kClaimPlace, {116, 60}).node();
  Label(sign, Term("quests.popup.claim"), Outlined(25), {0, -5}, {100, 34});
  return sign;
}

// Two nodes share the work: `node` holds the height that the list lays out, and `view` holds what
// is seen. The view is gone at 0.42 seconds, while the height starts to fall at 0.36 and reaches 0
// at 0.64, so the rows below close in as the picture vanishes.
void AddMotion(Node& node, Node& view, QuestItemView& row) {
  Animator& animator = node.Add<Animator>();
  // The row gives up its height, so that those below slide up instead of jumping.
  const Callback<float> setHeight{node, [&node](float height) { node.Sized(kRowSize.x, height); }};
  // States the full opacity and height from which Hide sets out.
  animator.State("Shown").Set(view, Prop::Alpha, 1).Track(setHeight, {{0, kRowSize.y}});
  animator.State("Hide", 0.666f)
      .Track(view, Prop::Scale, {{0, 1}, {0.12, 1.02}, {0.42, 0, Ease::InBack}})
      .Track(view, Prop::Alpha, {{0, 1}, {0.25, 1}, {0.42, 0}})
      .Track(setHeight, {{0, kRowSize.y}, {0.36, kRowSize.y}, {0.64, 0}});
  animator.Transition("Shown", "Hide", "isHide");
  row.animator = animator;
}

// Builds all the faces of a row on top of each other: the available card, the done card and the
// shade. The row keeps a reference to each, so they can be switched apart. Claim signs and lock
// are children of their own face and so come and go with it.
void BuildRow(Node& node) {
  QuestItemView& row = node.Sized(kRowSize).Add<QuestItemView>();
  Node& view = Group(node, "View", {}, kRowSize);
  row.viewRoot = view;
  // The button is on the view and not on the outer node, so the press scale leaves the height used
  // by the list alone.
  row.btn = view.Add<Button>(Action(row, &QuestItemView::OnClick));
  row.btn->pressedScale = 0.98f;
  row.availableBgImage = Panel(view, "ui/card", {}, kRowSize);
  AddClaimSign(row.availableBgImage->node(), "ui/button-grey").SetAlpha(0.55f);
  row.doneBgImage = Panel(view, "rewards/card-green", {}, kRowSize);
  Breathe(AddClaimSign(row.doneBgImage->node(), "ui/button-orange"), 1.06f, 1);

  row.iconImage = Icon(view, "", {-376, -4}, 64);
  row.doneMarkImage = Icon(view, "rewards/check", {-354, 18}, 34);
  row.questGroupTitle = Label(view, "", Inked(20, kBrown), {-166, -22}, {328, 26}, kLeft);
  row.questTitle = Label(view, "", Inked(25), {-166, 7}, {328, 32}, kLeft);
  row.triggerText = Label(Panel(view, "ui/well", {56, -4}, {112, 42}).node(), "", Outlined(22), {}, {98, 30});

  Node& badges = Row(view, {200, -4}, 0);
  row.bonusesView = {AddBadge(badges, "icons/buck"), AddBadge(badges, "icons/coin"), AddBadge(badges, "icons/share")};
  // Added after the texts and badges so that it covers them. Its lock takes the same corner as the
  // check mark, {-354, 18}.
  row.notAvailableMaskImage = Panel(view, "rewards/shade", {0, -2}, kRowSize - Vec2(2, 6));
  row.notAvailableMaskImage->color = Color::Hex(0x62749f, 0.42f);
  Icon(row.notAvailableMaskImage->node(), "icons/lock", {-354, 18}, 34);

  // A group needs an entry here to have a picture; the three listed are the ones this row knows.
  row.questGroupsSettings = {{EQuestGroup::WorkersHire, Sprite::Load("icons/build")},
                             {EQuestGroup::KeepEco, Sprite::Load("icons/eco")},
                             {EQuestGroup::VisitStock, Sprite::Load("icons/market")}};
  AddMotion(node, view, row);
}

}  // namespace

// Rows are made by BuildRow under the list's content node. Five rows of 94 with four gaps of 2
// take 478 of the 504 in height, so a sixth makes the list scroll.
void BuildQuestsPopup(Node& panels) {
  auto& popup = AddPopup<QuestsPopup>(panels, PopupType::QuestsPopup);
  Node& body = *BuildFrame(popup, "quests.popup.title", {900, 580}).body;
  popup.scrollRect = List(body, {0, 10}, {860, 504}, Layout::kColumn, {0, 2}, {0, 4});
  popup.questItemsRoot = popup.scrollRect->Content();
  popup.questItemPrefab = BuildRow;
}

}  // namespace ludrel
