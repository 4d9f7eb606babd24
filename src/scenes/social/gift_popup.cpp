// The gift popup with its two tabs, and the templates of its rows.
#include "scenes/farm/trim.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/social/portrait.h"
#include "scenes/social/social_scene.h"
#include "services/social/gift_item.h"
#include "services/social/gift_manager.h"
#include "shell/sfx.h"

namespace ludrel {
namespace {

constexpr Vec2 kRowSize{414, 86};
constexpr Vec2 kListPlace{0, 8}, kListSize{848, 352};
constexpr Vec2 kMainPlace{140, 228}, kMainSize{330, 68};

// Makes what both kinds of row share. The button sits on the row's own node, so a tap anywhere on
// the row reaches GiftItem::OnClick.
GiftItem& AddRow(Node& node, GiftItemType type, std::string_view face) {
  GiftItem& row = node.Sized(kRowSize).Add<GiftItem>();
  row.Type = type;
  row.GiftItemAnimator = node.Add<Animator>();
  row.SendButton = node.Add<Button>(Action(row, &GiftItem::OnClick));
  row.SendButton->pressedScale = 0.97f;
  Panel(node, face, {}, kRowSize);
  row.ProfilePic = AddPortrait(node, {-164, -3}, 66);
  row.Name = Label(node, Term("Gifts.Someone"), Inked(27), {-36, -3}, {168, 36}, kLeft);
  return row;
}

// The wrapped box and its reward lie on the same spot, and the animator swaps one for the other.
// The name moves up to y -17 to make space for the hint at 14.
void BuildInboxRow(Node& node) {
  constexpr Vec2 kGift{158, -4};
  GiftItem& row = AddRow(node, GiftItemType::Receive, "rewards/card-gold");
  row.Name->node().At(-36, -17);
  row.giftOpenText = Label(node, Term("Gifts.TapToOpen"), Inked(20, kBrown), {-36, 14}, {168, 26}, kLeft);
  Node& box = Group(node, "Box", kGift);
  Sway(Icon(box, "hud/gift", {}, 70).node(), 5, 1.4f);
  Node& reward = Group(node, "Reward", kGift);
  row.GiftItemImage = Icon(reward, "", {}, 76);
  row.GiftItemValueText = Label(reward, "", Outlined(36, kLime), {-102, 0}, {120, 48}, kRight);
  ParticleSystem& stars = StarBurst(node, kGift, 80);

  Animator& animator = *row.GiftItemAnimator;
  animator.State("Wrapped").Set(reward, Prop::Scale, 0);
  // The box shakes, swells to 1.25 and is gone at 0.32 s. The reward starts to grow at 0.26 s and
  // the stars burst at 0.28 s, so the swap has no empty moment. The sprite event at 0.98 s comes
  // just before the clip of 1 s gives way to "Opened".
  animator.State("Opening", 1)
      .Track(box, Prop::Rotation, {{0, 0}, {0.05, 14}, {0.12, -14}, {0.19, 14}, {0.26, 0}})
      .Track(box, Prop::Scale, {{0, 1}, {0.24, 1.25}, {0.32, 0, Ease::InQuad}})
      .Track(reward, Prop::Scale, {{0, 0}, {0.26, 0}, {0.48, 1, Ease::OutBack}})
      .Event(0.28f, {stars, [&stars] { stars.Play(); }})
      .Event(0.98f, {row, &GiftItem::GiftSpriteChangerEvent})
      .Then("Opened");
  // Hides only the reward's picture; the value text beside it keeps its alpha.
  animator.State("Opened", 0.1f).Set(row.GiftItemImage->node(), Prop::Alpha, 0);
  animator.Transition("Wrapped", "Opening", "isReceive");
}

/// The gift hops up, and speeds off to the right.
void AddSendingStates(Animator& animator, Node& gift, std::string state, float restingAlpha) {
  // X and Y count from the gift's own place, so 0 brings it back after a flight that ends 150 to
  // the right and 30 up. `restingAlpha` is 0 for a copy that shows only in flight, and 1 for an
  // icon that belongs to a button.
  animator.State("Rest").Set(gift, Prop::X, 0).Set(gift, Prop::Y, 0).Set(gift, Prop::Alpha, restingAlpha);
  animator.State(std::move(state), 0.7f)
      .Track(gift, Prop::X, {{0, 0}, {0.25, -10}, {0.6, 150, Ease::InQuad}})
      .Track(gift, Prop::Y, {{0, 0}, {0.25, -12}, {0.6, -30}})
      .Track(gift, Prop::Alpha, {{0, 1}, {0.45, 1}, {0.6, 0}})
      .Event(0.2f, SFX::SendGift)
      .Then("Rest");
}

void BuildSendRow(Node& node) {
  constexpr Vec2 kSign{124, -2}, kSignSize{142, 60};
  GiftItem& row = AddRow(node, GiftItemType::Send, "ui/card");
  // The whole row takes the tap; this only looks like a button.
  Node& sign = Panel(node, "ui/button-green", kSign, kSignSize).node();
  Icon(sign, "hud/gift", {-40, -5}, 38);
  Label(sign, Term("Gifts.Send"), Outlined(25), {22, -5}, {76, 34});
  row.SendButtonInactive = Panel(node, "ui/button-grey", kSign, kSignSize).node().SetActive(false);
  Icon(*row.SendButtonInactive, "icons/clock", {-47, -5}, 28);
  row.cooldownSendGiftText = Label(*row.SendButtonInactive, "", Inked(21), {16, -5}, {92, 30});
  // This copy rests unseen at {84, -6}, almost on the sign's own icon at {84, -7}, so the gift
  // seems to leave the sign. Being added last, it also flies over the grey plate.
  AddSendingStates(*row.GiftItemAnimator, Icon(node, "hud/gift", kSign - Vec2(40, 4), 56).node(), "GiftItemSend", 0);
}

// Returns the animator, whose node is the page, and hands out the list's content through `rows`.
// Callers reach the page by `node()` to add buttons and notices.
Animator& AddPage(Node& body, const std::string& showState, Ref<Node>& rows) {
  Node& page = Group(body, "Page");
  ScrollView& list = List(page, kListPlace, kListSize, 2, {10, 2}, {4, 1});
  rows = list.Content();
  Animator& animator = page.Add<Animator>();
  animator.State(showState, 0.25f).Track(list.node(), Prop::Y, {{0, 14}, {0.25, 0, Ease::OutQuad}});
  return animator;
}

// `name` is both the node's name and its text term. The Trim action shows orange while the page is
// active, else the sprite that the button was built with. It holds a reference to `page`, so the
// page must outlive it.
Button& AddTab(Node& body, const std::string& name, std::string_view icon, float x, Node& page, Action onClick) {
  const ButtonParts tab = TextButton(body, name, "blue", Term(name), {x, -206}, {250, 62}, std::move(onClick), icon);
  const Sprite resting = tab.face.sprite, chosen = Sprite::Load("ui/button-orange");
  tab.node.Add<Trim>(Action(page, [=, &page] { tab.face.sprite = page.ActiveSelf() ? chosen : resting; }));
  return tab.button;
}

// `terms` is a prefix: "Gifts.Empty" gives "Gifts.Empty.Title" and "Gifts.Empty.Text". The notice
// starts hidden.
Node& AddEmptyNotice(Node& page, std::string_view picture, const std::string& terms) {
  Node& notice = Group(page, "Notice", kListPlace).SetActive(false);
  Breathe(Art(notice, picture, {0, -52}, 1.2f).node(), 1.03f, 3);
  Label(notice, Term(terms + ".Title"), Inked(36), {0, 82}, {700, 46});
  Label(notice, Term(terms + ".Text"), Inked(25, kBrown), {0, 124}, {760, 34});
  return notice;
}

void BuildInbox(Node& body, GiftManager& gifts) {
  gifts.ReceivePanel = AddPage(body, "GiftInbox_Show", gifts.ReceiveScroller);
  Node& page = gifts.ReceivePanel->node();
  // This button and the next share one place and size, so they are meant to show one at a time.
  gifts.AllGiftReceiveButton = TextButton(page, "Popup.Main", "green", Term("Gifts.OpenAll"), kMainPlace, kMainSize,
                                          {gifts, &GiftManager::ReceiveAllItems}, "hud/gift")
                                   .button;
  gifts.NoGiftsButton = TextButton(page, "Gifts.SendSome", "green", Term("Gifts.SendSome"), kMainPlace, kMainSize,
                                   {gifts, &GiftManager::ShowSend}, "icons/heart")
                            .node;
  Node& notice = AddEmptyNotice(page, "social/no-gifts", "Gifts.Empty");
  gifts.NoGiftsIndicator = notice;
  // The clip moves only alpha and scale; the notice must also be made active to be seen.
  gifts.ReceivePanel->State("GiftInbox_ShowNoGifts", 0.3f)
      .Track(notice, Prop::Alpha, {{0, 0}, {0.15, 1}})
      .Track(notice, Prop::Scale, {{0, 0.7}, {0.3, 1, Ease::OutBack}});
}

void BuildSendList(Node& body, GiftManager& gifts) {
  gifts.SendPanel = AddPage(body, "GiftSend_Show", gifts.SendScroller);
  Node& page = gifts.SendPanel->node();
  const ButtonParts all = TextButton(page, "Popup.Main", "green", Term("Gifts.SendAll"), kMainPlace, kMainSize,
                                     {gifts, &GiftManager::SendAllItems}, "hud/gift");
  gifts.AllGiftItemSendButton = all.button;
  gifts.AllGiftsIcon = all.icon.node();
  AddSendingStates(all.node.Add<Animator>(), all.icon.node(), "GiftItemSendAll", 1);
  const Sprite on = all.face.sprite, off = Sprite::Load("ui/button-grey");
  // The face follows `interactable`, so code that locks the button needs to set only that flag.
  all.node.Add<Trim>(Action(page, [=] { all.face.sprite = all.button.interactable ? on : off; }));

  gifts.NoFriendsButton = AddEmptyNotice(page, "popups/friends", "Gifts.NoFriends").SetName("Gifts.NoFriends");
  gifts.NoFriendsButton->Sized(520, 300).Add<Button>(Action(gifts, &GiftManager::InviteFriends));
}

}  // namespace

void BuildGiftPopup(Node& panels) {
  GiftManager& gifts = *GiftManager::Instance();
  Node& body = *BuildFrame(AddPopup(panels, PopupType::GiftPopup), "Gifts.Title", {900, 580}).body;
  // The pages come before the tabs, since each tab needs the page whose state it shows.
  BuildInbox(body, gifts);
  BuildSendList(body, gifts);
  // With a width of 250, centres at -131 and 131 leave a gap of 12 between the tabs.
  gifts.InboxButton =
      AddTab(body, "Gifts.Inbox", "hud/gift", -131, gifts.ReceivePanel->node(), {gifts, &GiftManager::ShowInbox});
  gifts.SendButton =
      AddTab(body, "Gifts.Send", "icons/heart", 131, gifts.SendPanel->node(), {gifts, &GiftManager::ShowSend});
  TextButton(body, "Popup.Second", "blue", Term("Gifts.Invite"), {-176, kMainPlace.y}, {258, kMainSize.y},
             {gifts, &GiftManager::InviteFriends}, "icons/friends");
}

void RegisterGiftTemplates() {
  // Both folders get the same builders. The names are lookup keys, so their spelling must not
  // change on one side alone.
  for (const std::string folder : {"Prefabs/SD/", "Prefabs/HD/"}) {
    Templates::Register(folder + "GiftRecieveItem", BuildInboxRow);
    Templates::Register(folder + "GiftSendItem", BuildSendRow);
  }
}

}  // namespace ludrel
