/*
 * Fills the info popup with the header, description, button label and picture that belong to an
 * `InfoType`, and keeps a list of the types already shown. `FarmPopup::UpdatePopup` reaches it
 * through the instance that `OnCreate` sets, so the component has to be created before an info
 * popup is filled.
 */
#include "shell/popups/info_manager.h"

#include <algorithm>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "engine/engine.h"
#include "shell/tf.h"

namespace ludrel {
namespace {

std::string DescribeBoosters() {
  const BonusManager& boosters = *BonusManager::Instance();
  return Format(TF::Get("DoubleIncomePopupDescription"),
                BonusManager::Booster(BoosterBonusType::Coal)->InitialBonusTime() / 3600, boosters.BuksValueForAllx2(),
                boosters.InitialForBucksBonusTime() / 3600);
}

}  // namespace

void InfoManager::OnCreate() {
  SetInstance(this);
  TF::ApplyFont({HeaderText, DescriptionText, ButtonText});
}

// Returns true only the first time a type is passed, so the list holds no duplicates.
bool InfoManager::MarkShown(InfoType type) {
  if (std::ranges::count(infoWasShowed, type) > 0) return false;
  infoWasShowed.push_back(type);
  return true;
}

void InfoManager::SetFieldsPopup(InfoType type) {
  MarkShown(type);
  // Header and button arrive as text keys, but the description arrives as finished text, because
  // the x2 one has numbers formatted into it.
  const auto fill = [this](const std::string& header, const std::string& description, const std::string& button,
                           const Sprite& picture) {
    if (HeaderText) HeaderText->SetText(TF::Get(header));
    if (DescriptionText) DescriptionText->SetText(description);
    if (ButtonText) ButtonText->SetText(TF::Get(button));
    if (IconImage) IconImage->sprite = picture;
  };
  // One prefix yields all three keys: "Popup.PreEco" gives "Popup.PreEco.Header",
  // "Popup.PreEco.Description" and "Popup.PreEco.Button".
  const auto fillFrom = [&](const std::string& terms, const Sprite& picture) {
    fill(terms + ".Header", TF::Get(terms + ".Description"), terms + ".Button", picture);
  };
  switch (type) {
    case InfoType::EcoInfo:
      return fillFrom("Popup.PreEco", EcoSprite);
    case InfoType::HarvestInfo:
      return fillFrom("Popup.HarvestInfo", HarvestSprite);
    case InfoType::DrawInfo:
      return fillFrom("Popup.DrawInfo", DrawSprite);
    case InfoType::Coal2Info:
      return fillFrom("Popup.Coal2Info", Coal2Sprite);
    case InfoType::BoosterNotifierInfo:
      return fillFrom("Popup.BoosterNotifierInfo", BoosterSprite);
    case InfoType::x2Info:
      return fill("DoubleIncomePopupHeader", DescribeBoosters(), "Popup.BoosterNotifierInfo.Button", X2Sprite);
  }
}

}  // namespace ludrel
