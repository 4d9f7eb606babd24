/*
 * Builds the popups that inform, ask or greet. Plain notices come from a table and need no wiring
 * after their dialog is built. The welcome adds an animated valley and sound cues, and the bucks
 * offer rearranges the standard views. The info and message popups pass their views to a separate
 * component that supplies the content later.
 */
#include "scenes/kit/kit.h"
#include "scenes/popups/panels.h"
#include "scenes/popups/popup_layouts.h"
#include "shell/popups/common_message_icon_popup.h"
#include "shell/popups/info_manager.h"

namespace ludrel {
namespace {

/// A popup with nothing to fill in. Its terms are "Popup.<subject>.Title", ".Speech" and ".Text".
struct Notice {
  PopupType type;
  // The picture is a bare name, and BuildNotice puts "popups/" before it; a full path here would
  // get the folder twice.
  std::string subject, picture, tint;
  Mood mood;
  // An entry that leaves out the second button gets an empty PopupButton, which is passed to the
  // dialog as it is.
  PopupButton main, second = {};
};

std::vector<Notice> Notices() {
  using enum PopupType;
  using enum Mood;
  const PopupButton ok{"Popup.OK"};
  const PopupButton logIn{.caption = "Popup.Login.Button", .icon = "icons/friends", .face = "blue"};
  const auto button = [](const char* caption, const char* face) {
    return PopupButton{.caption = caption, .face = face};
  };
  // Entries are positional: type, subject, picture, tint, mood, main button, second button.
  // Subject, picture and tint are all strings, so swapping two of them compiles and shows up only
  // as wrong terms or art. The subject need not match the type: RateFacebook uses the
  // "Popup.Community" terms.
  return {
      {Exit, "Exit", "good-night", "violet", Cheerful, button("Popup.Exit.Button", "red")},
      {ResetProgress,
       "Reset",
       "dynamite",
       "slate",
       Worried,
       button("Popup.Reset.Button", "red"),
       {"Popup.Reset.Cancel"}},
      {Credits, "Credits", "bulb", "blue", Cheerful, ok, button("Popup.Credits.Privacy", "cream")},
      {RateInitial, "Rate", "stars", "violet", Cheerful, {"Popup.Rate.Button"}, button("Popup.Rate.Decline", "cream")},
      {RateFacebook, "Community", "chat", "gold", Worried, button("Popup.Community.Button", "blue")},
      {FacebookConnect, "Friends", "friends", "blue", Cheerful, logIn},
      {MoleFacebookConnect, "Mole", "mole", "green", Cheerful, logIn},
      {NotConnected, "NotConnected", "offline", "slate", Worried, ok},
      {NoAds, "NoAds", "video-none", "slate", Worried, ok},
      {SkippedAds, "SkippedAds", "video-skipped", "slate", Worried, ok},
      {FailedAds, "FailedAds", "video-failed", "slate", Worried, ok},
  };
}

// Exit, for example, has the subject "Exit" and the picture "good-night", which become
// "Popup.Exit.Title", "Popup.Exit.Speech", "Popup.Exit.Text" and "popups/good-night".
void BuildNotice(Node& panels, const Notice& notice) {
  const std::string terms = "Popup." + notice.subject;
  BuildDialog(AddPopup(panels, notice.type), {.title = terms + ".Title",
                                              .speech = terms + ".Speech",
                                              .mood = notice.mood,
                                              .picture = "popups/" + notice.picture,
                                              .tint = notice.tint,
                                              .text = terms + ".Text",
                                              .main = notice.main,
                                              .second = notice.second});
}

/// A piece of the welcome's valley, when it rises from the island, and what is heard then.
struct Rising {
  std::string_view sprite;
  Vec2 foot;
  // The time counts in seconds from the start of the Rise state, not from the opening of the
  // popup. It is independent of the position in the array, which sets the painting order.
  float scale, at;
  // Null means the piece rises without a cue, as the pylon and the sheep do.
  void (FarmPopup::*cue)() = nullptr;
};

/// The foreman greets the new player, and the valley grows on the island while he speaks: a field, a tree, a house,
/// his daughter and the power line. The pieces rise each time the popup opens, once the clouds of the start have
/// parted.
void BuildFirstTime(Node& panels) {
  // A piece needs kRise seconds to grow, so its time must not exceed 1.7 - 0.22 = 1.48 if it is to
  // finish within the clip. The latest, the pylon, starts at 1.3 and is done at 1.52.
  constexpr float kRise = 0.22f, kCloudsParted = 2.6f, kLength = 1.7f, kButtonCall = 1.45f;
  // In the order of painting, from the back.
  constexpr Rising kPieces[] = {{"world/pine", {-66, 32}, 1.05f, 0.6f, &FarmPopup::GrawTree},
                                {"world/pylon", {62, 34}, 1.4f, 1.3f},
                                {"world/cottage", {-8, 30}, 1.35f, 0.85f, &FarmPopup::BuildHouse},
                                {"world/sheep", {40, 54}, 1.1f, 0.35f},
                                {"world/bush", {-48, 54}, 1, 0.35f, &FarmPopup::FieldShow},
                                {"popups/girl", {14, 62}, 0.85f, 1.1f, &FarmPopup::DaugterSound}};
  FarmPopup& popup = AddPopup(panels, PopupType::FirstTime);
  const DialogViews views = BuildDialog(popup, {.title = "Popup.FirstTime.Title",
                                                .speech = "Popup.FirstTime.Speech",
                                                .picture = "popups/island",
                                                .tint = "blue",
                                                .text = "Popup.FirstTime.Text",
                                                .main = {"Popup.FirstTime.Button"}});
  Node& island = views.picture->node();
  Animator& valley = Group(island, "Valley").Add<Animator>();
  // Bare runs for 2.6 s and then hands over to Rise, so the pine, due at 0.6, starts to grow about
  // 3.2 s after Bare begins.
  Clip& bare = valley.State("Bare", kCloudsParted).Then("Rise");
  Clip& rise = valley.State("Rise", kLength);
  rise.Event(0.1f, {popup, &FarmPopup::FarmerSound});
  for (const Rising& piece : kPieces) {
    // The holder is named after the part behind the slash: "world/pine" gives "pine". A name
    // without a slash would be kept whole, because npos + 1 wraps to 0.
    Node& holder = Group(island, std::string(piece.sprite.substr(piece.sprite.find('/') + 1)), piece.foot);
    // The piece's own scale goes on the art inside the holder. The holder can then run from 0 to 1
    // for every piece without losing that size.
    Art(holder, piece.sprite, {}, piece.scale);
    // Keeps the piece at scale 0 while Bare plays, so the island is empty until Rise starts.
    bare.Set(holder, Prop::Scale, 0);
    // The second key holds the scale at 0 until the piece is due; without it the growth would
    // stretch from the start of the clip. The bush stays at 0 until 0.35 s and reaches 1 at 0.57
    // s.
    rise.Track(holder, Prop::Scale, {{0, 0}, {piece.at, 0}, {piece.at + kRise, 1, Ease::OutBack}});
    if (piece.cue) rise.Event(piece.at, {popup, piece.cue});
  }
  Node& button = views.main.button->node();
  // The button rests at 1 until 1.45 s, swells to 1.08 at 1.57 s and is back at 1 when the clip
  // ends at 1.7 s. The sound is timed to the start of the swell.
  rise.Track(button, Prop::Scale, {{0, 1}, {kButtonCall, 1}, {kButtonCall + 0.12, 1.08}, {kLength, 1}})
      .Event(kButtonCall, {popup, &FarmPopup::ButtonSound});
}

void BuildBucksOffer(Node& panels) {
  FarmPopup& popup = AddPopup(panels, PopupType::GetBucks);
  const DialogViews views =
      BuildDialog(popup, {.title = "Popup.GetBucks.Title",
                          .speech = "Popup.GetBucks.Speech",
                          .picture = "popups/bucks",
                          .tint = "green",
                          .main = {.caption = "Popup.GetBucks.Shop", .icon = "icons/shop", .face = "blue"},
                          .second = {"Popup.GetBucks.Buy", "Popup.GetBucks.Buy"}});
  // Moves the parent of the amount, so whatever shares that parent moves along. The amount sits 34
  // above the middle and the note 34 below or the reverse, depending on the axis, so the two
  // offsets should change together.
  views.amount->node().Parent()->At(102, -34);
  popup.NumberValue = views.amount;
  views.note->node().At(102, 34).Sized(228, 64);
  popup.BonusValue = views.note;
  // The second button's caption is handed to the popup, which can replace the term given above.
  popup.CounterValue = views.second.caption;
}

void BuildInfo(Node& panels) {
  const DialogViews views = BuildDialog(AddPopup(panels, PopupType::Info),
                                        {.speech = "Popup.Info.Speech", .tint = "blue", .main = {"Popup.OK"}});
  // The component sits on the shared panels node, not on the popup, unlike the message component
  // below. It gets the title, text and picture views because the dialog describes none of them.
  InfoManager& info = panels.Add<InfoManager>();
  info.HeaderText = views.title;
  info.DescriptionText = views.text;
  info.ButtonText = views.main.caption;
  info.IconImage = views.picture;
  // The sprites are loaded while the scene is built, so choosing one later needs no load.
  info.EcoSprite = Sprite::Load("popups/eco-gauge");
  info.HarvestSprite = Sprite::Load("popups/market-info");
  info.DrawSprite = Sprite::Load("popups/drawings");
  info.Coal2Sprite = Sprite::Load("popups/upgrade");
  info.BoosterSprite = Sprite::Load("popups/bell");
  info.X2Sprite = Sprite::Load("popups/surge-large");
}

void BuildMessage(Node& panels) {
  FarmPopup& popup = AddPopup(panels, PopupType::CommonMessageIcon);
  const DialogViews views =
      BuildDialog(popup, {.speech = "Popup.Message.Speech", .picture = "popups/letter", .main = {"Popup.OK"}});
  // This component lives on the popup's own node and shares its lifetime. The letter picture is a
  // starting value, since the component also receives the picture view and may change it.
  auto& message = popup.node().Add<CommonMessageIconPopup>();
  message.headerText = views.title;
  message.descriptionText = views.text;
  message.buttonText = views.main.caption;
  message.iconImage = views.picture;
}

}  // namespace

void BuildNoticePopups(Node& panels) {
  BuildFirstTime(panels);
  // The returned table lives until the loop ends, so the references to its entries stay valid
  // throughout.
  for (const Notice& notice : Notices()) BuildNotice(panels, notice);
  BuildBucksOffer(panels);
  BuildInfo(panels);
  BuildMessage(panels);
}

}  // namespace ludrel
