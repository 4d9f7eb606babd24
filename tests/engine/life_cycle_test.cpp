/*
 * Pins down when the engine calls into game code: the order of hooks within a frame, how long
 * routines, tweens and animators live, and what happens when a callback removes nodes. Small
 * components write to the fixture's list of notes or count their calls, and the tests compare
 * these after a known number of frames of 1/60 second. Time is virtual, so the numbers of frames
 * are exact. Several tests also compare the engine's census or the device's log, to catch
 * leftovers and errors that no note would show.
 */
#include "engine/engine_fixture.h"

namespace ludrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Notes each of its hooks under its node's name.
struct Probe : Component {
  explicit Probe(std::vector<std::string>& list) : notes(list) {}

  void Say(const std::string& what) { notes.push_back(node().Name() + " " + what); }
  void OnCreate() override { Say("create"); }
  void Start() override { Say("start"); }
  void Update() override { Say("update"); }
  void OnDestroy() override { Say("destroy"); }

  // A reference to the fixture's list. EngineTest shuts the engine down in the body of its
  // destructor, before its members go, so destroy hooks run by the shutdown still find the list
  // alive.
  std::vector<std::string>& notes;
};

struct Runner : Component {
  Routine Repeat(Wait wait, Action action) {
    // Has no end of its own; it stops when the engine drops the routine. The round is counted
    // before the action, so `rounds` also serves tests that pass an empty action.
    while (true) {
      co_await wait;
      ++rounds;
      action();
    }
  }
  Routine Nest(Action before, Action inside, Action after) {
    before();
    // Waits for the inner routine to end, so `after` runs behind `inside`. If `inside` throws,
    // `after` is never reached.
    co_await Once(inside);
    after();
  }
  Routine Once(Action action) {
    co_await NextFrame();
    action();
  }

  int rounds = 0;
};

/// Runs its action from one chosen hook, and counts how often it did.
struct Hooked : PointerHandler {
  // kHooks is the count, not a hook. A test loops up to it, so a new hook belongs before it and
  // needs an override that fires it.
  enum Hook { kCreate, kEnable, kStart, kUpdate, kAdvance, kDisable, kDestroy, kPause, kDown, kClick, kExit, kHooks };
  Hooked(Hook hook, Action action, int& calls) : hook_(hook), action_(std::move(action)), calls_(calls) {}

  void OnCreate() override { Fire(kCreate); }
  void OnEnable() override { Fire(kEnable); }
  void Start() override { Fire(kStart); }
  void Update() override { Fire(kUpdate); }
  void Advance() override { Fire(kAdvance); }
  void OnDisable() override { Fire(kDisable); }
  void OnDestroy() override { Fire(kDestroy); }
  void OnPause(bool) override { Fire(kPause); }
  void OnPointerDown() override { Fire(kDown); }
  void OnPointerClick() override { Fire(kClick); }
  void OnPointerExit() override { Fire(kExit); }

 private:
  void Fire(Hook hook) {
    if (hook != hook_) return;
    // Counted before the action, which may take down this component's own node. The counter lives
    // outside for the same reason.
    ++calls_;
    action_();
  }

  Hook hook_;
  Action action_;
  int& calls_;
};

using LifeCycle = EngineTest;

TEST_F(LifeCycle, ASceneIsCreatedWholeBeforeAnythingStarts) {
  Scenes::Register("Scene", [&](Node& scene) {
    // The hidden node is first in the tree but gets its Probe last. "hidden create" still comes
    // first, so creation follows the tree, and being inactive holds back the start but not the
    // creation.
    Node& hidden = scene.AddChild("hidden").SetActive(false);
    scene.AddChild("shown").Add<Probe>(notes);
    hidden.Add<Probe>(notes);
  });
  const SceneLoad load = Scenes::Load("Scene", LoadMode::Additive);
  EXPECT_FALSE(load.Done());
  Frames(1);
  EXPECT_TRUE(load.Done());
  EXPECT_THAT(TakeNotes(), ElementsAre("hidden create", "shown create", "shown start", "shown update"));

  // Taken out of the scene, the node survives the Single load below, and only "shown" is
  // destroyed.
  Scenes::Find("Scene")->Find("hidden")->MakePersistent();
  Scenes::Register("Empty", [](Node&) {});
  Scenes::Load("Empty", LoadMode::Single);
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("shown destroy"));
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
  Node& node = root.AddChild("node");
  node.Add<Probe>(notes);
  auto& runner = node.Add<Runner>();
  // These are set up in another order than the one expected: the end-of-frame routine comes first
  // here and runs after the tween. The phases decide, not the order of registration.
  runner.StartRoutine(runner.Repeat(EndOfFrame(), Note("end of frame")));
  runner.StartRoutine(runner.Repeat(NextFrame(), Note("routine")));
  node.Add<Animator>().State("Idle", 1).Event(0, Note("animator"));
  Tween::On(node).Call(Note("tween"));
  node.Create();
  // Destruction waits for the end of the frame, so the node still goes through all its phases. The
  // second call must not lead to a second "destroy".
  Destroy(node);
  Destroy(node);

  Application::Frame(0.01, Note("services"));
  EXPECT_THAT(notes, ElementsAre("node create", "services", "node start", "node update", "routine", "animator", "tween",
                                 "end of frame", "node destroy"));
}

TEST_F(LifeCycle, ARoutineRunsItsFirstStepAtOnceAndAwaitsOthers) {
  auto& runner = root.Add<Runner>();
  const RoutineHandle handle = runner.StartRoutine(runner.Nest(Note("before"), Note("inside"), Note("after")));
  EXPECT_THAT(TakeNotes(), ElementsAre("before"));
  EXPECT_TRUE(handle);
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("inside", "after"));
  EXPECT_FALSE(handle);
}

TEST_F(LifeCycle, TimeScaleZeroStopsSecondsAnimatorsAndTweensButNotFrames) {
  auto &seconds = root.Add<Runner>(), &frames = root.Add<Runner>(), &real = root.Add<Runner>();
  seconds.StartRoutine(seconds.Repeat(Seconds(0.5), {}));
  frames.StartRoutine(frames.Repeat(NextFrame(), {}));
  real.StartRoutine(real.Repeat(RealSeconds(0.5), {}));
  root.Add<Animator>().State("Fade", 0.5).Track(root, Prop::Alpha, {{0, 1}, {0.5, 0}});
  Tween::On(root).Scale(2, 0.5);

  Time::SetScale(0);
  Frames(60);
  // Sixty frames are one real second: two rounds of RealSeconds(0.5), sixty of NextFrame, and none
  // for the scaled half second.
  EXPECT_EQ(std::tuple(seconds.rounds, frames.rounds, real.rounds), std::tuple(0, 60, 2));
  EXPECT_EQ(std::pair(root.Alpha(), root.Scale().x), std::pair(1.f, 1.f));

  Time::SetScale(1);
  // 29 frames are about 0.483 seconds, just short of 0.5, and the 30th completes it. Any time
  // gathered while the scale was 0 would bring the round early.
  Frames(29);
  EXPECT_EQ(seconds.rounds, 0);
  Frames(1);
  EXPECT_EQ(seconds.rounds, 1);
  EXPECT_EQ(std::pair(root.Alpha(), root.Scale().x), std::pair(0.f, 2.f));
}

TEST_F(LifeCycle, ARoutineEndsWithItsOwnerAndWithItsOwnObject) {
  Node &parent = root.AddChild(), &other = root.AddChild();
  auto &hidden = parent.AddChild().Add<Runner>(), &host = root.Add<Runner>(), &guest = other.Add<Runner>();
  hidden.StartRoutine(hidden.Repeat(NextFrame(), Note("hidden")));
  // The host runs a routine that belongs to the guest's object. Destroying the guest's node has to
  // end it although the host lives on; otherwise it would resume inside a dead component.
  host.StartRoutine(guest.Repeat(Seconds(0.1), Note("guest")));
  host.After(0.1, {guest, Note("callback")});

  // Off and on again within the same frame is enough to end the hidden runner's routine; it does
  // not resume.
  parent.SetActive(false).SetActive(true);
  Destroy(other);
  Frames(30);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(Application::Count().routines, 0U);
}

TEST_F(LifeCycle, AnyCallbackMayDestroyOrDeactivateItsOwnNode) {
  const std::function<void(Node&, Action)> sources[] = {
      [](Node& node, Action action) {
        node.Get<Runner>()->StartRoutine(node.Get<Runner>()->Repeat(NextFrame(), action));
      },
      [](Node& node, Action action) { node.Add<Animator>().State("Loop", 0.02f).Event(0.01f, action).Loop(); },
      [](Node& node, Action action) { Tween::On(node).Delay(0.01f).Call(action).Scale(2, 0.01f).Repeat(); },
  };
  const Application::Census before = Application::Count();
  for (const auto& source : sources) {
    const Ref<Node> node = root.AddChild();
    node->Add<Runner>();
    source(*node, {node, [node] {
                     node->SetActive(false);
                     Destroy(node);
                   }});
    // Five frames are about 0.083 seconds, well past the 0.01 at which the animator and the tween
    // fire.
    Frames(5);
    EXPECT_FALSE(node);
  }
  const Application::Census after = Application::Count();
  EXPECT_EQ(std::tie(after.nodes, after.routines, after.tweens),
            std::tie(before.nodes, before.routines, before.tweens));
  EXPECT_THAT(device.TakeLog(), IsEmpty());
}

TEST_F(LifeCycle, AnyHookMayDestroyOrDeactivateItsParentASiblingOrAStranger) {
  constexpr Vec2 kMiddle{640, 360};
  // Eleven hooks, four victims and two ways to remove them make 88 rounds, each with a fresh
  // parent and stranger.
  for (int hook = 0; hook < Hooked::kHooks; ++hook) {
    int calls = 0;
    for (int victim = 0; victim < 4; ++victim) {
      for (const bool destroy : {false, true}) {
        const Ref<Node> parent = root.AddChild("parent").Stretch();
        Node& self = parent->AddChild("self").Sized(200, 200);
        const Ref<Node> victims[] = {self, parent->AddChild("sibling").At({300, 0}).Sized(200, 200), parent,
                                     root.AddChild("stranger")};
        const Ref<Node> target = victims[victim];
        self.Add<Hooked>(static_cast<Hooked::Hook>(hook), Action::Unowned([target, destroy] {
                           // Hooks such as Update fire again after the target is gone. Destroy is
                           // called even then, but SetActive through a dead reference would throw,
                           // hence the check.
                           if (destroy) {
                             Destroy(target);
                           } else if (target) {
                             target->SetActive(false);
                           }
                         }),
                         calls);
        // The steps from here on are there to reach each hook in turn: creation, a frame, a pause,
        // a press and release in the middle of the screen, and the final destruction.
        self.Create();
        Frames(1);
        Application::SetPaused(true);
        Application::SetPaused(false);
        Input::FingerDown(kMiddle);
        Frames(2);
        Input::FingerUp(kMiddle);
        Frames(2);
        Destroy(parent);
        Destroy(victims[3]);
        Frames(1);
      }
    }
    // Without this, a hook that the steps above never reach would pass unnoticed.
    EXPECT_GT(calls, 0) << "hook " << hook;
  }
  EXPECT_EQ(Application::Count().nodes, 2U);
  EXPECT_THAT(device.TakeLog(), IsEmpty());
}

TEST_F(LifeCycle, UsingADeadReferenceEndsOnlyThatRoutine) {
  auto& runner = root.Add<Runner>();
  runner.StartRoutine(runner.Nest(
      {}, [] { Ref<Node>()->SetActive(true); }, Note("after")));
  runner.After(0, Note("other"));
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("other"));
  EXPECT_THAT(device.TakeLog(), Contains(StartsWith("Exception: null reference")));
}

TEST_F(LifeCycle, AnAnimatorRestartsAStateOnlyWhenAsked) {
  auto& animator = root.Add<Animator>();
  animator.State("Idle");
  animator.State("Show", 0.1f).Event(0.1f, Note("shown"));
  animator.State("Run", 0.1f).Then("Idle");
  animator.Transition("Show", "Run", "go");
  for (int i = 0; i < 2; ++i) {
    // The second Play finds "Show" already current and leaves it alone, so its event is noted once
    // in both rounds.
    animator.Play("Show");
    Frames(10);
  }
  EXPECT_THAT(TakeNotes(), ElementsAre("shown"));
  animator.PlayFromStart("Show");
  Frames(6);
  EXPECT_THAT(notes, ElementsAre("shown"));

  animator.SetTrigger("go");
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Run");
  Frames(6);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  animator.Play("Dance");
  EXPECT_THAT(device.TakeLog(), ElementsAre("Missing animator state: Dance on Test"));
}

TEST_F(LifeCycle, TweensCanBeCompletedAndRewound) {
  Tween::On(root).Scale(3, 1).Fade(0.5f, 1).Call(Note("done"));
  Frames(10);
  Tween::Complete(root);
  EXPECT_EQ(std::pair(root.Scale().x, root.Alpha()), std::pair(3.f, 0.5f));
  EXPECT_THAT(notes, ElementsAre("done"));

  // After 30 frames, half a second, the chain is past its first step and on the way to 5. Rewind
  // goes back to 3, the scale before the whole chain, and the further frames show that it does not
  // set off again.
  Tween::On(root).Scale(1, 0.1f).Scale(5, 1);
  Frames(30);
  Tween::Rewind(root);
  Frames(30);
  EXPECT_EQ(root.Scale().x, 3);
}

}  // namespace
}  // namespace ludrel
