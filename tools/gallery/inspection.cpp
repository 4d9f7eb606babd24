/*
 * Checks the current screen in three ways and gathers a line for each flaw: the shown texts, the
 * areas that take presses, and the lines that the device has logged. The log is taken rather than
 * read, so a logged line is reported at one stop and not again at the next.
 */
#include "gallery/inspection.h"

#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/input/hit_map.h"

namespace ludrel {
namespace {

using Flaws = std::vector<std::string>;

/// In design pixels.
constexpr float kFingertip = 56;

void InspectTexts(Flaws& flaws) {
  for (const ScreenText& shown : ReadTexts()) {
    if (!shown.fits) flaws.push_back(fmt::format("\"{}\" does not fit", shown.text));
    for (const char* leftover : {"{", "Key does not exist", "NotLocalizedYet"}) {
      if (shown.text.find(leftover) != std::string::npos)
        flaws.push_back(fmt::format("\"{}\" is unfinished", shown.text));
    }
  }
}

void InspectTargets(Flaws& flaws) {
  // One pixel of slack keeps rounding at the edges from counting as leaving the screen.
  const Rect screen = Rect{{}, {Screen::Width(), Screen::Height()}}.Grown(1);
  const HitMap map;
  for (const Placement& area : map.Areas()) {
    const std::string& name = area.node->Name();
    // The scenery is there to be played with; nothing depends on hitting it.
    if (name.starts_with("Scenery.")) continue;
    if (std::ranges::none_of(HitMap::HandlersOf(*area.node), &PointerHandler::Pressable)) continue;
    const Rect bounds = area.Bounds();
    const Vec2 size = bounds.Size() / Screen::PixelScale();
    // The shorter side decides, and it is rounded first: 55.6 passes as 56, while 55.4 is a flaw.
    if (std::round(std::min(size.x, size.y)) < kFingertip) {
      flaws.push_back(fmt::format("{} is only {:.0f}x{:.0f}", name, size.x, size.y));
    }
    // A thing that flies or scrolls may rightly lie partly outside at the moment of a stop.
    const bool travels = name == "BonusPlane" || area.node->GetInParents<ScrollView>();
    if (!travels && bounds.Intersect(screen) != bounds) flaws.push_back(name + " leaves the screen");
  }
}

}  // namespace

std::vector<std::string> FindFlaws(Driver& driver) {
  Flaws flaws;
  InspectTexts(flaws);
  InspectTargets(flaws);
  for (const std::string& line : driver.host().device().TakeLog()) {
    if (line.starts_with("Missing ") || line.starts_with("Exception: ")) flaws.push_back(line);
  }
  return flaws;
}

}  // namespace ludrel
