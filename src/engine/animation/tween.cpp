/*
 * Plays queues of timed steps on nodes. The builder methods only append steps; `AdvanceAll` later
 * feeds time to each tween in the shared list, and `Advance` begins, applies and finishes the
 * steps in order. Ending a tween merely sets a flag, and the list is swept after the pass, so
 * tween pointers stay valid while callbacks run. `Of` passes over ended tweens, so the static
 * methods act only on live ones.
 */
#include "engine/animation/tween.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace ludrel {
namespace {

// Lets a step end on the frame where rounding leaves the sum of the deltas a hair short of its
// length.
constexpr float kSlack = 1e-5f;

std::vector<std::unique_ptr<Tween>> tweens;

}  // namespace

Tween::Tween(Node& node) : node_(node) {}

// Uses `new` because `std::make_unique` cannot reach the private constructor.
Tween& Tween::On(Node& node) { return *tweens.emplace_back(new Tween(node)); }

std::vector<Tween*> Tween::Of(const Node& node) {
  std::vector<Tween*> found;
  for (const auto& tween : tweens) {
    if (!tween->ended_ && tween->node_ == &node) found.push_back(tween.get());
  }
  return found;
}

void Tween::Kill(const Node& node) {
  for (Tween* tween : Of(node)) tween->Stop();
}

void Tween::Complete(const Node& node) {
  for (Tween* tween : Of(node)) {
    // One round is left and infinite time to spend, so `Advance` runs through every remaining
    // step, and even an endless tween ends.
    tween->rounds_ = 1;
    tween->Advance(std::numeric_limits<float>::infinity());
  }
}

void Tween::Rewind(const Node& node) {
  const std::vector<Tween*> found = Of(node);
  // Goes backwards through tweens and steps so that the earliest starting value is written last.
  // After steps from 1 to 2 and from 2 to 3, it sets 2 and then 1. Steps that have not begun have
  // no `apply` and are skipped.
  std::for_each(found.rbegin(), found.rend(), [](Tween* tween) {
    tween->Stop();
    std::for_each(tween->steps_.rbegin(), tween->steps_.rend(), [](const Step& step) {
      if (step.apply) step.apply(0);
    });
  });
}

bool Tween::Playing(const Node& node) { return !Of(node).empty(); }

template <class Get, class Set, class Value>
Tween& Tween::To(Get get, Set set, Value to, float seconds, Ease ease) {
  steps_.push_back({seconds, ease, [get, set, to](Node& node) -> Apply {
                      // `from` is a copy taken when the step begins, not when it is queued. At 1
                      // the target itself is set, free of rounding in `Lerp`.
                      return
                          [&node, set, to, from = get(node)](float t) { set(node, t == 1 ? to : Lerp(from, to, t)); };
                    }});
  return *this;
}

Tween& Tween::Scale(Vec2 to, float seconds, Ease ease) {
  return To(
      std::mem_fn(&Node::Scale), [](Node& node, Vec2 scale) { node.SetScale(scale); }, to, seconds, ease);
}

Tween& Tween::Move(Vec2 to, float seconds, Ease ease) {
  return To(std::mem_fn(&Node::Position), std::mem_fn(&Node::SetPosition), to, seconds, ease);
}

Tween& Tween::MoveLocal(Vec2 to, float seconds, Ease ease) {
  return To(
      std::mem_fn(&Node::LocalPosition), [](Node& node, Vec2 position) { node.At(position); }, to, seconds, ease);
}

Tween& Tween::Rotate(float toDegrees, float seconds, Ease ease) {
  return To(std::mem_fn(&Node::Rotation), std::mem_fn(&Node::SetRotation), toDegrees, seconds, ease);
}

Tween& Tween::Fade(float to, float seconds, Ease ease) {
  return To(std::mem_fn(&Node::Alpha), std::mem_fn(&Node::SetAlpha), to, seconds, ease);
}

Tween& Tween::Tint(Color to, float seconds, Ease ease) {
  const auto color = [](Node& node) -> Color& { return Ref(node.Get<Graphic>())->color; };
  return To(
      color, [color](Node& node, Color value) { color(node) = value; }, to, seconds, ease);
}

Tween& Tween::Fill(float to, float seconds, Ease ease) {
  const auto fill = [](Node& node) -> float& { return Ref(node.Get<Image>())->fillAmount; };
  return To(
      fill, [fill](Node& node, float value) { fill(node) = value; }, to, seconds, ease);
}

Tween& Tween::PunchScale(Vec2 amount, float seconds, int vibrato, float elasticity) {
  // A whole number of half-swings, at least two: 10 a second over 0.35 seconds gives 3.
  const float halfSwings = std::max(2.f, std::floor(vibrato * seconds));
  steps_.push_back({seconds, Ease::Linear, [=](Node& node) -> Apply {
                      return [=, &node, rest = node.Scale()](float t) {
                        const float swing = std::sin(t * halfSwings * kPi) * (1 - t);
                        node.SetScale(rest + amount * (swing < 0 ? swing * elasticity : swing));
                      };
                    }});
  return *this;
}

Tween& Tween::Run(Callback<float> apply, float seconds, Ease ease) {
  steps_.push_back({seconds, ease, [apply = std::move(apply)](Node&) -> Apply { return apply; }});
  return *this;
}

Tween& Tween::Delay(float seconds) {
  steps_.push_back({seconds, Ease::Linear, nullptr});
  return *this;
}

Tween& Tween::Call(Action action) {
  steps_.push_back({0, Ease::Linear, nullptr, std::move(action)});
  return *this;
}

Tween& Tween::Repeat(int count) {
  rounds_ = count;
  return *this;
}

Tween& Tween::Unscaled() {
  unscaled_ = true;
  return *this;
}

// Time left over from one step goes to the next: with steps of 0.2 and 0.125 seconds, 0.25 seconds
// finish the first and put the second at 0.05. At most one round is played per call; the rest
// stays in `elapsed_`.
void Tween::Advance(float seconds) {
  elapsed_ += seconds;
  // A callback may stop or complete this very tween, so each turn looks at it afresh.
  while (!ended_ && node_ && index_ < steps_.size()) {
    Step& step = steps_[index_];
    if (!std::exchange(begun_, true) && step.begin) step.apply = step.begin(*node_);
    // A step of no length fails this test, so the division below never sees its zero.
    if (elapsed_ + kSlack < step.seconds) {
      if (step.apply) step.apply(Eased(step.ease, elapsed_ / step.seconds));
      return;
    }
    // Moves on before the calls below, so a callback that completes this tween carries on from the
    // next step instead of repeating this one.
    elapsed_ -= step.seconds;
    ++index_;
    begun_ = false;
    if (step.apply) step.apply(1);
    step.call();
  }
  index_ = 0;
  if (!node_ || --rounds_ == 0) ended_ = true;
  // Holds an endless count at -1, where it would otherwise sink by one each round.
  rounds_ = std::max(rounds_, -1);
}

void Tween::AdvanceAll() {
  // The count is taken beforehand, so tweens added by callbacks wait for the next pass. Indexing
  // still works when the list grows and moves.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    Tween& tween = *tweens[i];
    // Stays true if `Advance` does not run to its end; the tween is then stopped rather than
    // failing again every frame.
    bool failed = true;
    Guarded([&] {
      tween.Advance(tween.unscaled_ ? Time::UnscaledDelta() : Time::Delta());
      failed = false;
    });
    if (failed) tween.Stop();
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->ended_; });
}

size_t Tween::Count() { return tweens.size(); }

}  // namespace ludrel
