/*
 * Builds one farm plot and hands its parts to the game components that run it. BuildPlot ties the
 * maker, its touch handler and its view to one another, then gives the view the locked ground, the
 * price sign and the touch effects. From then on the sign follows the ground: a Trim reads once a
 * frame which ground picture is on and sets the decoration to match. The effects have a canvas one
 * step above the faces of the plot panels.
 */
#include "core/plots/income_maker.h"
#include "core/plots/income_maker_touch_input_handler.h"
#include "core/plots/income_maker_ui.h"
#include "core/plots/income_unlock_ui.h"
#include "scenes/farm/parts.h"
#include "scenes/farm/sites.h"
#include "scenes/farm/trim.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

constexpr float kSignScale = 0.95f;

/// A padlock hangs on the sign until the player can pay; then it rocks in a glow and shows what will be built.
void AddPriceSign(IncomeUnlockUI& view, const Site& site) {
  Node& post = Group(view.node(), "Sign", {0, 16});
  Node& glow = Breathe(Art(post, "farm/glow", {0, -54}, 1.9f).node(), 1.12f, 1.6f);
  Node& sign = Group(post, "Board");
  view.ResourceImage = Art(sign, "world/price-sign", {}, kSignScale);
  view.CoinImage = Icon(sign, "icons/coin", {-41, -52}, 36);
  view.MoneyToUnlock = Label(sign, "", Outlined(26), {18, -53}, {82, 36});
  Node& lock = Icon(sign, "icons/lock", {0, -86}, 36).node();
  Node& emblem = Bob(Icon(sign, site.emblem, {0, -96}, 46).node(), 4, 1.2f);

  Animator& rocking = sign.Add<Animator>();
  // Turns the board back to 0, or one stopped in mid-swing would stay up to 3 degrees askew.
  rocking.State("Still").Set(sign, Prop::Rotation, 0);
  rocking.State("Inviting", 1.6f).Track(sign, Prop::Rotation, {{0, 0}, {0.15, 3}, {0.4, -3}, {0.6, 0}}).Loop();

  // PossibleImage decides everything: on, it gives emblem, glow and rocking; off, the lock alone.
  // The captured names are references to nodes and components, so they outlast this call; a plain
  // local captured here would dangle.
  view.node().Add<Trim>(Action(view, [&] {
    const bool affordable = view.PossibleImage->Enabled();
    post.SetActive(!view.Unlocked());
    lock.SetActive(!affordable);
    emblem.SetActive(affordable);
    glow.SetActive(affordable);
    rocking.Play(affordable ? "Inviting" : "Still");
  }));
}

IncomeUnlockUI& AddGround(Node& plot, const Site& site) {
  Art(plot, "world/plot-base");  // It stays when a popup puts the rest out of sight.
  auto& view = Group(plot, "UnlockPanel").Add<IncomeUnlockUI>();
  view.PossibleImage = Art(view.node(), "farm/ground-ready");
  view.ImpossibleImage = Art(view.node(), "farm/ground-barren");
  AddPriceSign(view, site);
  return view;
}

/// Throws up one token for each touch. The rows are the leaf, the areas' emblems and the hard hat.
ParticleSystem& AddTokens(Node& effects, Vec2 from) {
  auto& tokens = Group(effects, "Tokens", from, {40, 10}).Add<ParticleSystem>();
  tokens.sprites.push_back(Sprite::Load("icons/eco"));
  // An emblem's row equals its area: the leaf takes row 0, so Gas, area 6, is row 6, and the hard
  // hat ends the list as row 10. Reordering kSites would break this.
  for (const Site& site : kSites) tokens.sprites.push_back(Sprite::Load(site.emblem));
  tokens.sprites.push_back(Sprite::Load("farm/hard-hat"));
  tokens.lifetime = 0.8;
  tokens.speed = {260, 320};
  tokens.direction = {70, 110};
  tokens.gravity = {0, 420};
  tokens.size = {0.55, 0.65};
  tokens.spin = {-70, 70};
  tokens.fadeOut = 0.4f;
  return tokens;
}

Animator& AddTouchLight(Node& effects) {
  Image& glow = Art(effects, "farm/glow", {0, -25}, 1.8f);
  glow.additive = true;
  Node& light = glow.node();
  Animator& animator = light.Add<Animator>();
  animator.State("Dark").Set(light, Prop::Alpha, 0);
  animator.State("TouchLight", 0.35f)
      .Track(light, Prop::Alpha, {{0, 0}, {0.06, 0.55}, {0.35, 0}})
      .Track(light, Prop::Scale, {{0, 0.6}, {0.35, 1.15, Ease::OutQuad}});
  return animator;
}

Node& AddUnlockStars(Node& effects) {
  ParticleSystem& stars = StarBurst(effects, {0, -30}, 150);
  stars.playOnEnable = true;
  // The view plays it at three times its speed.
  stars.lifetime = {stars.lifetime.min * 3, stars.lifetime.max * 3};
  stars.speed = {stars.speed.min / 3, stars.speed.max / 3};
  // Gravity acts through time squared, so threefold speed makes it count nine times. A star meant
  // to fly for 1 s gets 3 s, spends them in 1 s and covers the same path.
  stars.gravity = stars.gravity / 9;
  stars.drag /= 3;
  return stars.node().SetActive(false);
}

}  // namespace

void BuildPlot(Node& stage, const Site& site) {
  Node& node = Group(stage, Format("Plot{0}", site.area), site.centre, kPlotTouchSize);
  auto& plot = node.Add<IncomeMaker>();
  auto& touch = node.Add<IncomeMakerTouchInputHandler>();
  auto& view = node.Add<IncomeMakerUI>();
  node.Add<AudioSource>();
  plot.Area = site.area;
  plot.IncomeUI = view;
  plot.TouchHandler = touch;
  touch.IncomeMaker = plot;

  view.UnlockPanel = AddGround(node, site);
  view.performCounterTextColor = kWhite;
  view.lowCounterTextColor = kGold;

  Node& effects = Group(node, "Effects");
  effects.Add<Canvas>(order::kPlotPanels + 1);
  view.TouchLightAnimator = AddTouchLight(effects);
  view.ResourscesParticle = AddTokens(effects, {0, -30});
  view.BuildEcoParticle = AddTokens(effects, {0, 20});
  view.StarExplosion = AddUnlockStars(effects);
}

}  // namespace ludrel
