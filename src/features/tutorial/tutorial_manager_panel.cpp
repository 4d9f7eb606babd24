// The goal panel, and what happens around it as a step begins and ends.
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/plots/income_maker.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/profit_ui.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

using Step = TutorEvent;

// The term completes the text key, the argument fills the placeholder in that text, and
// pictureScale sizes the step's picture.
struct Goal {
  const char* term;
  const char* argument = "";
  float pictureScale = 1;
};

/// In the order of the steps.
constexpr Goal kGoals[] = {
    {"01", "", 1.5f},
    {"03", "15"},
    {"04", "7"},
    {"02", "", 1.5f},
    {"CoalBooster"},
    {"032", "900"},
    {"05"},
    {"07"},
    {"032", "33K"},
    {"032", "16.0M"},
    {"06", "", 1.5f},
    {"Harvest"},
    {"IncreaseAll3x"},
    {"eco50"},
    {"UnlockArea3", "", 1.3f},
    {"WindBooster"},
    {"UnlockArea5", "", 1.5f},
    {"HeatBooster"},
    {"UnlockArea7", "", 1.5f},
    {"WaterBooster"},
    {"UnlockArea9", "", 1.5f},
    {"OpenDraw4"},
    {"OrderDraw", "", 1.5f},
    {"BuyDraw"},
    {"AllBoosters"},
    {"finish", "5"},
};
// Steps are numbered from 1, so the last step's number must equal the count of rows. A step added
// before Finish without its row stops the build here rather than shifting the texts.
static_assert(std::size(kGoals) == static_cast<size_t>(Step::Finish));

bool Collecting() { return GameManager::Mode == FarmMode::Collect; }

void Explain(InfoType subject) { PopupManager::Instance()->ShowPopup(PopupType::Info, true, false, {subject}); }

}  // namespace

// Sets up the current step. The order matters: ChooseFirstTarget picks a target, and PreTutorStep
// may then replace it according to the mode. The step is marked as ready through
// isTutorialEventEnd once the panel has arrived, or at once if it is already showing.
void TutorialManager::SetupCurrentEvent() {
  if (finishedTutorial()) return;
  const Step step = currentTutorialEvent();
  node().SetActive(true);
  // Some steps choose no target of their own and would otherwise keep the last step's. It also
  // makes AimIfNew treat the first target as new.
  activeObject = nullptr;
  Log("<color=#FF6DA6FF>[TutorialManager]</color> Setup Event: {}", ToString(step));
  ChooseFirstTarget(step);
  ShowGoal(step);
  PreTutorStep(step);
  AddColliders();
  ShowTutorial({this, [this] { isTutorialEventEnd = true; }});
}

// The goals count from 0 and the sprites from 1: step 6 takes kGoals[5], whose argument is "900",
// but sprite 6.
void TutorialManager::ShowGoal(TutorEvent step) {
  const int number = static_cast<int>(step);
  const Goal& goal = kGoals[number - 1];
  TutorText->SetText(Format(TF::Get(std::string("Locale/tutorial.goal.") + goal.term), goal.argument));
  TutorImage->sprite = tutorialSpriteList.at(number);
  TutorImage->node().SetScale(goal.pictureScale);
  TutorHeaderText->SetText(Format(TF::Get("tutorial.header"), number));
}

// Sets activeObject for a new step. With now false the finger is not moved yet; a later
// PointLater, often from PreTutorStep, brings it there.
void TutorialManager::ChooseFirstTarget(TutorEvent step) {
  const auto pointAtOnce = [this](Ref<Node> target, bool now) {
    activeObject = target;
    if (now) PointFinger(target);
  };
  switch (step) {
    case Step::UnlockArea1:
    case Step::Gain15:
      return pointAtOnce(Area1(), true);
    case Step::Plant7Units:
      return pointAtOnce(BuildButton(), false);
    case Step::UnlockArea2:
      return UpdateBuildMode(true);
    case Step::CoalBooster:
    case Step::WindBooster:
    case Step::HeatBooster:
    case Step::WaterBooster:
      // Forgets the ad result of an earlier step, so that this one starts from WasntReached.
      TutorAdEvent = TutorAdEvent::WasntReached;
      [[fallthrough]];
    case Step::AllBoosters:
      // CoalBooster and AllBoosters receive a target there. The other three boosters reach its
      // default branch, which clears the target and hides the finger.
      return UpdateX2Mode(true);
    case Step::Gain900:
      DisableFinger();
      [[fallthrough]];
    case Step::Gain33K:
    case Step::Gain16M:
      return ShowRaysLater(true);
    case Step::AutoProgress1:
      return pointAtOnce(MainMenuButton(), false);
    case Step::Recycle: {
      TutorAdEvent = TutorAdEvent::WasntReached;
      activeObject = Recycle;
      // Checked when it runs, not when it is created, because the shop may have opened while the
      // recycle button was still appearing.
      const auto point = [this] {
        if (!MainMenuManager::IsActive) PointLater();
      };
      return BonusManager::IsRecycleShown ? point() : BonusManager::Instance()->ShowRecyclePanelButton({this, point});
    }
    case Step::Harvest:
      return pointAtOnce(Collecting() ? HarvestButton() : nullptr, false);
    case Step::IncreaseAll3x:
      return pointAtOnce(MainMenuButton(), Collecting());
    case Step::Eco50:
      // The first plot has to be unlocked before the eco step can lead anywhere else, so until
      // then the target is Area1.
      return GameManager::GetIncomeMaker(1)->Unlocked ? UpdateEcoMode(true) : pointAtOnce(Area1(), false);
    case Step::OpenDraw4:
      return pointAtOnce(DrawButton(), false);
    case Step::OrderDraw:
      // Zero means that no price has been noted, which is how LeadToBox reads it.
      startTutorialDrawCount = 0;
      return pointAtOnce(PuzzleButton(), Collecting());
    case Step::BuyDraw:
      // Notes the price at the start of the step. LeadToBox takes a later difference from BoxPrice
      // as the sign of a purchase.
      startTutorialDrawCount = BoxPrice();
      return pointAtOnce(WayToFirstBox(), Collecting());
    default:
      return;
  }
}

// Runs after ChooseFirstTarget, so a target set here wins. It also opens the explanations and
// reveals the buttons that the step needs.
void TutorialManager::PreTutorStep(TutorEvent step) {
  const auto explainAndPoint = [this](InfoType subject) {
    Later(GameManager::wait05Second, [subject] { Explain(subject); });
    PointLater();
  };
  const FarmMode mode = GameManager::Mode;
  // The button that leaves the mode the player is in, since the step's own target may need that
  // mode closed first. Null in modes other than Eco and Build.
  const Ref<Node> wayBack = mode == FarmMode::Eco ? EcoButton() : mode == FarmMode::Build ? BuildButton() : nullptr;
  switch (step) {
    case Step::UnlockArea1:
      TutorGoalObject->SetActive(true);
      return;
    case Step::Plant7Units:
      // Points only after the button's show animation, because PointFinger ignores a target that
      // is still inactive or scaled to nothing.
      return GameManager::Instance()->InvokeAfterAnim(UIManager::Instance()->BuildButtonAnimator, "BuildButtonShow",
                                                      {this, [this] { PointLater(); }});
    case Step::AutoProgress1:
      MainMenuManager::Instance()->ShowMainMenuButton();
      activeObject = wayBack ? wayBack : MainMenuButton();
      PointLater(GameManager::wait15Second);
      MainMenuManager::Instance()->ShowAlert();
      return UIManager::Instance()->Accounting->UpdateUI();
    case Step::Harvest:
      Later(
          GameManager::waitOneSecond,
          [] {
            Explain(InfoType::HarvestInfo);
            UIManager::EnableInput();
          },
          [] { return Collecting() && PopupManager::ActiveCount() == 0; });
      // Picks by mode: the harvest button when collecting, otherwise the button of the mode to be
      // left. In X2 mode this gives null, and the PointLater below then does nothing.
      activeObject = Collecting() ? HarvestButton() : mode == FarmMode::AddFriendFarmers ? AddFriendsButton() : wayBack;
      return PointLater();
    case Step::CoalBooster:
      return explainAndPoint(InfoType::x2Info);
    case Step::Eco50:
      return explainAndPoint(InfoType::EcoInfo);
    case Step::OpenDraw4:
      return explainAndPoint(InfoType::DrawInfo);
    default:
      return;
  }
}

// Undoes or follows up what the step brought in. The rays switched on for Gain900 and Gain33K are
// switched off here, and after Gain16M they are destroyed for good.
void TutorialManager::PostTutorStep(TutorEvent step) {
  const UIManager& hud = *UIManager::Instance();
  switch (step) {
    case Step::UnlockArea2:
      return hud.X2ButtonAnimator->Play("BuildButtonShow");
    case Step::Gain900:
    case Step::Gain33K:
      return ShowRaysLater(false);
    case Step::Gain16M:
      return Later(GameManager::wait15Second, [this] { Destroy(BuildButtonRays); });
    case Step::IncreaseAll3x:
      return hud.EcoButtonAnimator->Play("BuildButtonShow");
    case Step::OpenDraw4:
      return Later(GameManager::wait05Second, [] { Explain(InfoType::Coal2Info); });
    case Step::Finish:
      return Later(GameManager::wait25Second, [this] { TutorGoalObject->SetActive(false); });
    default:
      return;
  }
}

void TutorialManager::ShowRaysLater(bool shown) {
  Later(GameManager::wait07Second, [this, shown] {
    // Tested inside the delayed call, because the rays may have been destroyed by the time it
    // runs.
    if (BuildButtonRays) BuildButtonRays->SetActive(shown);
  });
}

// Brings the panel in and then runs postAction. isTutorialShow turns true as the animation starts,
// so a second call during it runs its own postAction at once. A call made while the panel is
// sliding out is dropped along with its postAction.
void TutorialManager::ShowTutorial(Action postAction) {
  if (finishedTutorial() || isTutorialShow) return postAction();
  if (AnimationIsPlayed) return;
  // The panel can be called up before the step's set-up has run, and must not come blank or with the last goal.
  ShowGoal(currentTutorialEvent());
  AnimationIsPlayed = isTutorialShow = true;
  // The goal may have been met while the panel was still moving, so it is tried again on arrival,
  // after postAction has run.
  const auto arrived = [this, postAction] {
    AnimationIsPlayed = false;
    postAction();
    TryFinishTutorStep(false);
  };
  GameManager::Instance()->InvokeAfterAnim(tutorAnimator, "TutorShowAnim", {this, arrived});
}

// Still works after the last step as long as the panel is up. The finger is hidden only on
// request, so the panel can leave while the finger stays.
void TutorialManager::HideTutorial(bool isFingerHide, bool hideAndFinish) {
  if (finishedTutorial() && !isTutorialShow) return;
  if (isFingerHide) DisableFinger();
  AnimationIsPlayed = true;
  // Cleared before the animation starts, so that ShowTutorial does not take a departing panel for
  // one that is showing.
  isTutorialShow = false;
  const auto gone = [this, hideAndFinish] {
    AnimationIsPlayed = false;
    // Waits for the panel to be gone, so that the step does not end while it is still on screen.
    if (hideAndFinish) TryFinishTutorStep(false);
  };
  GameManager::Instance()->InvokeAfterAnim(tutorAnimator, hideAndFinish ? "TutorFinishHideAnim" : "TutorHideAnim",
                                           {this, gone});
}

void TutorialManager::TutorialEndSound() { finishedTutorial() ? SFX::LvlUp() : SFX::TutorComplete(); }

}  // namespace ludrel
