/*
 * Carries a drawn piece from the opened box into the collection and shows it. Show keeps the piece
 * in lastCard, GainCard stores it and redraws both grids and the collection screen's card, and the
 * header then depends on whether the set is complete. That test counts stored pieces, so it is
 * right only after GainCard. Hide ends the blinking and forgets the piece; it closes up the UI as
 * well unless NextDraw is about to open another box.
 */
#include "features/drawings/puzzle_popup.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/plots/income_maker_ui.h"
#include "core/plots/income_unlock_ui.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "features/drawings/next_draw.h"
#include "features/drawings/puzzle_manager.h"
#include "services/analytics/ludrel_event.h"
#include "shell/popups/popup_manager.h"
#include "shell/tf.h"

namespace ludrel {
namespace {

constexpr std::string_view kLastType = "Nuke3";
constexpr Color kBlinkLight{1, 1, 1, 0};
constexpr Color kBlinkDark{0, 0, 0, 0.7f};

/// The card that was drawn last; the popup shows nothing before one is.
const Drawing& Drawn(const std::optional<Drawing>& card) {
  if (!card) throw std::logic_error("No card has been drawn");
  return *card;
}

/// For a piece that has been stored.
bool CompletesItsSet(const Drawing& piece) {
  const auto inItsSet = [&piece](const Drawing& other) {
    return other.Level == piece.Level && other.PlatinumLevel == piece.PlatinumLevel;
  };
  // A Silver piece completes its set when nine stored pieces share its level and tier. Platinum
  // tiers are counted apart, so pieces of tier 1 do not help to fill tier 2.
  return std::ranges::count_if(PlayerData::Instance()->GainedDrawings.at(piece.IncomeMakerType), inItsSet) ==
         piece.PuzzlePositionCount();
}

std::string HeaderTerm(const Drawing& piece, bool complete) {
  const bool discovering = piece.Level == AdditionalBonusLevel::Unlocked;
  if (complete) return discovering ? "Drawings.NameDiscovered.text" : "Drawings.NameLevelUp.text";
  return discovering ? "Main.Drawings.UnknownPieceFound.text" : "Drawings.NameFound.text";
}

void OnSetCompleted(const Drawing& piece) {
  const std::string& type = piece.IncomeMakerType;
  IncomeMaker* plot = GameManager::GetIncomeMaker(type);
  // An Unlocked set adds no income, as PercentBonus gives 0 for it, so the plot's bonus stays as
  // it was.
  if (plot && piece.Level != AdditionalBonusLevel::Unlocked) {
    plot->RefreshBonusValues();
    plot->IncomeUI->UnlockPanel->UpdateSubstrate(type);
  }

  auto& reported = PlayerData::Instance()->firstTimeUnlockedLastAdditionalBonus;
  // The count test comes first because operator[] would add a missing level. Only levels already
  // in the map are reported, each once.
  if (type == kLastType && reported.count(piece.Level) && !reported[piece.Level]) {
    reported[piece.Level] = true;
    LudrelEvent::LogCardPuzzle(piece.Level);
  }
  LudrelEvent::LogFullDrawing(type);
}

}  // namespace

void PuzzlePopup::OnCreate() {
  SetInstance(this);
  Card.CollectCells();
  Piece.CollectCells();
  FarmPopup::OnCreate();
}

void PuzzlePopup::Show(const PopupValues& values) {
  // The type is tested before the value is read as a Drawing further down.
  if (values.size() < 2 || !values[0].Is<Drawing>() || PlayerData::Instance()->DrawingsCount < 1) return;
  // NextDraw reads this after trying a box, to learn whether a reveal was opened.
  IsActive = true;
  Input::SetMultiTouchEnabled(false);
  ResolveUISetting(true);
  lastCard = values[0].As<Drawing>();
  node().SetActive(true).SetAsLastSibling();
  SoundOnShow();
  if (HideIncomeMakers && PopupManager::ActiveCount() == 1) GameManager::Instance()->DisableAllIncomeMakers();

  GainCard();
  const bool complete = CompletesItsSet(*lastCard);
  HeaderText->SetText(Format(TF::Get(HeaderTerm(*lastCard, complete)), TF::ForProfit(*lastCard)));
  Celebration->SetActive(complete);
  animator->PlayFromStart("ShoeBox_NewPiece");
}

void PuzzlePopup::GainCard() {
  const Drawing& piece = Drawn(lastCard);
  PlayerData& player = *PlayerData::Instance();
  // Goes to the end of the list, where Drawing::Generate looks for the set being filled. The
  // redraws and the completeness test below rely on the piece being stored already.
  player.GainedDrawings[piece.IncomeMakerType].push_back(piece);
  player.DrawingsCount = RollingNumber::Max(player.DrawingsCount - 1, 0);
  Log("Card : {}; Position : {}; Level : {}", piece.IncomeMakerType, piece.Position, ToString(piece.Level));

  UpdateFullSprites();
  UpdatePieceSprites();
  PuzzleManager::Instance()->UpdateCard(piece.IncomeMakerType);
  if (CompletesItsSet(piece)) OnSetCompleted(piece);
}

void PuzzlePopup::UpdateFullSprites() {
  const Drawing& piece = Drawn(lastCard);
  const TopRun run(piece.IncomeMakerType);
  Card.DrawCard(piece.IncomeMakerType, run);

  // The width is the run's, while the position below is the piece's. The piece must therefore
  // belong to the top run: position 8 has no cell in a 2x2 grid.
  const int width = Drawing::GetPuzzleWidth(run.level);
  lastImage = width == 2 ? Image4 : Image9;
  // The overlay marks the new cell only while the set has gaps; a full set is shown without it.
  lastImage->SetEnabled(run.Count() != run.SetSize());
  if (!lastImage->Enabled()) return;

  const Image& cell = *Card.Back(width, piece.Position);
  // The overlay takes the place and shape of the cell's back, so the tint covers just that cell.
  lastImage->node().At(cell.node().LocalPosition());
  lastImage->sprite = cell.sprite;
  lastImage->color = kBlinkLight;
  Tween::On(lastImage->node()).Tint(kBlinkDark, 1).Tint(kBlinkLight, 1).Repeat();
}

void PuzzlePopup::UpdatePieceSprites() { Piece.DrawPiece(Drawn(lastCard)); }

void PuzzlePopup::Hide(Action) {
  // Nothing has been revealed yet if this is null. Otherwise the repeating tint must be stopped
  // before the colour is reset, or it would go on changing it.
  if (lastImage) {
    Tween::Kill(lastImage->node());
    lastImage->color = kBlinkLight;
    lastImage->SetEnabled(false);
  }
  // From here until the next Show, redrawing the sprites throws, since Drawn finds no card.
  lastCard.reset();
  animator->Play("Idle");
  if (PopupManager::ActiveCount() == 1) {
    GameManager::Instance()->EnableAllIncomeMakers(true);
  } else if (PopupManager::ActiveCount() == 2 && PopupManager::IsShown(PopupType::SpecialOffers)) {
    PopupManager::Instance()->CloseButton->node().SetActive(false);
  }

  // While the next box is being opened, the UI setting and the popup manager's notice are held
  // back. NextDraw does both itself if no box opens.
  const bool leaving = !NextDraw::IsNextDrawButtonTap;
  if (leaving) ResolveUISetting(false);
  node().SetActive(false);
  IsActive = false;
  if (leaving) PopupManager::Instance()->OnPopupHidden();
}

}  // namespace ludrel
