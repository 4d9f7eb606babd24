#pragma once

#include <optional>

#include "features/drawings/card_grids.h"
#include "features/drawings/drawing.h"
#include "shell/popups/farm_popup.h"

namespace ludrel {

/// Reveals the piece in an opened box: it stores the piece, takes the box, and shows the piece alone and on its card.
class PuzzlePopup : public FarmPopup, public Singleton<PuzzlePopup> {
 public:
  void OnCreate() override;
  /// The values are the new `Drawing` and a flag that is not read. Nothing is shown to a player without a box.
  void Show(const PopupValues& values) override;
  /// Hides at once and never runs the callback.
  void Hide(Action callback) override;

  void GainCard();
  void UpdateFullSprites();
  void UpdatePieceSprites();

  bool AnimationIsPlayed = false;
  CardGrids Card;
  CardGrids Piece;
  /// The overlays that blink on the new cell, one per grid size.
  Ref<Image> Image4;
  Ref<Image> Image9;
  Ref<Text> HeaderText;
  /// Shown when the piece completes its set.
  Ref<Node> Celebration;

  std::optional<Drawing> lastCard;
  Ref<Image> lastImage;
};

}  // namespace ludrel
