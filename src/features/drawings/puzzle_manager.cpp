/*
 * Builds and redraws the collection cards, switches between the two panels, and counts watched
 * videos towards a box. Cards are made one per frame once the picture bundle has loaded, or all at
 * once by InitCards, whichever comes first. Buying closes the screen, plays a video and comes back
 * through OnAdSuccess, which updates the count and opens the order panel again.
 */
#include "features/drawings/puzzle_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "features/drawings/card_controller.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/ad_manager.h"
#include "services/analytics/ludrel_event.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/quality_manager.h"
#include "shell/sfx.h"
#include "shell/ui_manager.h"
#include "shell/widgets/scroll_restarter.h"

namespace ludrel {
namespace {

constexpr int kVideosPerBox = 3;

void DeliverOrderedBox() {
  // The step's goal reads the full count, so it comes before the count starts over.
  if (TutorialManager::currentTutorialEvent() == TutorEvent::OrderDraw) {
    TutorialManager::Instance()->TryFinishTutorStep(false);
  }
  // The videos for this box are used up, so the next box starts from zero.
  PlayerData::Instance()->DrawingParts = 0;
  ++PlayerData::Instance()->DrawingsCount;
  UIManager::Instance()->ShowDrawingFound(0);
  UIManager::Instance()->UpdateCardMenu();
  LudrelEvent::LogSimpleEvent(EventName::WatchedAdAndReceivedDrawing);
}

}  // namespace

void PuzzleManager::OnCreate() {
  SetInstance(this);
  UpdatePartsFiller();
  PositionRestarter = node().GetInChildren<ScrollRestarter>();
}

void PuzzleManager::Start() {
  GameManager::Instance()->StartRoutine(BuildCards());  // The screen itself is inactive until it is shown.
  if (!IsActive()) node().SetActive(false);
}

bool PuzzleManager::IsActive() { return PopupManager::IsShown(PopupType::PuzzleManager); }

Routine PuzzleManager::BuildCards() {
  while (!QualityManager::PuzzleBundle) co_await EndOfFrame();
  // InitCards may have filled the list during the wait; without this test each type would get a
  // second card.
  if (!Cards.empty()) co_return;
  // The list lives in the routine because the loop is suspended after each card.
  const std::vector<std::string> types = DbManager::GetIncomeMakerTypes();
  for (const std::string& type : types) {
    AddCard(type);
    co_await EndOfFrame();
  }
  RestartScroller();
}

void PuzzleManager::InitCards() {
  if (!Cards.empty()) return;
  for (const std::string& type : DbManager::GetIncomeMakerTypes()) AddCard(type);
  RestartScroller();
}

void PuzzleManager::AddCard(const std::string& incomeMaker) {
  const Node* card = Templates::Instantiate("Prefabs/" + QualityManager::Quality() + "/PuzzleCard", *CardsParent);
  Cards.emplace_back(card->Get<CardController>())->SetIncomeMaker(incomeMaker);
}

void PuzzleManager::UpdateCard(const std::string& incomeMaker) {
  // A type without a card is passed over, so a call made before the cards exist does nothing.
  const auto card = std::ranges::find(Cards, incomeMaker, [](const auto& other) { return other->IncomeMaker(); });
  if (card != Cards.end()) (*card)->UpdateSprites();
}

void PuzzleManager::UpdateAllCards() { StartRoutine(RedrawCards()); }

Routine PuzzleManager::RedrawCards() {
  while (!QualityManager::PuzzleBundle) co_await EndOfFrame();
  // Goes by index and reads the size again each time, because cards may be added while the routine
  // is suspended, which could invalidate iterators.
  for (size_t i = 0; i < Cards.size(); ++i) {
    Cards[i]->UpdateSprites();
    co_await EndOfFrame();
  }
}

void PuzzleManager::ShowPuzzlePanel() { ShowPanel(true); }

void PuzzleManager::ShowOrderPanel() { ShowPanel(false); }

void PuzzleManager::ShowPanel(bool cards) {
  // The tab swells to 1.1 and settles back, 0.15 seconds each way.
  Tween::On(cards ? *PuzzleButton : *OrderButton).Scale(1.1f, 0.15f).Scale(1, 0.15f);
  PuzzlePanel->SetActive(cards);
  OrderPanel->SetActive(!cards);
  if (cards) RestartScroller();
  SFX::TapButton();
  // The panels are already switched here, so the popup opens on the right one. When the screen is
  // showing, only the panels change.
  if (!IsActive()) PopupManager::Instance()->ShowPopup(PopupType::PuzzleManager, true, true);
  TutorialManager::Instance()->UpdatePuzzleMenu();
}

void PuzzleManager::RestartScroller() {
  if (PositionRestarter) PositionRestarter->RestartScroller();
}

void PuzzleManager::Buy() {
  // Both callbacks run after Buy has returned, so playVideo holds its own copy of onWatched
  // instead of a reference to a local.
  const Action onWatched{
      this, [this] {
        GameManager::Instance()->InvokeWithDelay({this, &PuzzleManager::OnAdSuccess}, GameManager::wait01Second);
      }};
  const Action playVideo{this, [onWatched] { AdManager::Instance()->ShowAd("OrderDrawings", {}, onWatched); }};
  PopupManager::Instance()->ClosePopup(playVideo, true, true);
}

void PuzzleManager::OnAdSuccess() {
  // The first two videos leave 1 and 2 parts. The third reaches 3, which delivers the box and
  // resets the parts, so the filler below goes 1/3, 2/3, empty.
  if (++PlayerData::Instance()->DrawingParts >= kVideosPerBox) DeliverOrderedBox();
  UpdatePartsFiller();
  ShowOrderPanel();
}

void PuzzleManager::UpdatePartsFiller() {
  if (!PuzzlePartFiller) return;
  // The cast keeps the division from being done in integers, which would give 0 for 1 or 2 parts.
  PuzzlePartFiller->fillAmount = static_cast<float>(PlayerData::Instance()->DrawingParts) / kVideosPerBox;
}

void PuzzleManager::Hide() {
  if (!IsActive()) return;
  SFX::TapButton();
  PopupManager::Find(PopupType::PuzzleManager)->Hide({});
}

}  // namespace ludrel
