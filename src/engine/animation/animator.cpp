/*
 * Builds clips out of tracks and timed events, and plays them one at a time. Each Advance first
 * follows transitions, then moves the time, applies the tracks, fires the events it has passed,
 * and last goes on to the clip's follower. Tracks and events can call outside code that switches
 * the state in mid-step, so the entry counter is compared after them and the step is dropped if it
 * has moved.
 */
#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace ludrel {
namespace {

/// A state that lasts a whole number of frames ends with the last of them, whatever the rounding.
constexpr float kSlack = 1e-4f;

// Needs at least one key, in rising order of time. Before the first key its value holds, and after
// the last key the last. With keys 0 at time 0 and 10 at time 2, time 0.5 is a quarter of the way,
// shaped by the ease of the later key. Of two keys at the same time the later one wins, and the
// divisor cannot be zero.
float ValueAt(const std::vector<Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

// The single-axis cases read the other axis back from the node, so tracks for X and Y can run side
// by side.
void SetProperty(Node& node, Prop property, float value) {
  switch (property) {
    case Prop::X:
      node.SetShift({value, node.Shift().y});
      break;
    case Prop::Y:
      node.SetShift({node.Shift().x, value});
      break;
    case Prop::Scale:
      node.SetScale(value);
      break;
    case Prop::ScaleX:
      node.SetScale({value, node.Scale().y});
      break;
    case Prop::ScaleY:
      node.SetScale({node.Scale().x, value});
      break;
    case Prop::Rotation:
      node.SetRotation(value);
      break;
    case Prop::Alpha:
      node.SetAlpha(value);
      break;
    case Prop::Active:
      node.SetActive(value > 0.5f);
      break;
    case Prop::Fill:
      Ref(node.Get<Image>())->fillAmount = value;
      break;
  }
}

}  // namespace

// A track without keys is dropped, because ValueAt reads the first key unconditionally.
Clip& Clip::Track(Node& target, Prop property, std::vector<Key> keys) {
  if (!keys.empty()) curves_.push_back({target, property, {}, std::move(keys)});
  return *this;
}

// The null target is what makes Sample hand the value to the function.
Clip& Clip::Track(Callback<float> apply, std::vector<Key> keys) {
  if (!keys.empty()) curves_.push_back({nullptr, {}, std::move(apply), std::move(keys)});
  return *this;
}

// Keeps the events sorted by time, and those of equal time in the order they were added.
Clip& Clip::Event(float time, Action action) {
  cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(action)});
  return *this;
}

Clip& Clip::Loop(float phase) {
  loops_ = true;
  phase_ = phase;
  return *this;
}

Clip& Clip::Then(std::string state) {
  next_ = std::move(state);
  return *this;
}

// Tracks are applied in the order they were added, so the later of two on the same property
// decides.
void Clip::Sample(float time) const {
  for (const Curve& curve : curves_) {
    const float value = ValueAt(curve.keys, time);
    if (Node* target = curve.target.get()) {
      SetProperty(*target, curve.property, value);
    } else {
      curve.apply(value);
    }
  }
}

// The deque keeps its elements in place when it grows at the end, so the returned reference and
// `current_` stay valid as more states are added.
Clip& Animator::State(std::string name, float length) { return clips_.emplace_back(std::move(name), length); }

void Animator::Transition(std::string from, std::string to, std::string parameter, bool value) {
  edges_.push_back({std::move(from), std::move(to), std::move(parameter), value});
}

const Clip* Animator::Find(std::string_view state) const {
  const auto found = std::ranges::find(clips_, state, &Clip::name_);
  return found == clips_.end() ? nullptr : &*found;
}

const Clip* Animator::Require(std::string_view state) const {
  const Clip* clip = Find(state);
  if (!clip) LogMissing("animator state", fmt::format("{} on {}", state, node().Name()));
  return clip;
}

void Animator::Play(std::string_view state) {
  if (!current_ || current_->name_ != state) PlayFromStart(state);
}

void Animator::PlayFromStart(std::string_view state) {
  if (const Clip* clip = Require(state)) Enter(*clip);
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return current_ ? current_->name_ : none;
}

float Animator::Length(std::string_view state) const {
  const Clip* clip = Require(state);
  return clip ? clip->length_ : 0;
}

// The first edge can answer for the parameter because SetParameter writes to each edge of that
// name. An unknown name gives false and is not logged.
bool Animator::GetBool(std::string_view parameter) const {
  const auto found = std::ranges::find(edges_, parameter, &Edge::parameter);
  return found != edges_.end() && found->value;
}

void Animator::SetBool(std::string_view parameter, bool value) { SetParameter(parameter, &Edge::value, value); }

void Animator::SetTrigger(std::string_view parameter) { SetParameter(parameter, &Edge::triggered, true); }

void Animator::SetParameter(std::string_view parameter, bool Edge::*member, bool value) {
  bool known = false;
  for (Edge& edge : edges_) {
    if (edge.parameter != parameter) continue;
    edge.*member = value;
    known = true;
  }
  if (!known) LogMissing("animator parameter", fmt::format("{} on {}", parameter, node().Name()));
}

// Enters the default only if nothing is current, so a component that was merely disabled goes on
// where it stopped.
void Animator::OnEnable() {
  if (!current_ && !clips_.empty()) Enter(clips_.front());
}

// Only a node that has become inactive forgets its state. The counter is raised as well, so that a
// step under way notices that `current_` is gone.
void Animator::OnDisable() {
  if (!node().ActiveInHierarchy()) {
    current_ = nullptr;
    ++entries_;
  }
}

void Animator::Enter(const Clip& clip) {
  current_ = &clip;
  ++entries_;
  // A phase of 0.25 in a clip of length 2 starts it at 0.5.
  time_ = clip.phase_ * clip.length_;
  finished_ = false;
  fresh_ = true;
  if (Enabled()) clip.Sample(time_);
}

// The first edge that fits is taken, so the order of adding them is their priority. Values start
// out false, so an edge that wants false holds before any SetBool.
void Animator::FollowEdges() {
  for (Edge& edge : edges_) {
    // An edge from any state skips its own target unless triggered; otherwise a bool that stays
    // set would restart that state on every step.
    const bool leavesHere =
        edge.from.empty() ? edge.triggered || edge.to != CurrentState() : edge.from == CurrentState();
    if (!leavesHere || (!edge.triggered && edge.value != edge.wanted)) continue;
    // Cleared on all edges of the parameter before entering, so one trigger causes one transition.
    SetParameter(edge.parameter, &Edge::triggered, false);
    return PlayFromStart(edge.to);
  }
}

bool Animator::FireEvents(float from, float to) {
  const unsigned entry = entries_;
  for (const Clip::Cue& cue : current_->cues_) {
    // The start is excluded and the end included with a little slack, so neighbouring steps do not
    // fire the same event twice.
    if (cue.time <= from || cue.time > to + kSlack) continue;
    cue.action();
    if (entry != entries_) return false;
  }
  return true;
}

void Animator::Advance() {
  // Comes before the test for the end, so a state that has played through can still be left.
  if (!edges_.empty()) FollowEdges();
  if (Finished()) return;
  const Clip& clip = *current_;
  const unsigned entry = entries_;
  // Events up to the slack past the old time were fired by the step before, so this one begins
  // beyond them. Right after entry it begins just below instead, so an event at the very start is
  // not missed.
  float from = time_ + (std::exchange(fresh_, false) ? -kSlack : kSlack);
  time_ += (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;

  // With length 1, a step from 0.9 to 1.15 fires the events up to 1, then wraps to 0.15 and fires
  // those from 0 on. Whole rounds skipped by a long step are not replayed.
  if (clip.loops_ && clip.length_ > 0 && time_ >= clip.length_) {
    if (!FireEvents(from, clip.length_)) return;
    from = -kSlack;
    time_ = std::fmod(time_, clip.length_);
  }
  finished_ = !clip.loops_ && time_ + kSlack >= clip.length_;
  // Pinned to the exact length, so the last sample shows the end of each track and events there
  // still fire before the follower is entered.
  if (finished_) time_ = clip.length_;
  clip.Sample(time_);
  if (entry != entries_ || !FireEvents(from, time_)) return;
  if (finished_ && !clip.next_.empty()) PlayFromStart(clip.next_);
}

}  // namespace ludrel
