/*
 * Registers a builder for each quality, site and grade. When a template is built, the plant gets a
 * figure, the plot's panels, a particle system for the goods and an animator whose events set off
 * the particles. The states move only the figure, so the goods beside it keep their size while it
 * shrinks.
 */
#include "core/plots/income_maker_ui.h"
#include "scenes/farm/farm.h"
#include "scenes/farm/plot_panels.h"
#include "scenes/farm/sites.h"
#include "scenes/kit/figure.h"
#include "scenes/kit/kit.h"
#include "shell/widgets/animation_hooks.h"

namespace ludrel {
namespace {

constexpr int kGrades = 3;

ParticleSystem& AddGoods(Node& plant, const Site& site) {
  auto& goods = Group(plant, "Goods", {0, -30}, {60, 20}).Add<ParticleSystem>();
  goods.sprites = {Sprite::Load(site.emblem), Sprite::Load("icons/coin"), Sprite::Load("icons/star")};
  goods.lifetime = {0.6, 0.9};
  goods.speed = {220, 380};
  goods.direction = {50, 130};
  goods.gravity = {0, 800};
  goods.size = {0.3, 0.5};
  goods.spin = {-200, 200};
  return goods;
}

/// Every plant has the states of the first: the plot asks for them by that name.
void AddStates(Node& plant, Node& figure, ParticleSystem& goods) {
  Animator& animator = plant.Add<Animator>();
  const auto addState = [&](std::string name, float length) -> Clip& {
    // Any of them may cut another short.
    return animator.State(std::move(name), length).Set(figure, Prop::X, 0).Set(figure, Prop::Scale, 1);
  };
  // The count is copied because the event fires after this function has returned; the particle
  // system belongs to the same plant.
  const auto spill = [&goods](int count) { return Action(goods, [&goods, count] { goods.Emit(count); }); };

  addState("Appear", 0.45f)
      .Track(figure, Prop::Scale, {{0, 0.2}, {0.45, 1, Ease::OutBack}})
      .Event(0.1f, {plant.Add<BuiilIncomeAnimationControl>(), &BuiilIncomeAnimationControl::BuildIncomeSound})
      .Then("Idle");
  // Has no length: it only puts the figure back to its resting X and scale.
  addState("Idle", 0);
  addState("Collect_Coal1", 0.35f)
      .Track(figure, Prop::ScaleY, {{0, 1}, {0.08, 0.92}, {0.2, 1.06}, {0.35, 1}})
      .Then("Idle");
  addState("PreHarvest_Coal1", 0.3f)
      .Track(figure, Prop::X, {{0, 0}, {0.05, -5}, {0.12, 5}, {0.2, -3}, {0.3, 0}})
      .Track(figure, Prop::ScaleY, {{0, 1}, {0.08, 0.9}, {0.3, 1, Ease::OutBack}})
      .Event(0.02f, spill(4))
      .Then("Idle");
  // Nothing follows this state, so the figure stays shrunk to nothing until another is played. The
  // goods burst out at 0.1 s, while it is still swelling.
  addState("Harvest_Coal1", 0.7f)
      .Track(figure, Prop::Scale, {{0, 1}, {0.15, 1.12}, {0.55, 0, Ease::InBack}})
      .Track(figure, Prop::Y, {{0, 0}, {0.15, 0}, {0.55, -70, Ease::InQuad}})
      .Event(0.1f, spill(18));
}

void BuildPlant(Node& plant, const Site& site, int grade) {
  plant.SetActive(false);  // It waits out of sight until its plot is bought.
  Node& figure = Group(plant, "Figure");
  Figure(figure, Format("plants/{0}-{1}", site.picture, grade));
  BuildPlotPanels(plant, figure);
  AddStates(plant, figure, AddGoods(plant, site));
}

}  // namespace

void RegisterPlantTemplates() {
  for (const char* quality : {"HD", "SD"}) {
    for (const Site& site : kSites) {
      for (int grade = 1; grade <= kGrades; ++grade) {
        // The quality changes only the path; both build the same plant. The site is captured by
        // reference, so kSites must outlive the templates, while the loop's grade is copied.
        Templates::Register(IncomeMakerUI::TemplatePath(quality, Format("{0}{1}", site.kind, grade)),
                            [&site, grade](Node& plant) { BuildPlant(plant, site, grade); });
      }
    }
  }
}

}  // namespace ludrel
