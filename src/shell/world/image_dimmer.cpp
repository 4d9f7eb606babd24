/*
 * Runs a small state machine on two countdowns, one for the dark pause and one for each step of
 * the flashing. Blink() advances the counters and returns the change, which Apply() carries out on
 * an image. A light without an area keeps its own counters; the manager keeps one set per area and
 * applies each change to the whole group.
 */
#include "shell/world/image_dimmer.h"

#include "data/farm_settings.h"
#include "engine/engine.h"

namespace ludrel {
namespace {

constexpr int kAreas = 9;

enum class Change { None, Show, Flip, Hide };

float DrawDelay() { return Random::Cosmetic(FarmSettings::MinDimmerDelay, FarmSettings::MaxDimmerDelay); }

/// True once the counter is spent. What is left of the frame is not carried over.
bool RunDown(float& counter) {
  // Stops at exactly zero, which the comparisons in Blink() rely on.
  counter = std::max(0.f, counter - Time::Delta());
  return counter == 0;
}

// One counter is above zero at a time, and that tells the phase; with both at zero nothing
// changes. With a pulse count of 2 the changes are show, flip, flip, hide: on, off, on, off.
Change Blink(float& hide, float& show, int& repeats, float delay) {
  if (hide > 0 && show == 0) {
    if (!RunDown(hide)) return Change::None;
    show = FarmSettings::DimmerLightTime;
    return Change::Show;
  }
  if (hide != 0 || show <= 0 || !RunDown(show)) return Change::None;
  if (repeats == FarmSettings::DimmerPulseCount) {
    repeats = 0;
    hide = delay;
    return Change::Hide;
  }
  show = FarmSettings::DimmerLightTime;
  ++repeats;
  return Change::Flip;
}

void Apply(Change change, const ImageDimmer& dimmer) {
  if (change == Change::None) return;
  Image& image = *dimmer.DimmerImage;
  image.SetEnabled(change == Change::Flip ? !image.Enabled() : change == Change::Show);
}

}  // namespace

void ImageDimmer::OnCreate() {
  DimmerImage = node().Get<Image>();
  DimmerImage->SetEnabled(false);
  hideCounter = customDelay = DrawDelay();
}

void ImageDimmer::Update() {
  if (ParentArea <= 0) Apply(Blink(hideCounter, showCounter, repeatCounter, customDelay), *this);
}

void ImageDimmerManager::Restart() {
  Dimmers.clear();
  HideCounters.clear();
  ShowCounters.clear();
  RepeatCounters.clear();
}

void ImageDimmerManager::AddDimmer(ImageDimmer& dimmer) {
  // Lights with no positive area are left out, since they blink by themselves.
  if (dimmer.ParentArea > 0) Dimmers[dimmer.ParentArea].push_back(dimmer);
}

void ImageDimmerManager::OnCreate() {
  // Delays are drawn only while the map is empty, so a later manager keeps the same rhythm.
  if (Delays.empty()) {
    for (int area = 1; area <= kAreas; ++area) Delays[area] = DrawDelay();
  }
  // Empties the groups, so lights have to be added after this and before Start(), which gives a
  // pause only to the areas present by then.
  Restart();
}

void ImageDimmerManager::Start() {
  for (const auto& [area, group] : Dimmers) HideCounters[area] = Delays[area];
}

void ImageDimmerManager::Update() {
  for (const auto& [area, group] : Dimmers) {
    // Blink() runs once per area, not per light, or the counters would run down faster in larger
    // groups.
    const Change change = Blink(HideCounters[area], ShowCounters[area], RepeatCounters[area], Delays[area]);
    for (const Ref<ImageDimmer>& dimmer : group) {
      if (dimmer) Apply(change, *dimmer);
    }
  }
}

}  // namespace ludrel
