#include "scenes/start_scene.h"

#include "data/db_manager.h"
#include "engine/engine.h"
#include "scenes/kit/figure.h"
#include "scenes/kit/kit.h"
#include "shell/loading_tips.h"
#include "shell/quality_manager.h"
#include "shell/scene_loader.h"
#include "shell/start_script.h"
#include "shell/widgets/animation_hooks.h"
#include "shell/widgets/screen_adapters.h"

namespace ludrel {
namespace {

constexpr Vec2 kLogoPlace{20, -232};

/// Lets a screen of any shape be covered by pictures about 1800 by 1000 design pixels large.
void FitToScreen(Node& node) {
  node.Add<CanvasScaler>();
  node.Add<UiCanvasScaler>();
}

/// What the loading screen and the closing clouds share. On long screens it shrinks back to fit their height.
Node& AddPoster(Node& parent) {
  Node& poster = Group(parent, "Poster");
  auto& scale = poster.Add<UiScale>();
  scale.OffsetForIPhoneX = false;
  scale.scaleFactor = 0.9f;
  return poster;
}

void AddSky(Node& poster) {
  // Sky and sea go on for windows taller than the picture. The sea lies under all, which spares drawing the farm that
  // is built beneath.
  Veil(Group(poster, "Beyond", {0, 0}, {4000, 8000}), Color::Hex(0x1c86d6));
  Veil(Group(poster, "Beyond", {0, -2000}, {4000, 4000}), Color::Hex(0x2f94e8));
  Panel(poster, "loading/sky", {0, -240}, {2400, 560}).preserveAspect = false;
  Rays(poster, kLogoPlace, 1100, kWhite.WithAlpha(0.55f));
  for (const Vec2 at : {Vec2(-520, -270), Vec2(540, -250), Vec2(-740, -200), Vec2(760, -310), Vec2(-300, -420)}) {
    Bob(Art(poster, "world/cloud", at, 1.3f).node(), 6, 5);
  }
}

/// The plots are there from the start, and a plant springs up on one after another. `delay` < 0 shows them built.
void AddLand(Node& poster, float delay) {
  Art(poster, "loading/land", {0, 100});
  const char* plants[] = {"coal", "wind", "nuke", "sun", "oil"};
  for (int i = 0; i < 5; ++i) {
    Node& plot = Group(poster, "Plot", {(i - 2) * 236, i % 2 ? 124 : 96});
    Art(plot, "world/plot-base");
    Node& plant = Figure(plot, Format("plants/{0}-2", plants[i]));
    if (delay < 0) continue;
    const float start = 0.3f + delay * static_cast<float>(i);
    plot.Add<Animator>()
        .State("Build", start + 0.5f)
        .Track(plant, Prop::Scale, {{0, 0}, {start, 0}, {start + 0.5, 1, Ease::OutBack}});
  }
}

Node& AddLogo(Node& poster) { return Art(poster, "loading/logo", kLogoPlace).node(); }

Image& AddBar(Node& poster) {
  Node& well = Panel(poster, "ui/well", {0, 318}, {636, 44}).node();
  Image& charge = Art(well, "loading/charge");
  charge.fillAmount = 0;
  Breathe(Icon(well, "icons/coin", {-322, 0}, 66).node(), 1.08f, 1.2f);
  return charge;
}

void BuildLoadingScreen(Node& screen) {
  FitToScreen(screen);
  Node& poster = AddPoster(screen);
  AddSky(poster);
  Bob(Art(poster, "world/balloon", {450, -170}, 1.2f).node(), 10, 4);
  AddLand(poster, 1.1f);
  AddLogo(poster);
  Sparkles(poster, kLogoPlace, {620, 170});
  Sway(Art(poster, "world/boat", {520, 320}, 1.2f).node(), 3, 3);

  Node& card = Panel(poster, "ui/card", {0, 250}, {760, 72}).node().SetActive(false);
  card.Add<Animator>().State("Appear", 0.3f).Track(card, Prop::Scale, {{0, 0.7}, {0.3, 1, Ease::OutBack}});
  Art(poster, "loading/jetty", {-516, 312});
  Art(poster, "pictures/foreman", {-502, 316}, 0.46f);

  auto& loader = screen.Add<StartScript>();
  auto& tips = screen.Add<LoadingTips>();
  loader.loadingTips = tips;
  loader.LoaderProgress = AddBar(poster);
  tips.Tips = card;
  tips.loadingTipsText = Label(card, "", Inked(23), {0, -3}, {724, 58});
  tips.loadingProgressText = Label(poster, "", Outlined(20), {0, 317}, {560, 30});
}

}  // namespace

void BuildStartScene(Node& root) {
  AddCatalogue(root.AddChild("Catalogue"));
  root.AddChild("SceneLoader").Add<SceneLoader>();
  BuildLoadingScreen(Layer(root, "LoadingScreen", order::kLoading));
}

void BuildQualityManager(Node& root) {
  root.Add<Canvas>(order::kClouds);
  FitToScreen(root);
  Node& clouds = root.AddChild("Clouds").Stretch().SetHitShape(HitShape::Box).SetActive(false);

  // The loading screen is gone by the time the clouds roll in, so they close over a copy of its picture.
  Node& backdrop = AddPoster(clouds);
  AddSky(backdrop);
  AddLand(backdrop, -1);
  Node& right = Art(clouds, "loading/cloud-bank", {420, 0}).node().SetScale({-1, 1});
  Node& left = Art(clouds, "loading/cloud-bank", {-420, 0}).node();
  Node& logo = AddLogo(AddPoster(clouds));

  constexpr float kAway = 1150, kClosing = 0.9f, kOpening = 1.2f;
  const Action sound{clouds.Add<HugeCloudsSoundController>(), &HugeCloudsSoundController::StartCloudsSound};
  auto& animator = clouds.Add<Animator>();
  animator.State("Open").Set(left, Prop::X, -kAway).Set(right, Prop::X, kAway);
  animator.State("HugeClouds_Show", kClosing)
      .Track(left, Prop::X, {{0, -kAway}, {kClosing, 0, Ease::OutCubic}})
      .Track(right, Prop::X, {{0, kAway}, {kClosing, 0, Ease::OutCubic}})
      .Track(logo, Prop::Y, {{0, 0}, {kClosing, -kLogoPlace.y}});
  animator.State("HugeClouds_Hide", kOpening)
      .Set(backdrop, Prop::Active, 0)
      .Track(left, Prop::X, {{0, 0}, {kOpening, -kAway, Ease::InQuad}})
      .Track(right, Prop::X, {{0, 0}, {kOpening, kAway, Ease::InQuad}})
      .Track(logo, Prop::Scale, {{0, 1}, {0.4, 0, Ease::InBack}})
      .Event(0.05f, sound);
  root.Add<QualityManager>().WaitAnimator = animator;
}

}  // namespace ludrel
