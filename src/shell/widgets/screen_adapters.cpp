/*
 * Adapts the interface to the screen with components that work independently. Camera setters
 * register themselves in a shared list on creation, and SetAll() goes through it. The safe area
 * offset is polled each frame and recomputed when the orientation changes. The two scalers act on
 * creation and share the same test for a long screen.
 */
#include "shell/widgets/screen_adapters.h"

#include "engine/engine.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

constexpr float kLongScreen = 2;

// The long side over the short one if the flag matches how the screen is held: 2400 by 1080 gives
// 2.22 in landscape, but 0.45 with portrait set.
float Aspect(bool portrait) {
  const Vec2 screen(Screen::Width(), Screen::Height());
  return portrait ? screen.y / screen.x : screen.x / screen.y;
}

const char* NameOf(ScreenOrientation orientation) {
  if (orientation == ScreenOrientation::Portrait) return "Portrait";
  return orientation == ScreenOrientation::LandscapeLeft ? "LandscapeLeft" : "LandscapeRight";
}

std::string Describe(const Rect& r) {
  const auto point = [](Vec2 p) { return Format("({0:F1}, {1:F1})", p.x, p.y); };
  return Format(
      "center{0}, height{1}, max{2}, min{3}, position{4}, size{5}, width{6}, x{7}, xMax{8}, xMin{9}, y{10}, yMax{11}, "
      "yMin{12}",
      point(r.Center()), r.Size().y, point(r.max), point(r.min), point(r.min), point(r.Size()), r.Size().x, r.min.x,
      r.max.x, r.min.x, r.min.y, r.max.y, r.min.y);
}

}  // namespace

void MainCameraSetter::OnCreate() {
  // The list is static and outlives its components, so entries whose setter is gone are dropped
  // before a new one joins.
  std::erase_if(Setters, [](const auto& setter) { return !setter; });
  Setters.emplace_back(this);
}

void MainCameraSetter::SetCamera() {
  if (auto* canvas = node().Get<Canvas>()) canvas->hasWorldCamera = true;
}

void MainCameraSetter::SetAll() {
  for (const Ref<MainCameraSetter>& setter : Setters) {
    if (setter) setter->SetCamera();
  }
}

void UiOffset::Update() {
  const ScreenOrientation orientation = Host().device->Orientation();
  // lastOrientation starts empty, which differs from any orientation, so the first Update also
  // applies the offset.
  if (std::exchange(lastOrientation, orientation) != orientation) UpdateOffset();
}

void UiOffset::UpdateOffset() {
  const ScreenOrientation orientation = Host().device->Orientation();
  const Rect safe = Screen::SafeArea();
  Log("Orientation was changed...");
  Log("Screen orientation: {}", NameOf(orientation));
  Log("{}", Describe(safe));

  Vec2 lowerLeft = safe.min / Screen::PixelScale();
  // The margin beyond the safe area: with a width of 2400, a safe edge at 2300 and a pixel scale
  // of 2, it is 50 units.
  Vec2 upperRight = (Vec2(Screen::Width(), Screen::Height()) - safe.max) / Screen::PixelScale();
  // Exchanges the margins of opposite corners for this orientation, before they are handed to
  // Stretch().
  if (orientation == ScreenOrientation::LandscapeRight) std::swap(lowerLeft, upperRight);
  if (orientation != ScreenOrientation::Portrait) node().Stretch(lowerLeft.x, upperRight.y, upperRight.x, lowerLeft.y);
  Log("Area {}", Describe(node().LocalRect()));
}

float UiScale::AspectRetio() const { return Aspect(isPortrate); }

void UiScale::UpdateOffset() {
  // Multiplies the present scale, so calls add up: a factor of 1.2 applied twice gives 1.44.
  if (PlatformDependence() && AspectRetio() >= kLongScreen) node().SetScale(node().Scale() * scaleFactor);
}

float UiCanvasScaler::AspectRetio() const { return Aspect(isPortrate); }

void UiCanvasScaler::UpdateCanvasScale() {
  // 1920 by 1080 in landscape has a ratio of 1.78 and gets 0, while 2400 by 1080 gets 0.5.
  if (auto* scaler = node().Get<CanvasScaler>()) scaler->matchWidthOrHeight = AspectRetio() >= kLongScreen ? 0.5f : 0;
}

}  // namespace ludrel
