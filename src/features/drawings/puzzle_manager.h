#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

class CardController;
class ScrollRestarter;

/// The drawings screen: the collection of cards on one panel, and on the other the videos that order a box.
class PuzzleManager : public Component, public Singleton<PuzzleManager> {
 public:
  void OnCreate() override;
  void Start() override;

  static bool IsActive();

  void ShowPuzzlePanel();
  void ShowOrderPanel();
  /// Closes the screen and plays a video, which counts towards the next box.
  void Buy();
  void OnAdSuccess();
  void UpdateCard(const std::string& incomeMaker);
  /// Redraws one card per frame.
  void UpdateAllCards();
  void UpdatePartsFiller();
  void Hide();
  /// Creates every card at once, unless they exist.
  void InitCards();

  Ref<Node> OrderPanel;
  Ref<Node> PuzzlePanel;
  Ref<Image> PuzzlePartFiller;
  /// The tab of the order panel.
  Ref<Node> OrderButton;
  /// The order panel's watch button.
  Ref<Node> ViewButton;
  /// The tab of the card panel.
  Ref<Node> PuzzleButton;
  Ref<Node> CardsParent;
  std::vector<Ref<CardController>> Cards;
  Ref<ScrollRestarter> PositionRestarter;

 private:
  void AddCard(const std::string& incomeMaker);
  void ShowPanel(bool cards);
  void RestartScroller();
  Routine RedrawCards();
  Routine BuildCards();
};

}  // namespace ludrel
