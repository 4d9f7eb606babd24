/// Presents the store bundle that is on offer, runs the countdown on the HUD's offer button, and grants a bundle once
/// it has been paid for.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

class Bonus;

class SpecialOffersManager : public Component, public Singleton<SpecialOffersManager> {
 public:
  static Sprite Recycle();
  static Sprite Bucks();
  static Sprite Coin();
  static Sprite Stock();
  static Sprite Drawing();
  static Sprite Skip4();
  static Sprite Skip24();

  void OnCreate() override;

  void Show();
  void Close();
  void Init(const Bonus* initBundle);
  void InitItem(const Bonus* bonus, int position);

  /// Grants a paid bundle and puts its successor on offer.
  void Gain(Bonus* bundle);

  void EnableSpecialOfferTimer();
  void DisableSpecialOfferTimer();

  Ref<Text> HeaderText;
  Ref<Text> ExternelSOTimer;
  std::vector<Ref<Image>> RewardImages;
  std::vector<Ref<Text>> RewardDescriptions;

 private:
  Routine Countdown();

  RoutineHandle countdown_;
};

}  // namespace ludrel
