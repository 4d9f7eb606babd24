/*
 * Shows a banner by setting its texts, switching on the matching parts and playing one animation,
 * after which it is put away. The three forms of Show all go through Play, and differ in the texts
 * they set and in how they end.
 */
#include "shell/popups/bonus_popup.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "shell/tf.h"
#include "shell/world/touch_trail.h"

namespace ludrel {
namespace {

constexpr char kState[] = "BonusPopup";

}  // namespace

void BonusPopup::OnCreate() { TF::ApplyFont({Description, FormatingDescription, FormatingValue}); }

bool BonusPopup::IsActive() const { return node().ActiveSelf(); }

void BonusPopup::Show(const std::string& description) {
  Description->SetText(description);
  Play(false, {this, [this] { PutAway(); }});
}

void BonusPopup::Show(const std::string& formatingDescription, const std::string& formatingValue) {
  if (FormatingDescription) FormatingDescription->SetText(formatingDescription);
  if (FormatingValue) FormatingValue->SetText(formatingValue);
  Play(true, {this, [this] {
                // The banner is left up while the screen is touched, and also while the state is
                // playing again, as after another Show, which brings its own ending.
                if (!TouchTrail::TouchPressed() && (Animator->CurrentState() != kState || Animator->Finished()))
                  PutAway();
              }});
}

void BonusPopup::Show() {
  // Unlike PutAway, this leaves the hand as it was turned.
  Play(false, {this, [this] { node().SetActive(false); }});
}

void BonusPopup::SwitchFormatingDescriprtion(bool isOn) {
  Description->node().SetActive(!isOn);
  if (FormatingDescription) FormatingDescription->node().SetActive(isOn);
  if (FormatingValue) FormatingValue->node().SetActive(isOn);
  if (CoinImage) CoinImage->node().SetActive(isOn);
}

void BonusPopup::Play(bool formatted, Action done) {
  SwitchFormatingDescriprtion(formatted);
  node().SetActive(true);
  GameManager::Instance()->InvokeAfterAnim(Animator, kState, done);
}

void BonusPopup::PutAway() {
  node().SetActive(false);
  // Undoes the turn given for this banner, so that it does not carry over to the next.
  if (HandImage) HandImage->SetEuler(0, 0, 0);
}

}  // namespace ludrel
