#include "scenes/kit/figure.h"

#include "scenes/farm/sites.h"
#include "scenes/kit/kit.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

/// Where each picture of a figure lies about its origin.
std::vector<Rect> Places(Node& figure) {
  std::vector<Rect> places;
  const Vec2 origin = figure.ScreenRect().min;
  for (Image* image : figure.GetAllInChildren<Image>()) {
    const Rect rect = image->node().ScreenRect();
    places.push_back({rect.min - origin, rect.max - origin});
  }
  return places;
}

TEST(Figures, EveryPlantMovesAndItsGroundCoversThePlot) {
  Game game;
  game.WithSave(FarmSave(1)).LaunchHere();
  for (const Site& site : kSites) {
    for (int grade = 1; grade <= 3; ++grade) {
      const std::string drawing = Format("plants/{0}-{1}", site.picture, grade);
      SCOPED_TRACE(drawing);
      Node& figure = Figure(Scenes::NewPersistent("Stand"), drawing);
      game.Wait(0.05);
      const std::vector<Rect> before = Places(figure);
      game.Wait(0.1);
      const std::vector<Rect> after = Places(figure);
      EXPECT_NE(before, after);
      EXPECT_EQ(before.front(), after.front());
      // The back layer is cropped to what it paints, and lies where it was drawn.
      EXPECT_NEAR(after.front().min.x, -94, 4);
      EXPECT_NEAR(after.front().max.y, 50, 5);
    }
  }
}

}  // namespace
}  // namespace ludrel
