/*
 * Builds one shop card and hands its parts to a BuyItemController, which AddSlot returns. AddSlot
 * makes the card and its tap action, then has AddWindow and AddPriceTag store pictures, labels and
 * locker objects in the controller. The item's picture and texts start empty.
 */
#include "scenes/shop/shop_slot.h"

#include "features/shop/buy_item_controller.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

/// Holds a slot's picture. The slot turns and enlarges a plant's card; the mount turns it back, so that the plant
/// stands upright and fills the window.
class PictureMount : public Component {
  void Advance() override {
    // Child 0 must be the slot's icon, so AddWindow puts nothing in the mount before it. A turn
    // other than 0 marks a card, and the mount then turns by 45 and shrinks to 0.88.
    const bool card = node().Child(0).Rotation() != 0;
    node().SetRotation(card ? 45 : 0).SetScale(card ? 0.88f : 1);
  }
};

void AddWindow(BuyItemController& slot, const SlotLook& look) {
  const Vec2 size{look.width - 22, 172};
  Node& window = Group(slot.node(), "Window", {0, -99}, size);
  slot.IconBackground = Panel(window, "ui/showcase-" + std::string(look.tint), {}, size);
  slot.IconBackground->preserveAspect = false;

  Node& mount = Group(window, "Mount");
  mount.Add<PictureMount>();
  slot.Icon = Icon(mount, "", {}, 0);
  // At the default width of 206 the window is 184 wide and the picture 178; in wider slots the
  // picture stops at 180.
  slot.Icon->node().Sized(std::min(size.x - 6, 180.f), 144);
  slot.LabelLine = Icon(window, "", size / 2 - Vec2(32, 32), 60);
  slot.IconDescription = Label(window, "", Outlined(28), {0, 66}, {size.x - 8, 36});

  Image& haze = Panel(window, "ui/veil", {}, size - Vec2(4, 4));
  haze.color.a = 0.35f;
  Icon(haze.node(), "icons/lock", Vec2(24, 24) - size / 2, 38);
  slot.LockerObjects.push_back(haze.node());
}

void AddPriceTag(BuyItemController& slot, const SlotLook& look) {
  const Vec2 at{0, 147}, size{look.width - 26, 68};
  Panel(slot.node(), "ui/button-green", at, size);
  // The grey plate lies over the green one and joins the locker objects. The price row is added
  // later, so it stays readable on both.
  slot.LockerObjects.push_back(Panel(slot.node(), "ui/button-grey", at, size).node());

  Node& row = Row(slot.node(), at - Vec2(0, 5), 6);
  slot.CoinIcon = Icon(row, "icons/coin", {}, 40);
  slot.SharesIcon = Icon(row, "icons/share", {}, 42);
  slot.BucksIcon = Icon(row, "icons/buck", {}, 46);
  for (Ref<Text>* price : {&slot.ShortPrice, &slot.FullPrice}) {
    *price = Label(row, "", Outlined(30), {}, {100, 40});
    (*price)->FitWidth(size.x - 62);
  }
}

}  // namespace

BuyItemController& AddSlot(Node& shelf, const SlotLook& look, std::vector<GameCurrency> currencies, int number) {
  Image& card = Panel(shelf, "ui/card", {}, {look.width, kSlotHeight});
  auto& slot = card.node().SetName("Slot").SetActive(false).Add<BuyItemController>();
  slot.ProcessedCurrencies = std::move(currencies);
  slot.Number = number;
  slot.Background = card;
  slot.node().Add<Button>(Action(slot, &BuyItemController::Buy)).pressedScale = 0.97f;

  AddWindow(slot, look);
  slot.Description = Label(slot.node(), "", Inked(25), {0, 55}, {look.width - 18, 108}, kTop);
  AddPriceTag(slot, look);
  return slot;
}

}  // namespace ludrel
