#pragma once

#include <string>

#include "engine/engine.h"
#include "shell/popups/farm_popup.h"

namespace ludrel {

/// The layouts that popups share. A popup is `AddPopup`, then one of `BuildDialog` and `BuildFrame`:
///
///     auto& popup = AddPopup<PausePopup>(panels, PopupType::Pause);
///     popup.BonusValue = BuildDialog(popup, {.title = "Popup.Pause.Title", .speech = "Popup.Pause.Speech",
///                                            .picture = "pictures/coins-sack", .amountIcon = "icons/coin",
///                                            .main = {"Popup.Pause.Button"}}).amount;
///
/// Texts are given as terms and pictures by name; an empty term leaves the text for the game to fill.

/// A full-screen node for a popup, with nothing in it yet.
Node& AddPopupNode(Node& panels, PopupType type);

template <typename Popup = FarmPopup>
Popup& AddPopup(Node& panels, PopupType type) {
  Popup& popup = AddPopupNode(panels, type).template Add<Popup>();
  popup.PopupType = type;
  return popup;
}

struct PopupFrame {
  /// The framed paper, for the contents. They stay 24 px clear of its edges and 44 px of its top.
  Ref<Node> body;
  Ref<Text> title;
};

/// The bare panel with its title ribbon, for a dialog that is not a `FarmPopup`.
PopupFrame BuildPaper(Node& parent, const std::string& title, Vec2 size = {760, 524});

/// The bare panel with its title ribbon. Sets the popup's animator, with "ShowPopup" and "HidePopup", and the place of
/// the shared close button. 900x580 is the most that fits every screen.
PopupFrame BuildFrame(FarmPopup& popup, const std::string& title, Vec2 size = {760, 524});

struct PopupButton {
  std::string caption = {};  ///< Without one, a dialog has no such button.
  std::string note = {};     ///< A small second line.
  std::string icon = {};
  std::string face = "green";  ///< Of the pictures "ui/button-<face>".
};

/// A button that says it plays a video.
PopupButton VideoButton(std::string caption);

struct PopupButtonViews {
  Ref<Button> button;
  Ref<Text> caption;
  Ref<Text> note;
};

/// A large button in the popups' style, with no action yet.
PopupButtonViews AddPopupButton(Node& parent, const std::string& name, const PopupButton& look, Vec2 position,
                                Vec2 size = {370, 96});

enum class Mood { Cheerful, Worried };

/// The foreman, who waves and blinks. He is 460 px tall at a scale of 1.2.
Node& AddForeman(Node& parent, Vec2 feet, float scale, Mood mood = Mood::Cheerful);

struct Dialog {
  std::string title = {};
  std::string speech = {};  ///< Two lines of about 38 letters; three fit in smaller type.
  Mood mood = Mood::Cheerful;
  std::string picture = {};   ///< Fitted into 200x172. Without one the stage is left empty.
  std::string tint = "gold";  ///< Of the stage: gold, blue, green, violet or slate.
  // Beside the picture: either a few lines of `text`, or a large amount between a caption and a note.
  std::string text = {};
  std::string caption = {};
  std::string amountIcon = {};
  std::string note = {};
  PopupButton main = {};    ///< "Popup.Main", which calls `OnClick`.
  PopupButton second = {};  ///< "Popup.Second", which calls `OnAdditionalClick`.
  bool bindButtons = true;  ///< False leaves both actions to the caller.
};

struct DialogViews : PopupFrame {
  Ref<Text> speech;
  Ref<Node> stage;  ///< 450x182, for contents of the caller's own.
  Ref<Image> picture;
  Ref<Text> text, caption, amount, note;
  PopupButtonViews main, second;
};

/// The foreman with a speech bubble, a picture on a sunlit stage, and one or two buttons.
DialogViews BuildDialog(FarmPopup& popup, const Dialog& dialog);

}  // namespace ludrel
