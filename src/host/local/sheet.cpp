/*
 * Builds a card that covers the game, and takes it down when a button is chosen. Open draws the
 * frame, captures the input and pauses the game; the caller then fills Body and adds the buttons.
 * Their actions are wrapped by Closing, which undoes what Open did, so a sheet needs at least one
 * button to let the game go on.
 */
#include "host/local/sheet.h"

#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

constexpr float kMargin = 28, kHeader = 104, kFooter = 112;
constexpr Vec2 kButtonSize{190, 72};
constexpr Color kNote = Color::Hex(0x62749f);

}  // namespace

Sheet& Sheet::Open(const SheetLook& look) {
  Node& root = Scenes::NewPersistent("Sheet");
  root.Add<Canvas>(order::kSheets);
  Sheet& sheet = root.Add<Sheet>();
  sheet.kind_ = look.kind;
  sheet.BuildFrame(look);
  SetInstance(&sheet);

  // Unscaled, as the game is paused while the card comes in.
  Tween::On(root.SetAlpha(0.2f)).Unscaled().Fade(1, 0.14f);
  Tween::On(sheet.card_->At(0, 60)).Unscaled().MoveLocal({}, 0.26f, Ease::OutBack);
  Input::BeginModal(order::kSheets);
  Application::SetPaused(true);
  return sheet;
}

void Sheet::BuildFrame(const SheetLook& look) {
  const Vec2 size{look.size.x + 2 * kMargin, look.size.y + kHeader + kFooter};
  // Coordinates start at the card's centre and y grows downwards. A body of 700 by 220 gives a
  // card of 756 by 436, with the header line at -175 and the footer line at 156.
  const float left = -look.size.x / 2, right = -left, bar = -size.y / 2 + 43, foot = size.y / 2 - 62;
  Veil(node(), Color::Hex(0x101c3c, 0.86f));
  Node& card = Panel(node(), "services/sheet", {}, size).node();
  card_ = card;

  Icon(card, look.icon, {left + 28, bar}, 56);
  Label(card, Term("Sheet." + kind_ + ".Title"), Outlined(38), {left + 70 + 200, bar}, {400, 54}, kLeft);
  Node& tag = Panel(card, "ui/well", {right - 90, bar}, {180, 42}).node();
  Label(tag, Term("Sheet.StandIn"), Inked(20, kGold), {}, {160, 32});

  // The footer is 8 taller than the header, so the body sits 4 above the centre.
  body_ = Group(card, "Body", {0, (kHeader - kFooter) / 2}, look.size);
  // Leaves room for two buttons and their gaps: 284 of a width of 700.
  const float noteWidth = look.size.x - 2 * kButtonSize.x - 36;
  Label(card, Term("Sheet." + kind_ + ".Note"), Inked(21, kNote), {left + 4 + noteWidth / 2, foot}, {noteWidth, 64},
        kLeft);
  buttons_ = Row(card, {right, foot}, 14, kRight);
}

Node& Sheet::AddConfirm(std::string_view text, std::function<void()> chosen, std::string_view icon) {
  return TextButton(*buttons_, "Sheet.Confirm", "green", text, {}, kButtonSize, Closing(std::move(chosen)), icon).node;
}

Node& Sheet::AddCancel(std::string_view text, std::function<void()> chosen) {
  return TextButton(*buttons_, "Sheet.Cancel", "blue", text, {}, kButtonSize, Closing(std::move(chosen))).node;
}

void Sheet::Update() {
  // A sheet that is fading out is no longer the instance and ignores the back button.
  if (!Input::ModalBackPressed() || Instance() != this) return;
  // Back means cancel where there is such a button, and otherwise confirms.
  for (const char* name : {"Sheet.Cancel", "Sheet.Confirm"}) {
    const Node* button = buttons_->Find(name);
    if (button && button->ActiveSelf()) return button->Get<Button>()->onClick();
  }
}

// Input and pause are released before `chosen` runs, so it may open another sheet. The fading card
// takes no touches, which keeps a second tap from choosing again.
Action Sheet::Closing(std::function<void()> chosen) {
  return {this, [this, chosen = std::move(chosen)] {
            SetInstance(nullptr);
            Tween::Kill(node().SetTouchable(false));
            Tween::On(node()).Unscaled().Fade(0, 0.14f, Ease::InQuad).Call({this, [this] { Destroy(node()); }});
            Input::EndModal();
            Application::SetPaused(false);
            chosen();
          }};
}

}  // namespace ludrel
