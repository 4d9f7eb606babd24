/*
 * Keeps the money counters current in three ways: a routine that refreshes the income per second,
 * full or coin-only updates on request, and a full update when a flying coin lands. The landing
 * also returns the coin image to the shared pool and punches the coin icon.
 */
#include "shell/profit_ui.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker_ui.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"
#include "shell/widgets/button_active_script.h"

namespace ludrel {

void ProfitUI::Start() { StartRoutine(UpdateCoinsInSecond()); }

Routine ProfitUI::UpdateCoinsInSecond() {
  while (true) {
    CoinInSecondCounter->SetText(GameManager::GetIncomeInSecond().ToBigString(2) + "/" +
                                 TF::Get("CounterIncomePerSec"));
    co_await Seconds(0.5);
  }
}

void ProfitUI::UpdateUI() {
  const PlayerData* player = PlayerData::Instance();
  const RollingNumber bucks = player->GetMoney(GameCurrency::Bucks);
  const RollingNumber shares = player->GetMoney(GameCurrency::Shares);
  AdditionalParent->SetActive(player->CurrentLevel() > 1 || bucks > 0);
  // The shares and puzzle rows are only switched on here, while AdditionalParent above follows its
  // condition both ways. Shares therefore stay in view after they are spent.
  if (player->HarvestRounds > 0 || shares > 0) SharesPanel->SetActive(true);
  if (UIManager::CanPuzzleManagerShow() && player->UnlockedDrawingArea()) PuzzlesPanel->SetActive(true);
  UpdateCoinUI();
  BucksCounter->SetText(bucks.ToBigString(2));
  SharesCounter->SetText(shares.ToBigString(2));
}

void ProfitUI::UpdateCoinUI() {
  const RollingNumber coins = PlayerData::Instance()->GetMoney(GameCurrency::Coins);
  CoinCounter->SetText(coins.IsZero() ? "0.0" : coins.ToBigString(3));
}

void ProfitUI::CatchCoin(Ref<Image> flyingCoin) {
  if (flyingCoin) StartRoutine(FlyToCounter(flyingCoin));
}

Routine ProfitUI::FlyToCounter(Ref<Image> coin) {
  constexpr double kAcceleration = 0.12;  // Per frame, not per second.
  const Vec2 start = coin->node().Position();
  double speed = 1, progress = 0;
  co_await NextFrame();
  while (progress < 1) {
    co_await EndOfFrame();
    if (!coin) co_return;  // A harvest has taken its plot away.
    speed += kAcceleration;
    // Speed 1 would cover the way in 2 seconds. At a steady 60 frames per second the first step
    // uses speed 1.12 and the coin arrives on the 37th, after about 0.6 seconds. `min` keeps it
    // from overshooting.
    progress = std::min(1.0, progress + speed * Time::Delta() / 2);
    coin->node().SetPosition(Lerp(start, CoinGoalCenter->Position(), static_cast<float>(progress)));
  }
  coin->SetEnabled(false);
  IncomeMakerUI::FlyingCoinsPool.push_back(coin);
  SFX::CatchCoin();
  UpdateUI();
  PunchCoinIcon();
}

void ProfitUI::PunchCoinIcon() {
  Node& icon = CoinImage->node();
  // A punch still running must end first, because `rest` is read from the icon: read midway, a
  // swollen scale would become the size it settles at.
  Tween::Complete(icon);
  const Vec2 rest = icon.Scale();
  Tween::On(icon).Scale(node().Scale() * 1.1f, 0.12f).Call({icon, [&icon, rest] { icon.SetScale(rest); }});
}

void ProfitUI::ShowAccountingAddButton() {
  // In other modes the buttons stay as they were, so a popup closing there does not bring them
  // back.
  if (GameManager::Mode != FarmMode::Collect) return;
  if (PlayerData::Instance()->Reached(TutorEvent::Gain900) || MainMenuManager::mainMenuButtonShow) {
    BucksAddButton->SetActive(true);
  }
  SharesAddButton->SetActive(true);
  if (UIManager::CanPuzzleManagerShow()) PuzzleButtonScript->ButtonIsActive();
}

void ProfitUI::HideAccountingAddButton() {
  BucksAddButton->SetActive(false);
  SharesAddButton->SetActive(false);
  PuzzleButtonScript->ButtonIsNotActive();
}

}  // namespace ludrel
