/*
 * Builds two separate things: the nodes of the online services and the rate dialog. BuildServices
 * adds the services one after another, and the order of its calls becomes their order in the tree.
 * BuildRateDialog makes a RateMeManager first and passes it to AddStars and AddAnswers, which hang
 * their views on it and send their taps back to it. The look of the send button follows its
 * `interactable` flag through a small component.
 */
#include "scenes/services/services_scene.h"

#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"
#include "services/ad_controllers.h"
#include "services/analytics/senders.h"
#include "services/income_achievement_updater.h"
#include "services/local_notification_wrapper.h"
#include "services/ludrel_iap.h"
#include "services/play_fab_manager.h"
#include "services/play_services_util.h"
#include "services/rate_me_manager.h"
#include "services/social/facebook_util.h"

namespace ludrel {
namespace {

/// The middle of the column to the right of the foreman.
constexpr float kColumn = 107;

/// Each service has a node to itself, since it may take that node out of the scene or destroy it.
template <class Service>
Service& AddService(Node& root, std::string name) {
  return root.AddChild(std::move(name)).Add<Service>();
}

/// Shows a grey face on a green button while it cannot be pressed.
class GreyWhileOff : public Component {
  // Looks at the button on each update, so code that changes `interactable` has nothing else to
  // call. Needs an Image and a Button on its own node.
  void Update() override { node().Get<Image>()->sprite = node().Get<Button>()->interactable ? on_ : off_; }

  // Loaded once with the component, so an update just picks between the two.
  Sprite on_ = Sprite::Load("ui/button-green"), off_ = Sprite::Load("ui/button-grey");
};

// Lays five stars in an arc about the middle one. Offsets run from -2 to 2, so x goes from -170 to
// 170 and y is 8, -4, -8, -4, 8, with the middle star highest. The tilt runs from 12 down to -12.
void AddStars(RateMeManager& dialog, Node& stage) {
  for (int number = 1; number <= 5; ++number) {
    const float offset = static_cast<float>(number - 3);
    Image& image = Icon(stage, "services/star", {offset * 85, offset * offset * 4 - 8}, 88);
    Node& node = image.node().SetName("Rate.Star" + std::to_string(number)).SetRotation(offset * -6);
    // A child of the star, so it takes on the star's tilt.
    Icon(node, "services/star-gloss", {}, 88);
    RateStar& star = node.Add<RateStar>();
    // The cast needs StarType to number its stars from 1 to 5, left to right.
    star.starType = static_cast<StarType>(number);
    star.StarImage = image;
    star.startColor = Color::Hex(0xc9d6ee);
    star.setColor = Color::Hex(0xffd23c);
    node.Add<Button>(Action(star, &RateStar::OnClick));
    // StarsList runs in the same order, so index 0 is the first star.
    dialog.StarsList.emplace_back(star);
  }
}

// Send, later, never and close have a handler each on the dialog. The two small buttons are 204
// wide and stand 108 to either side of the column, which leaves 12 between them.
void AddAnswers(RateMeManager& dialog, Node& body) {
  dialog.ConfirmButton = AddPopupButton(body, "Popup.Main", {"Rate.Send"}, {kColumn, 106}, {330, 84}).button;
  dialog.ConfirmButton->node().Add<GreyWhileOff>();
  dialog.ConfirmButton->onClick.Add({dialog, &RateMeManager::OnClickRate});
  TextButton(body, "Popup.Second", "blue", Term("Rate.Later"), {kColumn - 108, 190}, {204, 62},
             {dialog, &RateMeManager::OnClickRemind});
  TextButton(body, "Rate.Never", "cream", Term("Rate.Never"), {kColumn + 108, 190}, {204, 62},
             {dialog, &RateMeManager::OnClickCancel});
  RoundButton(body, "Popup.Close", "red", "icons/close", {364, -244}, 68, {dialog, &RateMeManager::CloseRatePopup});
}

}  // namespace

void BuildServices(Node& root) {
  AddService<AppsFlyerAnalyticsSender>(root, "AppsFlyer");
  AddService<GameAnalyticsSenderBase>(root, "GameAnalytics");
  AddService<EngineAnalyticsSender>(root, "EngineAnalytics");
  AddService<YandexAppMetricaSenderBase>(root, "AppMetrica");
  AddService<FacebookUtil>(root, "FacebookUtil");
  AddService<PlayFabManager>(root, "PlayFabManager");
  AddService<LudrelIAP>(root, "LudrelIAP");
  AddService<PlayServicesUtil>(root, "PlayServicesUtil");
  AddService<LocalNotificationWrapper>(root, "LocalNotificationWrapper");
  AddService<IncomeAchievementUpdater>(root, "IncomeAchievementUpdater");

  // The mediation controller shares the ad manager's node instead of having its own. Its platform
  // is set before it joins the manager's list, so the list holds no controller without one.
  AdManager& ads = AddService<AdManager>(root, "AdManager");
  auto& mediation = ads.node().Add<AdApplovinMaxController>();
  mediation.adControllerPlatform = AdManager::EAdControllerPlatform::Applovin;
  ads.adControllers.emplace_back(mediation);
}

// The manager sits on the layer itself, and the veil and the paper are its children. They can be
// hidden without switching the manager off.
RateMeManager& BuildRateDialog(Node& parent) {
  Node& root = Layer(parent, "RateDialog", order::kPopups);
  RateMeManager& dialog = root.Add<RateMeManager>();
  dialog.RateBlackPanel = Veil(root).node().SetActive(false);

  Node& popup = root.AddChild("RatePopup").Stretch();
  Node& body = *BuildPaper(popup, "Rate.Title").body;
  dialog.RatePopupAnimator = popup.Add<Animator>();
  PopStates(*dialog.RatePopupAnimator, body, "ShowPopup", "HidePopup");

  Panel(body, "popups/speech", {kColumn - 14, -151}, {482, 98});
  Label(body, Term("Rate.Question"), Inked(25), {kColumn, -155}, {426, 78});
  // The stars are children of the violet panel, so their places count from its centre.
  AddStars(dialog, Panel(body, "popups/stage-violet", {kColumn, -21}, {453, 142}).node());
  AddAnswers(dialog, body);
  AddForeman(body, {-258, 290}, 1.2f);
  return dialog;
}

}  // namespace ludrel
