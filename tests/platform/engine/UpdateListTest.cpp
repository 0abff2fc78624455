// The per-frame calls go only to components with an Update or LateUpdate of their own, in the
// order every component has: execution order of the class, then creation.
#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> calls;

struct Quiet : Component {
    void Start() override {}
};
struct Updates : Component {
    std::string id;
    explicit Updates(std::string i = "") : id(std::move(i)) {}
    void Update() override { calls.push_back(id + ".Update"); }
};
struct LateOnly : Component {
    std::string id;
    explicit LateOnly(std::string i = "") : id(std::move(i)) {}
    void LateUpdate() override { calls.push_back(id + ".Late"); }
};
// Gets its Update from the class between it and Component.
struct Inherits : Updates {
    using Updates::Updates;
};
// Overrides Update where the check cannot look.
class Hidden : public Component {
public:
    std::string id;
    explicit Hidden(std::string i = "") : id(std::move(i)) {}

private:
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".Late"); }
};
struct First : Updates {
    using Updates::Updates;
};

} // namespace

TEST(UpdateList, ClassesWithTheirOwnUpdateOrLateUpdateAreTold) {
    EXPECT_FALSE(definesUpdate<Quiet>());
    EXPECT_FALSE(definesLateUpdate<Quiet>());
    EXPECT_TRUE(definesUpdate<Updates>());
    EXPECT_FALSE(definesLateUpdate<Updates>());
    EXPECT_FALSE(definesUpdate<LateOnly>());
    EXPECT_TRUE(definesLateUpdate<LateOnly>());
    EXPECT_TRUE(definesUpdate<Inherits>());
    EXPECT_TRUE(definesUpdate<Hidden>());
    EXPECT_TRUE(definesLateUpdate<Hidden>());
}

TEST(UpdateList, PerFrameCallsKeepExecutionAndCreationOrderAsComponentsComeAndGo) {
    calls.clear();
    HeadlessRunner r;
    Updates* b = nullptr;
    GameObject* holder = nullptr;
    r.Load([&](Scene& s) {
        s.SetExecutionOrder<First>(-10);
        holder = &s.CreateObject("holder");
        holder->AddComponent<Updates>("a");
        holder->AddComponent<Quiet>();
        holder->AddComponent<LateOnly>("late");
        b = s.CreateObject("b").AddComponent<Updates>("b");
        s.CreateObject("c").AddComponent<Inherits>("c");
        s.CreateObject("h").AddComponent<Hidden>("h");
        s.CreateObject("first").AddComponent<First>("first");
    });
    r.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "a.Update", "b.Update", "c.Update", "h.Update",
                                               "late.Late", "h.Late"}));

    // Added while running: joins after the others of its order, from the next frame on.
    calls.clear();
    holder->AddComponent<LateOnly>("late2");
    holder->AddComponent<Updates>("d");
    b->setEnabled(false);
    r.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "a.Update", "c.Update", "h.Update", "d.Update",
                                               "late.Late", "h.Late", "late2.Late"}));

    // Re-enabled, it is back in its old place; destroyed ones are gone.
    calls.clear();
    b->setEnabled(true);
    Destroy(holder->GetComponent<LateOnly>());
    Destroy(r.scene().Find("c"));
    r.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "a.Update", "b.Update", "h.Update", "d.Update",
                                               "h.Late", "late2.Late"}));
}
