/*
 * Builds two sheets, one asking the player to sign in and one sending a request to friends, and
 * reports the outcome through `done`. Each function opens a sheet, fills its body with nodes
 * placed about the centre, and adds the cancel and confirm buttons last. The functions return at
 * once and the answer comes later, from the button pressed. A sheet may open only while no other
 * is open, so the caller has to see to that first.
 */
#include "host/local/social_sheets.h"

#include <algorithm>

#include "host/local/sheet.h"
#include "platform/social.h"
#include "scenes/social/portrait.h"

namespace ludrel {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kTile{196, 168};

Toggle& AddTile(Node& grid, const LocalPerson& person) {
  Node& tile = Panel(grid, "services/row", {}, kTile).node().SetName(std::string("Friend.") + person.id);
  Node& chosen = Panel(tile, "services/row-gold", {}, kTile).node();
  AddPortrait(tile, {0, -20}, 104).sprite = Sprite::Load(person.portrait);
  Label(tile, person.first_name, Inked(25), {0, 53}, {176, 34});
  Icon(chosen, "rewards/check", {76, -62}, 36);

  Toggle& toggle = tile.Add<Toggle>();
  toggle.onLook = chosen;
  toggle.SetOnWithoutNotify(true);
  return toggle;
}

}  // namespace

void OpenSignInSheet(const std::vector<std::string>& permissions, std::function<void(bool)> done) {
  Sheet& sheet = Sheet::Open({"Social", "icons/friends", {760, 264}});
  Node& card = Panel(sheet.Body(), "services/row", {}, {760, 260}).node();
  AddPortrait(card, {-258, -20}, 160).sprite = Sprite::Load(kLocalPlayer.portrait);
  Label(card, kLocalPlayer.first_name, Inked(32), {-258, 88}, {200, 42});
  Label(card, Term("Sheet.Social.Asks"), Inked(30), {112, -80}, {490, 42}, kLeft);
  float y = -24;
  // Rows lie 50 apart: three permissions land at -24, 26 and 76, all inside the card, whose lower
  // edge is at 130.
  for (const std::string& permission : permissions) {
    Icon(card, "rewards/check", {-114, y}, 36);
    Label(card, Term("Sheet.Social." + permission), Inked(25, kBrown), {134, y}, {440, 36}, kLeft);
    y += 50;
  }
  sheet.AddCancel(Term("Sheet.Cancel"), [done] { done(false); });
  sheet.AddConfirm(Term("Sheet.Social.LogIn"), [done] { done(true); });
}

void OpenRequestSheet(const AppRequest& request, std::function<void(std::optional<std::vector<std::string>>)> done) {
  const bool picking = request.recipients.empty();
  std::vector<LocalPerson> people(kLocalFriends.begin(), kLocalFriends.end());
  // With no recipients named, all friends stay to be picked from. Otherwise just the named ones
  // stay, and an id that matches no friend is dropped.
  std::erase_if(people, [&](const LocalPerson& person) {
    return !picking && std::ranges::count(request.recipients, person.id) == 0;
  });
  // The division must be in floats to round up: 5 people need 2 rows, so 2 * (168 + 8) + 52 = 404.
  const float height = std::ceil(static_cast<float>(people.size()) / kColumns) * (kTile.y + 8) + 52;

  Sheet& sheet = Sheet::Open({"Social", "icons/friends", {820, height}});
  Label(sheet.Body(), Format(Term(picking ? "Sheet.Social.Pick" : "Sheet.Social.SendTo"), request.message), Inked(28),
        {0, 20 - height / 2}, {800, 40});
  Node& grid = Group(sheet.Body(), "Friends", {0, 28});
  // The lower bound keeps one column even when nobody is left to show.
  grid.Add<Layout>(std::clamp<int>(people.size(), 1, kColumns), Vec2(12, 8)).fitContent = true;
  std::vector<std::pair<std::string, Ref<Toggle>>> tiles;
  for (const LocalPerson& person : people) {
    tiles.emplace_back(person.id, AddTile(grid, person)).second->interactable = picking;
  }

  sheet.AddCancel(Term("Sheet.Cancel"), [done] { done(std::nullopt); });
  // Confirming with no tile on gives an empty list, which the caller can tell from the `nullopt`
  // of a cancel.
  sheet.AddConfirm(Term("Sheet.Social.Send"), [done, tiles] {
    std::vector<std::string> ids;
    for (const auto& [id, tile] : tiles) {
      if (tile->IsOn()) ids.push_back(id);
    }
    done(ids);
  });
}

}  // namespace ludrel
