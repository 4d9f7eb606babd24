#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "shell/popups/info_type.h"
#include "shell/popups/popup_type.h"
#include "shell/popups/popup_values.h"

namespace ludrel {

class FarmPopup;
class QuestsPopup;
enum class BoosterBonusType;

/// Opens and closes every popup of the game, and drives the dark back panel and the close button that they share.
/// One popup is shown at a time: a request made meanwhile is dropped, unless it is for `PrePause`, `Pause` or
/// `SpecialOffers`.
class PopupManager : public Component, public Singleton<PopupManager> {
 public:
  /// In registration order, which decides which of two stacked popups a close acts on.
  static std::vector<Ref<FarmPopup>> Popups;

  /// Stops touches from reaching the farm while it is active.
  Ref<Node> BackCollider;
  Ref<Node> BlackPopupPanel;
  Ref<Button> CloseButton;
  Ref<Button> CloseButtonOnBlackPanel;
  Ref<Animator> PanelAnimator;
  /// One picture for each `BoosterBonusType`.
  std::vector<Sprite> ResourceList;

  void OnCreate() override;
  void OnDestroy() override;

  /// Opens the popup, or refreshes it when it is the one shown.
  void ShowPopup(PopupType type, bool darkenBack, bool showCloseButton, const PopupValues& values = {});
  /// Dismisses the active popup, with whatever a dismissal means for its type.
  void ClosePopup();
  /// Closes the active popup with none of the rules of its type, and runs `callback` (which may be empty) once it has
  /// gone.
  void ClosePopup(Action callback, bool playTransparentBack, bool hideCloseButton);
  /// As above, without touching HUD input.
  void ClosePopup(bool playTransparentBack, bool hideCloseButton);
  /// `ClosePopup()` for a given one of several stacked popups.
  void Dismiss(FarmPopup& popup);
  /// Fits the back panel and the close button to the popup that remains, or gives the farm back when none does.
  void OnPopupHidden();
  void OnOutPopupClick();
  void SetElementPopupsImage(BoosterBonusType type);

  static void AddPopup(Ref<FarmPopup> popup);
  /// The first registered popup that is active, or null.
  static Ref<FarmPopup> ActivePopup();
  /// The first registered popup of `type`, or null.
  static Ref<FarmPopup> Find(PopupType type);
  static bool IsShown(PopupType type);
  static bool PopupIsShown();
  static int ActiveCount();
  static bool DailyDoubleShown();
  static bool PuzzleShown();
  static Ref<QuestsPopup> QuestPopupInstance();

 private:
  /// The active popup, unless it is already on its way out.
  static Ref<FarmPopup> ClosablePopup();
  void HideDismissed(FarmPopup& popup);
  void PutAwayFrame(bool playTransparentBack, bool hideCloseButton);

  bool darkened_ = false;
};

}  // namespace ludrel
