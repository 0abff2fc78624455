/*
 * Pins down the order in which the engine calls component callbacks, from loading through
 * activation, destruction and scene changes. Probe components append "id.Callback" to one global
 * journal, and the tests compare that journal, or positions in it, with the expected sequence.
 * Scenes are built by lambdas passed to the runner, and frames advance only through Step or Run,
 * so a test can look at the state between two frames. Objects needed later are carried out of the
 * lambdas as pointers, or as Ref handles where they are going to be destroyed.
 */
#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i = "") : id(std::move(i)) {}
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};
// Same behaviour as Probe but a type of its own, because execution order is set by class.
struct Saver : Probe {
    using Probe::Probe;
};
struct Restorer : Probe {
    using Probe::Probe;
};

// Returns SIZE_MAX for an entry that isn't there. That is larger than any real position, so
// EXPECT_LT fails when its left-hand entry is missing, and EXPECT_NE with SIZE_MAX serves as "was
// called".
size_t indexOf(const std::string& entry) {
    for (size_t i = 0; i < journal.size(); ++i)
        if (journal[i] == entry) return i;
    return SIZE_MAX;
}

// Gives each test a new runner and an empty journal. The journal outlives the fixture, so clearing
// it in SetUp also removes anything written while the previous test's runner was torn down.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    HeadlessRunner r;
};

} // namespace

TEST_F(Lifecycle, CreationFollowsDeclaredClassOrderThenSceneOrder) {
    r.Load([](Scene& s) {
        // Lower numbers go first, and classes without a declared order come after both negative
        // ones. The objects are created in a different order on purpose, so that scene order alone
        // couldn't give the expected result. Within one class, plain still precedes plain2.
        s.SetExecutionOrder<Saver>(-100);
        s.SetExecutionOrder<Restorer>(-50);
        s.CreateObject("plain").AddComponent<Probe>("plain");
        s.CreateObject("restore").AddComponent<Restorer>("restore");
        s.CreateObject("save").AddComponent<Saver>("save");
        s.CreateObject("plain2").AddComponent<Probe>("plain2");
    });
    // Nothing starts before the first frame, but every object is created.
    std::vector<std::string> created = {"save.Awake",  "save.OnEnable",  "restore.Awake", "restore.OnEnable",
                                        "plain.Awake", "plain.OnEnable", "plain2.Awake",  "plain2.OnEnable"};
    EXPECT_EQ(journal, created);
    r.Step();
    EXPECT_LT(indexOf("save.Start"), indexOf("restore.Start"));
    EXPECT_LT(indexOf("restore.Start"), indexOf("plain.Start"));
    // The last component to start comes before the first to update, so all Start calls are
    // finished before any Update begins.
    EXPECT_LT(indexOf("plain2.Start"), indexOf("save.Update"));
}

TEST_F(Lifecycle, InactiveAtLoadIsCreatedAndStartedOnFirstActivation) {
    GameObject* hidden = nullptr;
    r.Load([&](Scene& s) {
        hidden = &s.CreateObject("hidden");
        hidden->AddComponent<Probe>("h");
        // Switched off while the scene is still being built, before any Awake could run, so three
        // frames leave the journal empty.
        hidden->SetActive(false);
    });
    r.Step(3);
    EXPECT_TRUE(journal.empty());
    hidden->SetActive(true);
    // SetActive runs Awake and OnEnable before it returns; Start waits for the next frame and
    // comes just ahead of the first Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    r.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.Start", "h.Update"}));
    // Deactivating and reactivating does not create or start again.
    hidden->SetActive(false);
    hidden->SetActive(true);
    r.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "h.Start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "h.Awake"), 1);
    // One OnEnable for each of the two activations, while Awake and Start stay at one.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "h.OnEnable"), 2);
}

TEST_F(Lifecycle, ChildOfInactiveParentFollowsTheParent) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    r.Load([&](Scene& s) {
        parent = &s.CreateObject("p");
        child = &s.CreateObject("c", &parent->transform());
        child->AddComponent<Probe>("c");
        parent->SetActive(false);
    });
    // The child's own flag isn't touched by the parent. Only the combined state changes, and
    // switching the parent on is what wakes the child.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(journal.front(), "c.Awake");
}

TEST_F(Lifecycle, DestroyedHandleReadsDeadAtOnceAndGetsNoMoreCallbacks) {
    GameObject* obj = nullptr;
    r.Load([&](Scene& s) {
        obj = &s.CreateObject("gone");
        obj->AddComponent<Probe>("g");
        s.CreateObject("child", &obj->transform()).AddComponent<Probe>("gc");
    });
    r.Step();
    // Handles to the object, to its component and to a component on its child, all taken while
    // they are alive. Destroy must turn all three false.
    Ref<GameObject> handle(obj);
    Ref<Probe> comp(obj->GetComponent<Probe>());
    Ref<Probe> childComp(obj->transform().GetChild(0)->gameObject().GetComponent<Probe>());
    journal.clear();
    // No frame runs between this call and the checks, so the handles must die and the callbacks
    // arrive inside Destroy itself, for the child as well as the object named.
    Destroy(obj);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(childComp);
    EXPECT_NE(indexOf("g.OnDisable"), SIZE_MAX);
    EXPECT_NE(indexOf("g.OnDestroy"), SIZE_MAX);
    EXPECT_NE(indexOf("gc.OnDestroy"), SIZE_MAX);
    journal.clear();
    // Two more frames must bring no late callback, and by then the scene no longer lists the
    // object or its child.
    r.Step(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(r.scene().Find("gone"), nullptr);
    EXPECT_TRUE(r.scene().objects().empty());
}

TEST_F(Lifecycle, DelayedDestroyAndComponentRemoval) {
    GameObject* obj = nullptr;
    r.Load([&](Scene& s) {
        obj = &s.CreateObject("o");
        obj->AddComponent<Probe>("o");
    });
    Ref<GameObject> h(obj);
    Destroy(obj, 0.5f);
    // At 0.4 s the 0.5 s delay is still running; the next 0.2 s bring the total to 0.6 s and pass
    // it.
    r.Run(0.4f);
    EXPECT_TRUE(h);
    r.Run(0.2f);
    EXPECT_FALSE(h);

    GameObject& keep = r.scene().CreateObject("keep");
    auto* p = keep.AddComponent<Probe>("k");
    Ref<Probe> hp(p);
    // Given a component, Destroy removes just that one: its handle dies at once, and after a frame
    // the object is alive without it.
    Destroy(p);
    EXPECT_FALSE(hp);
    r.Step();
    EXPECT_EQ(keep.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(keep.alive());
}

TEST_F(Lifecycle, InstantiateCreatesWholeTreeBeforeAwakeAndStartsNextFrame) {
    r.Load([](Scene&) {});
    r.Step();
    // The prefab's function builds the tree and returns its root, the object that Instantiate
    // places and hands back.
    Prefab prefab{"thing", [](Scene& s) -> GameObject& {
                      GameObject& root = s.CreateObject("thing");
                      root.AddComponent<Probe>("root");
                      s.CreateObject("part", &root.transform()).AddComponent<Probe>("part");
                      return root;
                  }};
    journal.clear();
    GameObject& made = Instantiate(prefab, Vector3(1, 2, 3), Quat::Identity());
    EXPECT_EQ(made.transform().position(), Vector3(1, 2, 3));
    // This exact list also shows that no Start has run yet: the callbacks up to OnEnable belong to
    // Instantiate, and the rest wait for the Step below.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "part.Awake", "part.OnEnable"}));
    r.Step();
    EXPECT_NE(indexOf("root.Start"), SIZE_MAX);
    EXPECT_LT(indexOf("part.Start"), indexOf("part.Update"));
}

namespace {
// RegisterSingleton returns false when another instance already holds the place. Awake returns
// then, so setup added after that line would run for the accepted instance alone.
struct Service : Component, Singleton<Service> {
    void Awake() override {
        if (!RegisterSingleton(this)) return;
    }
};
} // namespace

TEST_F(Lifecycle, SingletonDuplicateDestroysItsOwnObject) {
    r.Load([](Scene& s) {
        s.CreateObject("first").AddComponent<Service>();
        s.CreateObject("second").AddComponent<Service>();
    });
    ASSERT_TRUE(Service::Instance);
    // The first to wake keeps the place, and here that follows creation order.
    EXPECT_EQ(Service::Instance->gameObject().name(), "first");
    r.Step();
    EXPECT_EQ(r.scene().Find("second"), nullptr);
    // A new scene brings a new instance; the old one reads dead.
    r.Load([](Scene& s) { s.CreateObject("third").AddComponent<Service>(); });
    EXPECT_EQ(Service::Instance->gameObject().name(), "third");
}

TEST_F(Lifecycle, FindsComponentsOnChildrenParentsAndScene) {
    GameObject* root = nullptr;
    r.Load([&](Scene& s) {
        root = &s.CreateObject("root");
        GameObject& a = s.CreateObject("a", &root->transform());
        GameObject& b = s.CreateObject("b", &root->transform());
        GameObject& deep = s.CreateObject("deep", &a.transform());
        deep.AddComponent<Probe>("deep");
        b.AddComponent<Probe>("b");
        s.CreateObject("leaf", &deep.transform());
    });
    // The search goes depth first: all of a's subtree is visited before b, so "deep" is found
    // although b is nearer the root.
    EXPECT_EQ(root->GetComponentInChildren<Probe>()->id, "deep");
    GameObject& leaf = *r.scene().Find("leaf");
    // Searching upward from leaf, which has no Probe, the nearest one is on its parent.
    EXPECT_EQ(leaf.GetComponentInParent<Probe>()->id, "deep");
    // The path is relative to root and names one child per step, without root itself.
    EXPECT_EQ(root->transform().Find("a/deep/leaf"), &leaf.transform());
    EXPECT_EQ(FindObjectOfType<Probe>()->id, "b"); // scene order: b was made before deep
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);
}

TEST_F(Lifecycle, SceneLoadReplacesAndAsyncHoldsUntilAllowed) {
    // Scenes are numbered in the order they are added, so Start is 0 and Game is 1; they can be
    // loaded by number or by name.
    r.world().scenes().AddToBuild(
        {"Start", [](Scene& s) { s.CreateObject("startObj").AddComponent<Probe>("s"); }});
    r.world().scenes().AddToBuild(
        {"Game", [](Scene& s) { s.CreateObject("gameObj").AddComponent<Probe>("g"); }});
    r.Load(0);
    EXPECT_NE(r.scene().Find("startObj"), nullptr);
    SceneManager::LoadScene("Game");
    EXPECT_EQ(r.scene().name(), "Start"); // replaced at the end of the frame
    r.Step();
    EXPECT_EQ(r.scene().name(), "Game");
    // Replacing a scene destroys its objects with their callbacks.
    EXPECT_NE(indexOf("s.OnDestroy"), SIZE_MAX);

    auto op = SceneManager::LoadSceneAsync(0);
    // With activation held back the load stops at 0.9 and the old scene stays current, however
    // many frames pass.
    op->allowSceneActivation = false;
    r.Step(10);
    // EXPECT_FLOAT_EQ accepts a value a few rounding steps below 0.9, which is why the stricter
    // comparison follows.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    // A wait for "0.9 or more" must end, whatever the number of load frames.
    EXPECT_GE(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(r.scene().name(), "Game");
    op->allowSceneActivation = true;
    // Once activation is allowed, a single frame has to finish the load and swap the scenes.
    r.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(r.scene().name(), "Start");
}
