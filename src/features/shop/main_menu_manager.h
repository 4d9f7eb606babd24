/// The shop overlay with its seven tabs, and the HUD pieces that lead to it: the menu button with its alert, the
/// drawing-box button with its counter, and the summary of the drawing collection.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class SettingsMenuManager;

class MainMenuManager : public Component, public Singleton<MainMenuManager> {
 public:
  /// The overlay is open.
  static inline bool IsActive = false;
  /// The overlay was opened by the menu button or on the store tab.
  static inline bool mainMenuShow = false;
  static inline bool mainMenuButtonShow = false;

  static bool CanBeShown();

  void OnCreate() override;
  void Start() override;

  void ShowMainMenu();
  void HideMainMenu();
  void ShowCoinMenu();
  void ShowSharesMenu();
  void ShowBucksMenu();
  void ShowStorageMenu();
  void ShowShoeBoxMenu(bool updateMainMenu);
  void ShowIAPMenu();
  void ShowSettingsMenu();
  void HideAllSubMenus();

  /// Refills every slot, when `force` or `RefreshOnShow` is set.
  void RefreshAll(bool force);
  /// Prepares the slots without showing the overlay.
  void ImitateMainMenu();

  void ShowMainMenuButton();
  void HideMainMenuButton();
  void ShowAlert();
  void HideAlert();
  void BoxButtonShow();
  void BoxButtonHide();

  void UpdateCardMenu();
  /// Updates the box counter at once, and the whole summary half a second after the last call of a burst.
  void UpdateCardMenuOnce();

  bool RefreshOnShow = true;

  Ref<Animator> MainMenuButton;
  Ref<Node> MainMenuButtonSign;
  Ref<Animator> MainMenuButtonBox;
  Ref<Text> MainMenuButtonBoxCounter;

  Ref<Node> MainMenu, CloseButton;
  Ref<Node> CoinsMenu, BucksMenu, SharesMenu, StorageMenu, ShoeBoxMenu, IAPMenu;
  Ref<SettingsMenuManager> SettingsMenu;
  Ref<Node> CoinsMenuButton, BucksMenuButton, SharesMenuButton, IAPMenuButton, StorageMenuButton, ShoeBoxMenuButton,
      SettingsMenuButton;
  Ref<Node> StorageMenuLocker, ShoeBoxLocker;
  Ref<Text> ShoeBoxLockerDescriptionText, ShoeBoxLockerCounterText;
  Ref<Image> PuzzleSign;

 private:
  /// When the tutorial's finger is re-aimed as the overlay opens.
  enum class PointerUpdate { None, AtOnce, Delayed };

  void SelectTab(Node& button, Node& page);
  /// Opens the overlay on the selected tab. False when it was open already.
  bool Present(PointerUpdate onOpening);
  void RestoreHud();
  void HideHudEntries(bool withMenuButton);
  void UpdateShoeBoxLocker();
  void UpdateBoxCounter();

  Ref<Animator> mainMenuAnimator;
  int updateCardAttempts = 0;
};

}  // namespace ludrel
