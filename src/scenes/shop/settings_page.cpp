/*
 * Builds the settings page as a grid of tiles, where a whole tile is one button that calls the
 * SettingsMenuManager. The manager is created first, because the actions refer to it, and it gets
 * back the parts that change later: the marks over the two sound switches and the button and
 * caption of the login tile.
 */
#include "scenes/shop/settings_page.h"

#include "features/shop/settings_menu_manager.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

// Three tiles and two gaps of 16 take 950 of the grid's 960 in width; two tiles and a gap of 10
// take 398 of its 404 in height.
constexpr Vec2 kTileSize{306, 194};
constexpr Vec2 kIconAt{0, -42};

// Refers to parts that belong to the scene tree, so it must not outlive the tile's node.
struct Tile {
  Button& button;
  Text& caption;
};

// The colour completes a sprite's name: "green" gives "ui/button-green".
Text& AddCaption(Node& tile, const std::string& color, std::string_view text) {
  Node& plate = Panel(tile, "ui/button-" + color, {0, 48}, {266, 68}).node();
  return Label(plate, text, Outlined(30), {0, -5}, {240, 42});
}

Tile AddTile(Node& grid, std::string name, std::string_view icon, const std::string& color, std::string_view term,
             Action onClick) {
  Node& tile = Panel(grid, "ui/card", {}, kTileSize).node().SetName(std::move(name));
  Rays(tile, kIconAt, 150, Color::Hex(0xffd45a));
  Icon(tile, icon, kIconAt, 80);
  Button& button = tile.Add<Button>(std::move(onClick));
  button.pressedScale = 0.96f;
  return {button, AddCaption(tile, color, Term(term))};
}

/// Answers the mark that covers the switch while it is off.
Node& AddSwitch(Node& grid, const std::string& name, std::string_view icon, Action onClick) {
  // The mark is a child of the tile's button and brings no button of its own, so one action serves
  // both states. Its icon and caption lie exactly over those of the tile. The name also forms the
  // terms: "Settings.Music" gives "Settings.Music.On" and "Settings.Music.Off".
  Node& mark = Group(AddTile(grid, name, icon, "green", name + ".On", std::move(onClick)).button.node(), "Muted");
  Icon(mark, "icons/muted", kIconAt, 80);
  AddCaption(mark, "grey", Term(name + ".Off"));
  return mark;
}

}  // namespace

SettingsMenuManager& BuildSettingsPage(Node& page, Node& middle) {
  using Menu = SettingsMenuManager;
  auto& menu = page.Add<Menu>();
  Node& grid = Group(middle, "Tiles", {}, {960, 404});
  // The layout places the tiles, so the order of the calls below is their order on the page.
  grid.Add<Layout>(3, Vec2(16, 10));

  menu.MuteMusic = AddSwitch(grid, "Settings.Music", "icons/music", {menu, &Menu::SwitchMuteMusic});
  const Tile login =
      AddTile(grid, "Settings.Login", "icons/friends", "blue", "store.settings.facebooklogin", {menu, &Menu::LogOut});
  menu.LogoutButton = login.button;
  menu.LogoutButtonText = login.caption;
  AddTile(grid, "Settings.Credits", "icons/heart", "violet", "Settings.Credits", {menu, &Menu::ShowCredits});
  menu.MuteSFX = AddSwitch(grid, "Settings.SFX", "icons/sound", {menu, &Menu::SwitchMuteSFX});
  AddTile(grid, "Settings.Games", "icons/trophy", "blue", "Settings.Games", {menu, &Menu::GooglePlay});
  AddTile(grid, "Settings.Reset", "icons/restart", "red", "Settings.Reset", {menu, &Menu::Sync});
  return menu;
}

}  // namespace ludrel
