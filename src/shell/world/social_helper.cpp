/*
 * Shows or hides helper images depending on a row of toggles. Each release on an activator flips
 * it and has the manager check the row; the helpers appear only while all are active. Pressing a
 * helper changes which of its two images carries the visibility.
 */
#include "shell/world/social_helper.h"

#include "engine/engine.h"

namespace ludrel {

void SocialHelper::OnCreate() { SwapImages(); }

void SocialHelper::OnPointerDown() {
  SwapImages();
  // Flips after the swap, because SwapImages() uses the flag to tell the current image from the
  // next.
  isSecondary = !isSecondary;
}

bool SocialHelper::Pressable() const { return CurrentImage().Enabled(); }

void SocialHelper::SetVisible(bool visible) { CurrentImage().SetEnabled(visible); }

Image& SocialHelper::CurrentImage() const { return isSecondary && secondaryImg ? *secondaryImg : *node().Get<Image>(); }

void SocialHelper::SwapImages() {
  if (!secondaryImg) return;
  Image& next = isSecondary ? *node().Get<Image>() : *secondaryImg;
  // The state is copied before the current image is hidden, or it would be lost.
  next.SetEnabled(CurrentImage().Enabled());
  SetVisible(false);
}

void SocialHelperActivator::OnPointerUp() {
  IsActive = !IsActive;
  Manager->CheckSequence();
}

void SocialHelperActivatorManager::Start() {
  // Activators call back through Manager, so it must be set before the first release.
  for (const auto& activator : activators) activator->Manager = this;
  ShowHelpers(false);
}

void SocialHelperActivatorManager::CheckSequence() {
  bool unbroken = true;
  // The first inactive activator clears those after it: on, off, on becomes on, off, off. They
  // must therefore be switched on in list order.
  for (const auto& activator : activators) unbroken = activator->IsActive = activator->IsActive && unbroken;
  ShowHelpers(unbroken);
}

void SocialHelperActivatorManager::ShowHelpers(bool visible) {
  for (const auto& helper : helpers) helper->SetVisible(visible);
}

}  // namespace ludrel
