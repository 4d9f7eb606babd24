/// The main scene: the farm, the HUD and the shop. Each area has a builder, `void BuildX(MainScene&)`, which
/// main_scene.cpp calls once the layers and the HUD stand.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class GameManager;
class UIManager;

/// A button of the HUD whose rules belong to another area, which binds the click and keeps the views it needs.
struct HudButton {
  Ref<Node> root;  ///< Placed on the screen; carries the animator with the show and hide states.
  Ref<Animator> animator;
  Ref<Button> button;
  Ref<Image> icon;
  Ref<Text> label;
  Ref<Node> badge;
  Ref<Text> badgeText;
};

struct MainScene {
  Ref<Node> root;
  Ref<GameManager> game;
  Ref<UIManager> ui;

  // Full-screen layers, from back to front. The popups scene lies between `shop` and `top`.
  Ref<Node> valley;  ///< The landscape and its scenery: darkened in Build, Eco, X2 and friends modes.
  Ref<Node> plots;   ///< The plots with their panels: above that darkness.
  Ref<Node> sky;     ///< What flies over the farm.
  Ref<Node> hud;     ///< Inside the safe area.
  Ref<Node> shop;    ///< Covers the HUD's buttons; the counters stay in front of it.
  Ref<Node> top;     ///< In front of popups: the tutorial's finger, rewards in flight.

  HudButton shopButton;     ///< "MainMenuButtonShow", "MainMenuButtonHide"; its badge is the alert sign.
  HudButton boxButton;      ///< "DrawButtonShow", triggers "Alert" and "Idle"; its badge counts the boxes.
  HudButton offerButton;    ///< Its label is the offer's timer.
  HudButton harvestButton;  ///< Its label and badge are free for the cooldown and the alert.
  HudButton storageButton;
  HudButton rateButton;
  HudButton giftButton;
  HudButton puzzleButton;
  Ref<Node> recycleSlot;  ///< An empty 64x64 place in the left column, for the recycle booster's button.
};

void BuildMainScene(Node& root);

}  // namespace ludrel
