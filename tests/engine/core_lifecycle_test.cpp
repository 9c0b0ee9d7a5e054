// Lifecycle order, activity, destruction and scene loads of the component model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Scene;

// The hooks called so far, in order, as "id.Hook". Components and systems of a test all write to
// this one list, so it shows how their calls interleave.
std::vector<std::string> g_calls;

// Writes each lifecycle hook it receives to g_calls. The id tells several recorders apart in one
// list.
class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override {
    // Logged before the callback runs, so whatever the callback sets off appears after this entry.
    Log("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  std::function<void()> onUpdate;

 private:
  void Log(const char* hook) { g_calls.push_back(id_ + "." + hook); }
  std::string id_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list is global and outlives the fixture, so entries left by an earlier test must go.
  void SetUp() override { g_calls.clear(); }
  // Asks the engine on each call, so checks made after a load look at the current scene.
  Scene& scene() { return engine_.scene(); }
  // Hands over the calls since the last time and empties the list, so each check sees only what
  // its own step caused. Called without using the result, it throws away the calls of the set-up.
  std::vector<std::string> Calls() {
    auto c = g_calls;
    g_calls.clear();
    return c;
  }
  Engine engine_;
};

TEST_F(LifecycleTest, HooksRunInOrderWithinAFrame) {
  GameObject& o = scene().CreateGameObject("a");
  o.AddComponent<Recorder>("a");
  // AddComponent itself runs Awake and OnEnable; Start waits for the next step.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  engine_.Step(0.02f);  // exactly one fixed step
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// An object made during a's Update wakes at once, inside that Update, but gets no Update or
// LateUpdate in the same frame. Its Start comes first in the next frame, ahead of even a's Update.
TEST_F(LifecycleTest, ComponentMadeMidFrameStartsBeforeItsFirstUpdateNextFrame) {
  GameObject& o = scene().CreateGameObject("a");
  auto& a = o.AddComponent<Recorder>("a");
  engine_.Step();
  Calls();
  a.onUpdate = [&] {
    a.onUpdate = nullptr;
    scene().CreateGameObject("b").AddComponent<Recorder>("b");
  };
  engine_.Step(0.001f);  // no fixed step this frame
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  engine_.Step(0.001f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeWaitsForTheWholeBuildAndForActivation) {
  // Between BeginBuild and EndBuild no Awake runs, so objects can be put together and switched off
  // before any component wakes.
  scene().BeginBuild();
  GameObject& parent = scene().CreateGameObject("p");
  GameObject& child = scene().CreateGameObject("c", &parent.transform());
  parent.AddComponent<Recorder>("p");
  child.AddComponent<Recorder>("c");
  // Switching the parent off also makes the child inactive, so EndBuild wakes neither of them.
  parent.SetActive(false);
  EXPECT_TRUE(Calls().empty());
  scene().EndBuild();
  EXPECT_TRUE(Calls().empty()) << "inactive objects are not woken";
  parent.SetActive(true);
  // Activation goes down the hierarchy, and the parent gets both its hooks before the child gets
  // its first.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, SwitchingAParentOffSwitchesChildrenOff) {
  GameObject& parent = scene().CreateGameObject("p");
  GameObject& child = scene().CreateGameObject("c", &parent.transform());
  auto& rc = child.AddComponent<Recorder>("c");
  engine_.Step();
  Calls();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own switch is untouched; it is off only because its parent is. That is why
  // switching the parent on is enough to bring it back.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(rc.isActiveAndEnabled());
  EXPECT_EQ(scene().Find("c"), nullptr) << "Find skips inactive objects";
  EXPECT_EQ(scene().FindIncludingInactive("c"), &child);
  // A whole frame with the parent off: a list holding nothing but OnDisable shows that no
  // per-frame hook reached the child.
  engine_.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"c.OnDisable"}));
  parent.SetActive(true);
  // Coming back on repeats neither Awake nor Start.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrameChildrenToo) {
  GameObject& parent = scene().CreateGameObject("p");
  GameObject& child = scene().CreateGameObject("c", &parent.transform());
  auto& rp = parent.AddComponent<Recorder>("p");
  child.AddComponent<Recorder>("c");
  engine_.Step();
  Calls();
  // Destroy only marks the parent here. Both objects finish the frame, LateUpdate included, before
  // either is taken down.
  rp.onUpdate = [&] { scene().Destroy(parent); };
  engine_.Step(0.001f);
  // Teardown takes one object at a time, parent first: OnDisable then OnDestroy for p, then the
  // same for c.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                                               "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(scene().FindIncludingInactive("p"), nullptr);
  EXPECT_EQ(scene().FindIncludingInactive("c"), nullptr);
}

// The scene walks only the components that are on; one switched on during a walk still gets the
// hook when it comes later in the order, as it would in a walk over every component.
TEST_F(LifecycleTest, AComponentSwitchedOnOrOffMidFrameJoinsOrLeavesTheHooksStillToRun) {
  // The order of creation, a, b, c, is the order in which the hooks visit them, and the cases
  // below depend on it.
  auto& a = scene().CreateGameObject("a").AddComponent<Recorder>("a");
  auto& b = scene().CreateGameObject("b").AddComponent<Recorder>("b");
  auto& c = scene().CreateGameObject("c").AddComponent<Recorder>("c");
  // Gets the Start calls out of the way, so the lists below hold only switching, Update and
  // LateUpdate.
  engine_.Step(0);
  b.SetEnabled(false);
  c.SetEnabled(false);
  Calls();
  engine_.Step(0);  // no fixed step
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));

  a.onUpdate = [&] {
    a.onUpdate = nullptr;
    // c comes after a in the walk that is running, so it still gets its Update in this frame.
    c.SetEnabled(true);
  };
  c.onUpdate = [&] {
    c.onUpdate = nullptr;
    b.SetEnabled(true);  // b comes before c: its Update waits for the next frame
  };
  engine_.Step(0);  // no fixed step
  // b missed the Update walk but not LateUpdate, which is a separate walk begun after b came on.
  // There it takes its usual place between a and c.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Update", "c.OnEnable", "c.Update", "b.OnEnable", "a.LateUpdate",
                                               "b.LateUpdate", "c.LateUpdate"}));

  a.onUpdate = [&] {
    a.onUpdate = nullptr;
    // The reverse case: c goes off before its turn comes, so it gets neither Update nor LateUpdate
    // in this frame.
    c.SetEnabled(false);
  };
  engine_.Step(0);  // no fixed step
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Update", "c.OnDisable", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  engine_.Step(0);  // no fixed step
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// GetComponent remembers its answers; adding or destroying a component must make it ask again.
class Loud : public Recorder {
 public:
  Loud() : Recorder("loud") {}
};

// Each lookup is made before and after a change, so an answer remembered too long would show,
// starting with the null found on the empty object.
TEST_F(LifecycleTest, GetComponentFollowsComponentsAddedAndDestroyed) {
  GameObject& o = scene().CreateGameObject("o");
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
  auto& loud = o.AddComponent<Loud>();
  EXPECT_EQ(o.GetComponent<Recorder>(), &loud);  // a derived type answers for its base
  EXPECT_EQ(o.GetComponent<Loud>(), &loud);
  auto& plain = o.AddComponent<Recorder>("plain");
  EXPECT_EQ(o.GetComponent<Recorder>(), &loud);  // still the first one
  // Destroys this one component; the object and its other recorder stay.
  scene().Destroy(loud);
  EXPECT_EQ(o.GetComponent<Recorder>(), &loud);  // destruction happens at the end of the frame
  engine_.Step();
  // With the first match gone the lookup moves on to the next recorder, while nothing is left to
  // answer for Loud.
  EXPECT_EQ(o.GetComponent<Recorder>(), &plain);
  EXPECT_EQ(o.GetComponent<Loud>(), nullptr);
}

TEST_F(LifecycleTest, ForEachComponentFollowsComponentsAddedAndDestroyed) {
  GameObject& o = scene().CreateGameObject("o");
  // Gathers what one walk visits, in order, so that the lists can be compared after each change.
  auto all = [&o] {
    std::vector<Recorder*> seen;
    o.ForEachComponent<Recorder>([&seen](Recorder* r) { seen.push_back(r); });
    return seen;
  };
  EXPECT_TRUE(all().empty());
  auto& loud = o.AddComponent<Loud>();
  auto& plain = o.AddComponent<Recorder>("plain");
  EXPECT_EQ(all(), (std::vector<Recorder*>{&loud, &plain}));  // in the order added, derived types too
  auto& more = o.AddComponent<Loud>();
  EXPECT_EQ(all(), (std::vector<Recorder*>{&loud, &plain, &more}));
  // Takes out the middle one of three, to show that the rest keep their order.
  scene().Destroy(plain);
  engine_.Step();
  EXPECT_EQ(all(), (std::vector<Recorder*>{&loud, &more}));
  std::vector<Loud*> louds;
  // Asking for the derived type leaves plain recorders out, where asking for Recorder included
  // both kinds.
  o.ForEachComponent<Loud>([&louds](Loud* l) { louds.push_back(l); });
  EXPECT_EQ(louds, (std::vector<Loud*>{&loud, &more}));
}

TEST_F(LifecycleTest, FindByTagKeepsCreationOrderAndSkipsInactive) {
  for (const char* n : {"one", "two", "three"}) scene().CreateGameObject(n).SetTag("PlayerTeam1");
  // The object switched off is the middle one, so the result shows both that it is skipped and
  // that the order of the others holds.
  scene().Find("two")->SetActive(false);
  auto tagged = scene().FindGameObjectsWithTag("PlayerTeam1");
  ASSERT_EQ(tagged.size(), 2u);
  EXPECT_EQ(tagged[0]->name(), "one");
  EXPECT_EQ(tagged[1]->name(), "three");
}

// Awake publishes the component through the static Live::Instance.
class Live : public Component, public engine::LiveInstance<Live> {
 public:
  void Awake() override { MakeLive(this); }
};

TEST_F(LifecycleTest, LiveInstanceIsClearedWhenDestroyed) {
  GameObject& o = scene().CreateGameObject("live");
  Live& live = o.AddComponent<Live>();
  EXPECT_EQ(Live::Instance, &live);
  scene().Destroy(o);
  // The object is destroyed at the end of this step. Instance has to be null afterwards, or it
  // would point at a destroyed component.
  engine_.Step();
  EXPECT_EQ(Live::Instance, nullptr);
}

TEST_F(LifecycleTest, SceneLoadReplacesTheSceneAtFrameEndAndKeepsSurvivors) {
  engine::SceneManager::Register("TestSceneA", [](Scene& s) { s.CreateGameObject("fromA"); });
  engine::SceneManager::Register("TestSceneB", [](Scene& s) { s.CreateGameObject("fromB"); });
  ASSERT_TRUE(engine_.Start("TestSceneA"));
  GameObject& keeper = scene().CreateGameObject("keeper");
  keeper.AddComponent<Recorder>("k");
  keeper.SetDontDestroyOnLoad();
  // Drops the keeper's first Awake, so that the count of zero below speaks only of waking again
  // after the load.
  Calls();
  // Only asks for the load; the current scene still runs the next step in full and is replaced at
  // its end.
  engine_.sceneManager().LoadScene("TestSceneB");
  EXPECT_NE(scene().Find("fromA"), nullptr) << "the load waits for the end of the frame";
  engine_.Step(0.001f);
  EXPECT_EQ(scene().name(), "TestSceneB");
  EXPECT_EQ(scene().Find("fromA"), nullptr);
  EXPECT_NE(scene().Find("fromB"), nullptr);
  ASSERT_NE(scene().Find("keeper"), nullptr);
  engine_.Step(0.001f);
  auto calls = Calls();
  // One Update comes from the step that ended with the load and one from the first step of the new
  // scene.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "k.Update"), 2) << "survivors keep running";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "k.Awake"), 0) << "survivors are not woken again";
}

}  // namespace

namespace {

// A component with one required reference, checked in Start.
class NeedsTarget : public Component {
 public:
  // Each entry pairs a label for the log with the pointer to check. A null one is logged and
  // switches the component off in Start, before its first Update.
  void Start() override { Require("NeedsTarget", {{"target", target}}); }
  void Update() override { ++updates; }
  GameObject* target = nullptr;
  int updates = 0;
};

// The engine calls each per-frame hook only on the systems that have it: in the order they were
// added, a system added later included.
class Stepper : public engine::EngineSystem {
 public:
  // The id leads each entry, as with Recorder, since systems write to the same list.
  explicit Stepper(std::string id) : id_(std::move(id)) {}
  void EndStep(Scene&) override { g_calls.push_back(id_ + ".EndStep"); }

 protected:
  std::string id_;
};

// Has both hooks, EndStep from Stepper and its own Render, where a plain Stepper has EndStep
// alone.
class Drawer : public Stepper {
 public:
  using Stepper::Stepper;
  void Render(Scene&) override { g_calls.push_back(id_ + ".Render"); }
};

TEST_F(LifecycleTest, EachSystemHookRunsOnTheSystemsThatHaveItInTheOrderTheyWereAdded) {
  engine_.AddSystem(std::make_unique<Stepper>("a"));
  engine_.AddSystem(std::make_unique<Drawer>("b"));
  for (int frame = 0; frame < 2; ++frame) {
    engine_.Step(0);
    // EndStep runs on every system that has it before Render begins; a has no Render and adds no
    // entry for it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.EndStep", "b.EndStep", "b.Render"}));
  }
  // Added after frames have already run, c must still be called from the next step on, behind the
  // systems before it.
  engine_.AddSystem(std::make_unique<Stepper>("c"));
  for (int frame = 0; frame < 2; ++frame) {
    engine_.Step(0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.EndStep", "b.EndStep", "c.EndStep", "b.Render"}));
  }
}

}  // namespace

TEST_F(LifecycleTest, AMissingRequiredReferenceIsLoggedOnceAndSwitchesTheComponentOff) {
  engine::Log::SetCapture(16);
  GameObject& ok = scene().CreateGameObject("ok");
  auto& complete = ok.AddComponent<NeedsTarget>();
  // Set after AddComponent yet in time, because the check is made in Start, which waits for the
  // first step.
  complete.target = &ok;
  auto& broken = scene().CreateGameObject("broken").AddComponent<NeedsTarget>();
  // Three frames, so a check that ran again each frame would log its line more than once.
  for (int i = 0; i < 3; ++i) engine_.Step(0.02f);

  EXPECT_EQ(complete.updates, 3);
  EXPECT_TRUE(complete.enabled());
  EXPECT_EQ(broken.updates, 0);
  EXPECT_FALSE(broken.enabled());
  const std::string log = engine::Log::Captured();
  const std::string line = "broken: NeedsTarget needs target; switched off";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  // The first and the last match at the same place mean that the line occurs once.
  EXPECT_EQ(log.find(line), log.rfind(line)) << "logged more than once:\n" << log;
  engine::Log::SetCapture(0);
}
