/*
 * Fills a plot type's card and shows its captions for a moment after a tap. SetIncomeMaker has to
 * come first, since it collects the cells and UpdateSprites does nothing without a type. TopRun
 * then supplies the pieces of the highest level, from which the caption, the grid and the Platinum
 * badge follow.
 */
#include "features/drawings/card_controller.h"

#include <span>
#include <utility>

#include "core/game_manager.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "shell/tf.h"

namespace ludrel {
namespace {

std::string LevelName(AdditionalBonusLevel level) { return TF::Get(Format("Main.Drawings.{0}.text", ToString(level))); }

}  // namespace

void CardController::SetIncomeMaker(std::string incomeMaker) {
  CollectCells();
  incomeMaker_ = std::move(incomeMaker);
  node().SetName("Card." + incomeMaker_);
  UpdateSprites();
}

void CardController::UpdateSprites() {
  if (incomeMaker_.empty()) return;
  const TopRun run(incomeMaker_);
  const bool reached = run.Count() >= run.SetSize();
  IM_Name->SetText(TF::Get("Plots." + incomeMaker_));
  // A level counts only once its set is full; until then the card bears the name of the one below.
  IM_Level->SetText(LevelName(reached ? run.level : run.LevelBelow()));
  DrawCard(incomeMaker_, run);

  const bool platinum = reached && run.level == AdditionalBonusLevel::Platinum;
  PlatinumLevelImage->SetActive(platinum);
  // Runs after DrawCard, because it changes the grid and the back colours set there.
  if (platinum) ShowPlatinumTiers(run);
}

void CardController::ShowPlatinumTiers(const TopRun& run) {
  const int inProgress = run.Count() % run.SetSize();
  // With sets of 9 and 21 pieces, 3 are in progress and index 17 is the last piece of the second
  // full set. The caller has made sure of at least one full set, so the index is not negative.
  const int64_t tiers = run.pieces[run.Count() - inProgress - 1].PlatinumLevel + 1;
  IM_Level->SetText(Format("{0} {1}", LevelName(run.level), tiers));
  PlatinumLevelText->SetText(std::to_string(tiers));
  Grid3Back->SetActive(inProgress > 0);
  for (const Drawing& piece : std::span(run.pieces).last(inProgress))
    BackImages9.at(piece.Position)->color = Color::Grey();
}

void CardController::OnClick() {
  // Stays off until FadeInfo, so that taps cannot pile up several delayed fades.
  InfoButton->interactable = false;
  Log("PuzzleManager: Name: {} Level: {}", IM_Name->Content(), IM_Level->Content());
  for (const Ref<Text>& text : {IM_Name, IM_Level}) {
    text->SetEnabled(true);
    // The button works again while the captions still fade, and a fade left running would hide
    // them once more.
    Tween::Kill(text->node());
    text->node().SetAlpha(1);
  }
  GameManager::Instance()->InvokeWithDelay({this, &CardController::FadeInfo}, GameManager::wait25Second);
}

void CardController::FadeInfo() {
  for (const Ref<Text>& text : {IM_Name, IM_Level}) Tween::On(text->node()).Fade(0, 0.2f);
  InfoButton->interactable = true;
}

}  // namespace ludrel
