/*
 * Saves the fields of a small scene to a file in a temporary folder and checks what a newly built
 * scene reads back. start() replaces the runner, points the shared SaveLibrary at the folder and
 * loads the scene, where Loader reads the file from its Awake. Tests change fields, save and start
 * again, or write JSON by hand first to see how absent, mistyped and unknown entries are treated.
 * HeldWrite stops the writer at its flush, so that background saves overlap in a known order.
 */
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace engine;

namespace {

constexpr const char* kFile = "AutoSave.es3";

class Wallet : public Component, public Saveable {
public:
    bool potrait = false;
    int gem = 0;
    float coin = 0;
    std::string gameVersion;
    std::vector<bool> listSaveObjektif{false, false, false};
    float volumeBg = 1;

    std::string_view saveName() const override { return "GameVariable"; }
    // One description serves both directions: a save reads the members through it and a load sets
    // them. The strings are the keys in the file, so changing one leaves the values in existing
    // files unread.
    void describeSave(SaveFields& save) override {
        save.field("potrait", potrait);
        save.field("gem", gem);
        save.field("coin", coin);
        save.field("gameVersion", gameVersion);
        save.field("listSaveObjektif", listSaveObjektif);
        // The last two arguments bound what a load accepts: 3.0 in the file draws a warning and
        // the volume is 1 afterwards.
        save.field("volumeBg", volumeBg, 0.0f, 1.0f);
    }
};

class SkillPanel : public Component, public Saveable {
public:
    int levelSkill = 0;
    // Records are matched by this name, not by the class name, so it has to stay the same for old
    // files to load.
    std::string_view saveName() const override { return "SkillPlayer"; }
    void describeSave(SaveFields& save) override { save.field("levelSkill", levelSkill); }
};

class Pile : public Component, public Saveable {
public:
    int ammount = 0;
    // Keeps what ammount was when Awake ran: -1 means Awake never ran, 0 that it ran before the
    // saved value was set.
    int ammountAtAwake = -1;
    void Awake() override { ammountAtAwake = ammount; }
    std::string_view saveName() const override { return "Coin3D"; }
    void describeSave(SaveFields& save) override { save.field("ammount", ammount); }
};

// Loads the file when it is created, as the game's save service does, before everything else.
class Loader : public Component {
public:
    void Awake() override { SceneSaver::LoadAll(scene(), kFile); }
};

// Notes what the wallet held when its own creation callback ran.
class GemWatcher : public Component {
public:
    int gemAtAwake = -1;
    void Awake() override { gemAtAwake = FindObjectOfType<Wallet>()->gem; }
};

// The name is what a saved pile's "template" entry refers to. The tag is not among the saved
// fields, so a re-created pile has it only because this builder sets it again.
Prefab pilePrefab() {
    return Prefab{"Coin3D", [](Scene& s) -> GameObject& {
                      GameObject& o = s.CreateObject("Coin3D(Clone)");
                      o.setTag("Coin");
                      o.AddComponent<Pile>();
                      return o;
                  }};
}

// The café in miniature: a wallet, three upgrade panels (one hidden), a coin template.
void buildCafe(Scene& s, bool withLoader) {
    // The negative order puts Loader's Awake ahead of components left at the default order, so
    // GemWatcher sees the loaded wallet.
    s.SetExecutionOrder<Loader>(-100);
    if (withLoader) s.CreateObject("SaveGame").AddComponent<Loader>();
    s.CreateObject("Game").AddComponent<Wallet>();
    s.CreateObject("Watcher").AddComponent<GemWatcher>();
    GameObject& canvas = s.CreateObject("Canvas");
    GameObject& skills = s.CreateObject("Skills", &canvas.transform());
    for (const char* name : {"Speed", "Strength", "Income"})
        s.CreateObject(name, &skills.transform()).AddComponent<SkillPanel>();
    // Child 2 is "Income", the last one made by the loop above.
    skills.transform().GetChild(2)->gameObject().SetActive(false);
    s.GetSystem<SaveTemplates>().Register(pilePrefab());
}

// Goes through the scene's object list by name, which finds the inactive panel too. The index must
// be 0 to 2; the result is null if no such object exists, and callers use it unchecked.
SkillPanel* panel(Scene& s, int index) {
    static const char* const names[] = {"Speed", "Strength", "Income"};
    for (const auto& o : s.objects())
        if (o->name() == names[index]) return o->GetComponent<SkillPanel>();
    return nullptr;
}

class SceneSaverTest : public ::testing::Test {
protected:
    // Each run is a new World, so nothing is carried over in memory from the run before.
    void start(bool withLoader = true) {
        // Destroys the old runner before the new one is constructed. With the assignment alone,
        // both would exist for a moment.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        // Has to precede Load, because Loader's Awake reads the file while the scene is loading.
        SaveLibrary::current().setFolder(folder.path());
        runner->Load([withLoader](Scene& s) { buildCafe(s, withLoader); }, "Game");
    }
    Scene& scene() { return runner->scene(); }
    Wallet& wallet() { return *FindObjectOfType<Wallet>(); }

    // Outlives each runner, so a file saved before a second start() is still there. Being declared
    // first, it is also destroyed after the runner.
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
};

TEST_F(SceneSaverTest, EverySavedFieldComesBackAfterARestart) {
    start();
    wallet().potrait = true;
    wallet().gem = 12;
    // This value and 0.25 below are exact in binary, so they can be compared without a tolerance
    // after the restart.
    wallet().coin = 3456.75f;
    wallet().gameVersion = "1.0.0";
    wallet().listSaveObjektif = {true, false, true};
    wallet().volumeBg = 0.25f;
    // The levels 10, 11 and 12 differ, so records swapped between panels would show.
    for (int i = 0; i < 3; ++i)
        panel(scene(), i)->levelSkill = 10 + i;
    ASSERT_TRUE(SceneSaver::SaveAll(scene(), kFile));

    start();
    EXPECT_TRUE(wallet().potrait);
    EXPECT_EQ(wallet().gem, 12);
    EXPECT_EQ(wallet().coin, 3456.75f);
    EXPECT_EQ(wallet().gameVersion, "1.0.0");
    EXPECT_EQ(wallet().listSaveObjektif, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(wallet().volumeBg, 0.25f);
    // The hidden third panel loads too, and each panel gets its own record.
    EXPECT_FALSE(panel(scene(), 2)->gameObject().activeInHierarchy());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel(scene(), i)->levelSkill, 10 + i) << i;
    // Loaded before any other creation callback ran.
    EXPECT_EQ(FindObjectOfType<GemWatcher>()->gemAtAwake, 12);
}

TEST_F(SceneSaverTest, AMissingFileIsANewGameAndWritesNothing) {
    start();
    EXPECT_EQ(wallet().gem, 0);
    EXPECT_EQ(wallet().volumeBg, 1.0f);
    EXPECT_EQ(wallet().listSaveObjektif, (std::vector<bool>{false, false, false}));
    // Lets frames pass, so a file written by a later update would be noticed as well as one
    // written by the load.
    runner->Run(1.0f);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(SceneSaverTest, FieldsTheFileLacksOrHoldsBadlyKeepTheirDefaults) {
    // Records are nested by object path, then save name, then field. Here gem has the wrong type,
    // volumeBg is out of range, and Strength holds a record for a class it does not have.
    folder.write(kFile, R"({"objects": {
        "Game": {"GameVariable": {"gem": "lots", "coin": 5, "volumeBg": 3.0}},
        "Canvas/Skills/Speed": {"SkillPlayer": {"levelSkill": 4}},
        "Canvas/Skills/Strength": {"OtherClass": {"levelSkill": 9}}}})");
    start();
    EXPECT_EQ(wallet().gem, 0);
    // A whole number in the file is accepted for a float field.
    EXPECT_EQ(wallet().coin, 5.0f);
    EXPECT_EQ(wallet().volumeBg, 1.0f);
    EXPECT_EQ(wallet().gameVersion, "");
    EXPECT_EQ(panel(scene(), 0)->levelSkill, 4);
    EXPECT_EQ(panel(scene(), 1)->levelSkill, 0);
    EXPECT_TRUE(runner->log().Contains("\"gem\" of GameVariable on \"Game\" in \"AutoSave.es3\" is not a int",
                                       LogLevel::Warning));
    EXPECT_TRUE(runner->log().Contains(
        "\"volumeBg\" of GameVariable on \"Game\" in \"AutoSave.es3\" is outside", LogLevel::Warning));
}

TEST_F(SceneSaverTest, FieldsAreWrittenInDeclarationOrderAndOldRecordsKept) {
    folder.write(kFile, R"({"objects": {"Removed/Thing": {"Gone": {"x": 1}}}})");
    // Without Loader the old record is never read into the scene, so SaveAll itself must carry it
    // over from the existing file.
    start(false);
    ASSERT_TRUE(SceneSaver::SaveAll(scene(), kFile));
    const std::string text = folder.read(kFile);
    EXPECT_NE(text.find("Removed/Thing"), std::string::npos);
    const size_t potrait = text.find("\"potrait\""), gem = text.find("\"gem\""), coin = text.find("\"coin\"");
    EXPECT_LT(potrait, gem);
    EXPECT_LT(gem, coin);
}

TEST(SceneSaverIds, SameNamedSiblingsAndRepeatedClassesKeepApart) {
    TempFolder folder;
    // Three equally named siblings, one object with the same component twice, and a second root
    // called "Row": each needs an id or record of its own.
    auto build = [](Scene& s) {
        GameObject& row = s.CreateObject("Row");
        for (int i = 0; i < 3; ++i)
            s.CreateObject("Panel", &row.transform()).AddComponent<SkillPanel>();
        GameObject& twice = s.CreateObject("Twice");
        twice.AddComponent<SkillPanel>();
        twice.AddComponent<SkillPanel>();
        s.CreateObject("Row");
    };
    {
        // The inner block ends this runner before the second one is built.
        HeadlessRunner r;
        SaveLibrary::current().setFolder(folder.path());
        Scene& s = r.Load(build);
        const auto panels = FindObjectsOfType<SkillPanel>();
        ASSERT_EQ(panels.size(), 5u);
        // The five panels get 1 to 5, all different and none the default 0, so both a lost and a
        // swapped record are caught.
        for (size_t i = 0; i < panels.size(); ++i)
            panels[i]->levelSkill = static_cast<int>(i) + 1;
        EXPECT_EQ(SceneSaver::ObjectId(panels[0]->gameObject()), "Row/Panel");
        EXPECT_EQ(SceneSaver::ObjectId(panels[2]->gameObject()), "Row/Panel#3");
        // The first of several equal names has no suffix and the second gets "#2". The second Row
        // was created last, hence back().
        EXPECT_EQ(SceneSaver::ObjectId(*s.objects().back()), "Row#2");
        ASSERT_TRUE(SceneSaver::SaveAll(s, kFile));
    }
    HeadlessRunner r;
    SaveLibrary::current().setFolder(folder.path());
    Scene& s = r.Load(build);
    SceneSaver::LoadAll(s, kFile);
    const auto panels = FindObjectsOfType<SkillPanel>();
    for (size_t i = 0; i < panels.size(); ++i)
        EXPECT_EQ(panels[i]->levelSkill, static_cast<int>(i) + 1) << i;
}

TEST_F(SceneSaverTest, RunTimePilesAreRecreatedWhereTheyLay) {
    start();
    SaveTemplates& templates = scene().GetSystem<SaveTemplates>();
    const Vector3 places[] = {{1, 0, 2}, {-3, 0, 4.5f}, {7, 0, -1}};
    std::vector<GameObject*> piles;
    for (int i = 0; i < 3; ++i) {
        GameObject& pile = templates.Instantiate(pilePrefab(), places[i], Quat::Euler(0, 90.0f * i, 0));
        pile.GetComponent<Pile>()->ammount = 20 + i;
        piles.push_back(&pile);
    }
    // The second pile is collected before the save.
    Destroy(piles[1]);
    // Lets the destruction take effect, so the save no longer meets the second pile.
    runner->Step();
    ASSERT_TRUE(SceneSaver::SaveAll(scene(), kFile));

    start();
    std::vector<Pile*> loaded = FindObjectsOfType<Pile>();
    ASSERT_EQ(loaded.size(), 2u);
    // The piles held 20, 21 and 22; the one with 21 was destroyed.
    const int expected[] = {20, 22};
    const Vector3 expectedPlace[] = {places[0], places[2]};
    for (size_t i = 0; i < loaded.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded[i]->ammount, expected[i]);
        // The saved amount must be in place before Awake runs on a re-created pile, not only after
        // it.
        EXPECT_EQ(loaded[i]->ammountAtAwake, expected[i]);
        EXPECT_NEAR(Vec::Distance(loaded[i]->transform().position(), expectedPlace[i]), 0.0f, 1e-4f);
        EXPECT_TRUE(loaded[i]->gameObject().CompareTag("Coin"));
    }
    // This was the pile with i = 2, turned by 90 * 2 = 180 degrees.
    EXPECT_NEAR(loaded[1]->transform().eulerAngles().y, 180.0f, 1e-3f);

    // Saved again, the re-created piles are still saved instances, and nothing doubles.
    ASSERT_TRUE(SceneSaver::SaveAll(scene(), kFile));
    // Loads into a scene that already holds both piles; there must still be 2 afterwards, not 4.
    SceneSaver::LoadAll(scene(), kFile);
    runner->Step();
    EXPECT_EQ(FindObjectsOfType<Pile>().size(), 2u);
}

// Holds the writer thread inside its next write (at the temp file's flush) until released.
class HeldWrite : public AtomicFile::Calls {
public:
    int writes = 0;

    HeldWrite() { AtomicFile::UseCalls(this); }
    // The order matters: a writer held in fsync could never finish, so release comes first. This
    // object may be taken out of use only when no write can still call it. As a destructor it also
    // runs when an ASSERT leaves the test early.
    ~HeldWrite() override {
        release();
        SaveLibrary::current().WaitForWrites();
        AtomicFile::UseCalls(nullptr);
    }

    int open(const char* path, int flags, mode_t mode) override {
        // Counts one per temporary file opened; other paths are passed on uncounted.
        if (std::string_view(path).ends_with(".tmp")) {
            std::lock_guard lock(mutex_);
            ++writes;
        }
        return Calls::open(path, flags, mode);
    }
    // Announces that the writer has arrived, then waits. The wait gives up the mutex, so release()
    // can take it. released_ is never cleared, so later flushes pass straight through.
    int fsync(int fd) override {
        std::unique_lock lock(mutex_);
        inside_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        return Calls::fsync(fd);
    }
    // False if the writer did not get there within a generous while (it would hang the test).
    bool waitUntilInside() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return inside_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    // Guards the two flags and the count while the writer runs. The test reads the count without
    // it, but only after WaitForWrites.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool inside_ = false;
    bool released_ = false;
};

TEST_F(SceneSaverTest, ASaveAskedForDuringAWriteIsWrittenAfterIt) {
    start();
    HeldWrite held;
    SaveSnapshot buffer;
    wallet().gem = 1;
    SceneSaver::SaveAllInBackground(scene(), kFile, buffer);
    ASSERT_TRUE(held.waitUntilInside());
    // Two more while the first is being written: the newer replaces the waiting one.
    wallet().gem = 2;
    SceneSaver::SaveAllInBackground(scene(), kFile, buffer);
    wallet().gem = 3;
    wallet().coin = 8.5f;
    SceneSaver::SaveAllInBackground(scene(), kFile, buffer);
    held.release();
    EXPECT_TRUE(SaveLibrary::current().WaitForWrites());
    // Three requests make two writes: gem 1 was being written, gem 2 was waiting and gem 3 took
    // its place.
    EXPECT_EQ(held.writes, 2);

    start();
    EXPECT_EQ(wallet().gem, 3);
    EXPECT_EQ(wallet().coin, 8.5f);
}

TEST_F(SceneSaverTest, ABackgroundSaveWritesWhatAnImmediateOneDoes) {
    start();
    wallet().gem = 12;
    wallet().gameVersion = "1.0.0";
    wallet().listSaveObjektif = {true, false, true};
    SaveTemplates& templates = scene().GetSystem<SaveTemplates>();
    templates.Instantiate(pilePrefab(), {1, 0, 2}, Quat::Euler(0, 90.0f, 0)).GetComponent<Pile>()->ammount =
        7;
    SaveSnapshot buffer;
    SceneSaver::SaveAllInBackground(scene(), kFile, buffer);
    // The scene does not change between the two saves, so both files must have the same text.
    // Separate names keep one save from building on the other's file.
    ASSERT_TRUE(SceneSaver::SaveAll(scene(), "Now.es3"));
    ASSERT_TRUE(SaveLibrary::current().WaitForWrites());
    EXPECT_EQ(folder.read(kFile), folder.read("Now.es3"));
    // Equal files alone would not show that the pile was saved, since both could lack it.
    EXPECT_NE(folder.read(kFile).find("\"ammount\":7"), std::string::npos);
}

TEST_F(SceneSaverTest, PilesOfAnUnknownTemplateAreSkippedWithAWarning) {
    // Only the middle entry names a registered template. The other two must each give a warning
    // without stopping the load.
    folder.write(kFile, R"({"spawned": [
        {"template": "Gone", "position": [0, 0, 0], "objects": {"": {"Coin3D": {"ammount": 5}}}},
        {"template": "Coin3D", "position": [1, 0, 1], "objects": {"": {"Coin3D": {"ammount": 6}}}},
        {"position": [1, 0, 1]}]})");
    start();
    const std::vector<Pile*> loaded = FindObjectsOfType<Pile>();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->ammount, 6);
    EXPECT_TRUE(runner->log().Contains("no template \"Gone\"", LogLevel::Warning));
    EXPECT_TRUE(runner->log().Contains("has no template name", LogLevel::Warning));
}

} // namespace
