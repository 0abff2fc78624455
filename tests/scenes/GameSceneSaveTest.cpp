/*
 * Drives the game scene headless through saving and restarting: a test plays or edits one run, has
 * it written to AutoSave.es3 in a temporary folder, then builds a second run on the same folder
 * and compares the two. The fixture owns both the folder and the runner, so the files outlast a
 * run while the scene's objects do not, and a pointer or reference taken before a restart must not
 * be followed after it. The helpers look objects up anew on each call for that reason. Two tests
 * write the save by hand instead, to load a state directly.
 */
#include "core/AktifasiKasir.h"
#include "core/ChangeCamera.h"
#include "core/Coin3D.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/SaveGame.h"
#include "core/Tralis.h"
#include "scenes/SceneList.h"
#include "services/FreeGift.h"
#include "services/RatingGame.h"
#include "services/SettingGame.h"
#include "simulation/LevelMainan.h"
#include "simulation/Mainan.h"
#include "simulation/NpcSpawner.h"
#include "simulation/TriggerUpgradeMainan.h"
#include "simulation/UnitKasur.h"
#include "simulation/UnitMesinCapit.h"
#include "simulation/UnitToilet.h"
#include "staff/SkillKaryawanBersih2.h"
#include "staff/SkillKaryawanKopi.h"
#include "staff/SkillKaryawanSecurity.h"
#include "staff/SkillKaryawanTisu.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs of the game scene that share one save folder; each run is a new World, like a new start of
// the game.
class GameSceneSave : public ::testing::Test {
protected:
    // The settings must be on disk and selected before a runner is made, since Start builds the
    // scene that reads them. The repeat flag set here is the one the first test finds in
    // SaveGame's aktifRepeat.
    void SetUp() override {
        folder.write("settings.json", R"({"save": {"repeat": true}})");
        Settings::setPath(folder / "settings.json");
    }
    // The run ends first, while its settings and save folder still exist. The settings path is
    // shared by the whole process, so leaving it set would point later tests into a folder that is
    // deleted with this fixture.
    void TearDown() override {
        runner.reset();
        Settings::setPath(Settings::defaultPath());
    }
    // Loads the game scene; with `step` false only its creation has run.
    void Start(bool step = true) {
        // Assigning a new runner alone would build it while the old one still lived, and two
        // worlds would then share the static Instance pointers. The reset ends the old run first.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        // Has to stand between these neighbours: a new runner begins on a save folder of its own,
        // and the load below already restores the saved values, before any frame has run.
        SaveLibrary::current().setFolder(folder.path());
        scenes::AddScenesToBuild(runner->world().scenes());
        runner->Load(scenes::kGameScene);
        if (step) runner->Step();
    }
    HeadlessRunner& r() { return *runner; }
    GameVariable& wallet() { return *GameVariable::Instance; }
    LevelSistem& level() { return *LevelSistem::Instance; }
    // Searches hidden zones too, as a zone not yet offered is inactive. An unknown name is
    // recorded as a failure and the first zone is returned, because a reference has to refer to
    // something; the test then runs on with the wrong zone, so read that failure first.
    AktifasiKasir& zone(const char* name) {
        for (AktifasiKasir* z : r().scene().FindObjectsOfType<AktifasiKasir>(true))
            if (z->gameObject().name() == name) return *z;
        ADD_FAILURE() << "no zone " << name;
        return *r().scene().FindObjectsOfType<AktifasiKasir>(true).front();
    }
    GameObject& player() { return *r().scene().FindWithTag("Player"); }
    // Moves the player there at once instead of walking, then lets the frames pass in which piles
    // and zones notice it. Nothing on the way is touched.
    void StandAt(const Vector3& at, float seconds) {
        player().transform().setPosition(at);
        r().Run(seconds);
    }
    // One frame with the key down and one with it up, so that it is not still held in later
    // frames. The wait at the end matters to callers that read the file: the write may not be
    // finished when the frame is.
    void PressF3() {
        r().input().SetKey(KeyCode::F3, true);
        r().Step();
        r().input().SetKey(KeyCode::F3, false);
        r().Step();
        SaveLibrary::current().WaitForWrites();
    }
    // Raises the button's event directly, without a pointer, so the check for an active control
    // stands in for what a real click would need. A failed ASSERT here leaves only this helper;
    // the calling test goes on.
    void Click(const Ref<GameObject>& control) {
        ASSERT_TRUE(control);
        ASSERT_TRUE(control->activeInHierarchy());
        control->GetComponent<Button>()->onClick.Invoke();
    }
    // The player takes up the objectives when the scene offers them, which shows their zones.
    void TakeUpObjectives() {
        // The notice needs about a second to appear. If its button is not found nothing is
        // pressed, and the caller sees that as a zone that stayed hidden. The wait after the press
        // gives the zone time to be shown and visited by the camera.
        r().Run(1.2f);
        if (GameObject* start = r().scene().Find("ButtonMulaiObjektif")) {
            start->GetComponent<Button>()->onClick.Invoke();
            r().Run(2.5f);
        }
    }
    // The staff upgrade panels in the order of the scene.
    std::vector<SkillKaryawan*> StaffPanels() { return r().scene().FindObjectsOfType<SkillKaryawan>(true); }
    // Parsing throws on a missing or malformed file, which fails the test. Keys come out sorted by
    // name, which is fine for comparing contents but not for checking the order of fields.
    nlohmann::json File(const std::string& name) { return nlohmann::json::parse(folder.read(name)); }

    // Start replaces only the runner, never this folder, which is how a second run finds the first
    // one's save.
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
};

// One continuous story, where each stage needs the one before: the piles pay for the desk, the
// desk's experience gives level 2, and level 2 offers the PC zone that is left part paid for the
// restart.
TEST_F(GameSceneSave, CollectPayLevelUpAndRestartFromTheSaveFile) {
    Start();
    ASSERT_NE(SaveGame::Instance.get(), nullptr);
    EXPECT_TRUE(SaveGame::Instance->aktifRepeat);
    EXPECT_EQ(level().levelText->text, "1");
    TakeUpObjectives();
    AktifasiKasir& desk = zone("ZoneMejaKasir");
    ASSERT_TRUE(desk.gameObject().activeInHierarchy());
    EXPECT_FALSE(zone("ZonePc1").gameObject().activeSelf()) << "offered from level 2";
    EXPECT_EQ(desk.textPrice->text, "20");

    // Every pile of the floor into the wallet.
    std::vector<Vector3> piles;
    // The positions are copied before the first pile is visited, because collecting a pile
    // destroys it and would leave a list of pointers dangling.
    for (Coin3D* pile : FindObjectsOfType<Coin3D>())
        piles.push_back(pile->transform().position());
    ASSERT_FALSE(piles.empty());
    for (const Vector3& at : piles)
        StandAt(at, 0.5f);
    EXPECT_TRUE(FindObjectsOfType<Coin3D>().empty());
    const float collected = wallet().coin;
    // The desk costs 20, so less than this would leave it part paid and every later stage without
    // its cause.
    EXPECT_GT(collected, 20.0f);

    // The cashier desk's zone: a second of standing, then the price flows in and the desk pops in.
    StandAt(desk.transform().position(), 3.0f);
    ASSERT_TRUE(desk.aktif);
    // Only the price has gone so far; the reward for the level is paid when its panel is closed.
    // With 60 collected, the wallet holds 40 here and 140 after the click below.
    EXPECT_FLOAT_EQ(wallet().coin, collected - 20.0f);
    EXPECT_TRUE(wallet().MejaKasirAktif);
    EXPECT_TRUE(desk.buildObj->activeSelf());

    // Its experience reaches level 2: the panel opens, and its controls come 2 s later.
    EXPECT_EQ(level().currentLevel, 2);
    ASSERT_TRUE(level().panelLevelUp->activeSelf());
    EXPECT_EQ(level().textLevel2->text, "2");
    EXPECT_EQ(level().textHadiahUang2->text, "100");
    EXPECT_EQ(level().textButton2->text, "Tap To Close");
    EXPECT_FALSE(level().buttonDouble2->activeSelf());
    EXPECT_TRUE(level().button2->activeInHierarchy() == false);
    r().Run(2.1f);
    Click(level().button2);
    EXPECT_FALSE(level().panelLevelUp->activeSelf());
    EXPECT_FLOAT_EQ(wallet().coin, collected - 20.0f + 100.0f);
    EXPECT_EQ(wallet().gem, 1);
    EXPECT_EQ(level().levelText->text, "2");
    EXPECT_EQ(level().progressText->text, "0.0%");

    // The next zone is offered, with a camera visit to it.
    AktifasiKasir& pc = zone("ZonePc1");
    EXPECT_TRUE(pc.gameObject().activeSelf());
    ASSERT_NE(ChangeCamera::Instace.get(), nullptr);
    bool shown = false;
    // A visit is temporary, so it is looked for frame by frame, for 600 frames at most, rather
    // than after one long wait that could miss it.
    for (int i = 0; i < 600 && !shown; ++i) {
        r().Step();
        // Both halves are needed: the flag alone would also accept a visit to some other place.
        shown = ChangeCamera::Instace->changeCamera &&
                ChangeCamera::Instace->visitCamera->follow() == &pc.transform();
    }
    EXPECT_TRUE(shown);
    r().Run(5.0f);

    // Half of its price, then away.
    wallet().coin = 30;
    // The wallet holds only 30, so the payment stops there and the zone stays unbought.
    // currentPrice counts what has been paid in, while the text on the zone shows what is still
    // owed.
    StandAt(pc.transform().position(), 2.0f);
    // Stepping out first means that no payment is under way while the save is written.
    StandAt(Vector3(0, 0, -5), 0.5f);
    ASSERT_EQ(pc.currentPrice, 30);
    const float coin = wallet().coin;
    PressF3();

    // From here on desk and pc refer to objects of the ended run, hence the fresh lookups below.
    // The plain float coin is still good to compare with.
    Start();
    TakeUpObjectives();
    EXPECT_FLOAT_EQ(wallet().coin, coin);
    EXPECT_EQ(wallet().gem, 1);
    EXPECT_EQ(wallet().textCoin->text, GameVariable::FormatNumber(coin));
    EXPECT_EQ(level().currentLevel, 2);
    EXPECT_EQ(level().levelText->text, "2");
    EXPECT_TRUE(FindObjectsOfType<Coin3D>().empty()) << "the piles taken stay taken";
    AktifasiKasir& deskAgain = zone("ZoneMejaKasir");
    EXPECT_TRUE(deskAgain.aktif);
    EXPECT_FALSE(deskAgain.triggerUi->activeSelf());
    EXPECT_TRUE(deskAgain.buildObj->activeSelf());
    EXPECT_EQ(deskAgain.GetComponent<BoxCollider>(), nullptr);
    // This flag is not among GameVariable's saved fields, so it can be true only because the
    // restored zone raised its event again.
    EXPECT_TRUE(wallet().MejaKasirAktif) << "set again by the zone's event";
    AktifasiKasir& pcAgain = zone("ZonePc1");
    EXPECT_TRUE(pcAgain.gameObject().activeSelf());
    EXPECT_EQ(pcAgain.currentPrice, 30);
    EXPECT_EQ(pcAgain.textPrice->text, "30");
    EXPECT_FALSE(pcAgain.aktif);
    // Level 2 is restored, not reached again. A panel opening here would offer the same reward at
    // each start.
    EXPECT_FALSE(level().panelLevelUp->activeSelf());
}

// Fields are set directly to values that mostly differ from each other, so that one dropped or
// written in another's place shows up. They have to survive the two frames of the F3 save.
TEST_F(GameSceneSave, EverySavedFieldComesBackWhenTheSceneIsRebuiltFromTheFile) {
    Start();
    wallet().potrait = true;
    wallet().gem = 7;
    // The fractions in this test, such as .75, .5 and .25, are exact in binary, so they must come
    // back bit for bit and are compared without a tolerance.
    wallet().coin = 1234.75f;
    level().currentLevel = 4;
    level().currentProgress = 12.5f;
    zone("ZoneMejaKasir").aktif = true;
    zone("ZoneMejaKasir").currentPrice = 20;
    zone("ZonePc1").currentPrice = 17;
    // The staff's hire zones: bought, or part paid.
    zone("ZoneKaryawanBersihBersih").aktif = true;
    zone("ZoneKaryawanBersihBersih").currentPrice = 250;
    zone("ZoneKaryawanKasir").currentPrice = 120;
    zone("ZoneKaryawanKopi").currentPrice = 40;
    zone("ZoneKaryawanTisu").aktif = true;
    zone("ZoneKaryawanTisu").currentPrice = 400;
    zone("ZoneKaryawanSecurity").currentPrice = 75;
    ChangeCamera& cam = *ChangeCamera::Instace;
    cam.jumlahTempatKopi = 2;
    cam.jumlahTempatTisu = 1;
    cam.jumlahTempatBantal = 2;
    cam.jumlahTempatCola = 1;
    cam.jumlahTempatMie = 2;
    cam.jumlahTempatBoneka = 1;
    r().scene().FindObjectOfType<NpcSpawner>(true)->firstSpawn = true;
    // The zone is not bought, so its station may be inactive and is searched for with hidden
    // objects included.
    Mainan& pc = *zone("ZonePc1").GetComponentInChildren<Mainan>(true);
    pc.firstPlay = true;
    pc.firstClean = true;
    pc.GetComponent<LevelMainan>()->currentLevel = 3;
    pc.GetComponent<LevelMainan>()->currentIndex = 2;
    r().scene().FindObjectOfType<UnitToilet>(true)->jumlahTisu = 1;
    r().scene().FindObjectOfType<UnitKasur>(true)->jumlahBantal = 2;
    r().scene().FindObjectOfType<UnitMesinCapit>(true)->jumlahBoneka = 0;
    // The four values agree with each other: 90 paid of 250 leaves 160.
    TriggerUpgradeMainan& pad = *pc.GetComponent<LevelMainan>()->triggerUpgradeMainan;
    pad.price = 250;
    pad.currentPrice = 90;
    pad.isEnable = true;
    pad.remainingPrice = 160;
    std::vector<Coin3D*> piles = FindObjectsOfType<Coin3D>();
    ASSERT_GE(piles.size(), 2u);
    // Amount and position are changed on two different piles, so each has to be restored on its
    // own account.
    piles[0]->ammount = 33;
    piles[1]->transform().setPosition(Vector3(3.5f, 0, -7.25f));
    // Every staff panel a level of its own, within its range.
    std::vector<int> staffLevels;
    for (SkillKaryawan* panel : StaffPanels()) {
        // Keeps the level within 1 to maxLevel by wrapping round. With a maxLevel of 5, seven
        // panels get 1, 2, 3, 4, 5, 1, 2. The size is read before the push, so it is the index of
        // the current panel.
        panel->levelSkill = 1 + static_cast<int>(staffLevels.size()) % panel->maxLevel;
        staffLevels.push_back(panel->levelSkill);
    }
    // Two of the three gifts, each flag its own value.
    FreeGift& gift = *r().scene().FindObjectOfType<FreeGift>(true);
    gift.subscribeYoutube = true;
    gift.followIg = true;
    r().scene().FindObjectOfType<RatingGame>(true)->giftRating = true;
    SettingGame& setting = *r().scene().FindObjectOfType<SettingGame>(true);
    setting.gameVersion = "0.9.1";
    setting.volumeBg = 0.25f;
    setting.volumeFx = 0.75f;
    setting.saveQuality = 1;
    setting.cameraDistance = 21.5f;
    PressF3();
    const nlohmann::json saved = File("AutoSave.es3");

    // Rebuilt from the file, before anything has started: written again, it is the same file.
    Start(false);
    // Written before any frame has run, because play would already change some of the state. Only
    // the two parts that hold scene state are compared.
    ASSERT_TRUE(SceneSaver::SaveAll(r().scene(), "Check.es3"));
    const nlohmann::json again = File("Check.es3");
    EXPECT_EQ(again["objects"], saved["objects"]);
    EXPECT_EQ(again["spawned"], saved["spawned"]);

    // Two equal files do not prove enough: a field missing from both would pass. The values
    // themselves are therefore checked against what was set above.
    EXPECT_TRUE(wallet().potrait);
    EXPECT_EQ(wallet().gem, 7);
    EXPECT_EQ(wallet().coin, 1234.75f);
    EXPECT_EQ(level().currentLevel, 4);
    EXPECT_EQ(level().currentProgress, 12.5f);
    EXPECT_EQ(ChangeCamera::Instace->jumlahTempatMie, 2);
    EXPECT_EQ(zone("ZonePc1").currentPrice, 17);
    EXPECT_TRUE(zone("ZoneMejaKasir").aktif);
    EXPECT_TRUE(zone("ZoneKaryawanBersihBersih").aktif);
    EXPECT_EQ(zone("ZoneKaryawanKasir").currentPrice, 120);
    EXPECT_FALSE(zone("ZoneKaryawanKasir").aktif);
    EXPECT_EQ(zone("ZoneKaryawanKopi").currentPrice, 40);
    EXPECT_TRUE(zone("ZoneKaryawanTisu").aktif);
    EXPECT_EQ(zone("ZoneKaryawanSecurity").currentPrice, 75);
    EXPECT_TRUE(r().scene().FindObjectOfType<NpcSpawner>(true)->firstSpawn);
    Mainan& pcAgain = *zone("ZonePc1").GetComponentInChildren<Mainan>(true);
    EXPECT_TRUE(pcAgain.firstPlay && pcAgain.firstClean);
    EXPECT_EQ(pcAgain.GetComponent<LevelMainan>()->currentLevel, 3);
    EXPECT_EQ(pcAgain.GetComponent<LevelMainan>()->currentIndex, 2);
    EXPECT_EQ(r().scene().FindObjectOfType<UnitToilet>(true)->jumlahTisu, 1);
    EXPECT_EQ(r().scene().FindObjectOfType<UnitKasur>(true)->jumlahBantal, 2);
    EXPECT_EQ(r().scene().FindObjectOfType<UnitMesinCapit>(true)->jumlahBoneka, 0);
    const TriggerUpgradeMainan& padAgain = *pcAgain.GetComponent<LevelMainan>()->triggerUpgradeMainan;
    EXPECT_EQ(padAgain.price, 250);
    EXPECT_EQ(padAgain.currentPrice, 90);
    EXPECT_TRUE(padAgain.isEnable);
    EXPECT_EQ(padAgain.remainingPrice, 160);
    // Only the size of piles may be used here, as its pointers belong to the ended run.
    EXPECT_EQ(FindObjectsOfType<Coin3D>().size(), piles.size());
    // The piles need not come back in the same order, so the test asks whether some pile has the
    // new position and some pile the new amount.
    bool moved = false, amount = false;
    for (Coin3D* pile : FindObjectsOfType<Coin3D>()) {
        moved = moved || pile->transform().position() == Vector3(3.5f, 0, -7.25f);
        amount = amount || pile->ammount == 33;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(amount);
    const std::vector<SkillKaryawan*> staffAgain = StaffPanels();
    // The sizes are asserted first because the loop indexes both lists. Pairing them by index
    // relies on the scene giving its panels in the same order on each build.
    ASSERT_EQ(staffAgain.size(), 7u);
    ASSERT_EQ(staffLevels.size(), staffAgain.size());
    for (size_t i = 0; i < staffAgain.size(); ++i)
        EXPECT_EQ(staffAgain[i]->levelSkill, staffLevels[i]) << staffAgain[i]->gameObject().name();
    const FreeGift& giftAgain = *r().scene().FindObjectOfType<FreeGift>(true);
    EXPECT_TRUE(giftAgain.subscribeYoutube);
    EXPECT_FALSE(giftAgain.followTiktok);
    EXPECT_TRUE(giftAgain.followIg);
    EXPECT_TRUE(r().scene().FindObjectOfType<RatingGame>(true)->giftRating);
    const SettingGame& settingAgain = *r().scene().FindObjectOfType<SettingGame>(true);
    EXPECT_EQ(settingAgain.gameVersion, "0.9.1");
    EXPECT_EQ(settingAgain.volumeBg, 0.25f);
    EXPECT_EQ(settingAgain.volumeFx, 0.75f);
    EXPECT_EQ(settingAgain.saveQuality, 1);
    EXPECT_EQ(settingAgain.cameraDistance, 21.5f);
}

// Pins the format of the save file. A field renamed, added, dropped or moved in one of these
// classes fails here and needs the same change in the table.
TEST_F(GameSceneSave, EachClassWritesExactlyItsFieldsByNameAndInOrder) {
    // The save file's table: the only classes with records, and their fields in file order.
    const std::map<std::string, std::vector<std::string>> table = {
        {"GameVariable", {"potrait", "gem", "coin"}},
        {"LevelSistem", {"currentLevel", "currentProgress"}},
        {"Coin3D", {"ammount"}},
        {"AktifasiKasir", {"aktif", "currentPrice"}},
        {"ChangeCamera",
         {"jumlahTempatKopi", "jumlahTempatTisu", "jumlahTempatBantal", "jumlahTempatCola", "jumlahTempatMie",
          "jumlahTempatBoneka"}},
        {"ObjektifMisi", {"listSaveObjektif"}},
        {"SkillPlayer", {"levelSkill"}},
        {"BottomNavigation", {"bukaSkill"}},
        {"Tralis", {"firstOpen"}},
        {"NpcSpawner", {"firstSpawn"}},
        {"Mainan", {"firstPlay", "firstClean"}},
        {"LevelMainan", {"currentLevel", "currentIndex"}},
        {"UnitKasur", {"jumlahBantal"}},
        {"UnitMesinCapit", {"jumlahBoneka"}},
        {"UnitToilet", {"jumlahTisu"}},
        {"TriggerUpgradeMainan", {"price", "currentPrice", "isEnable", "remainingPrice"}},
        {"SkillKaryawanKopi", {"levelSkill"}},
        {"SkillKaryawanSecurity", {"levelSkill"}},
        {"SkillKaryawanTisu", {"levelSkill"}},
        {"RatingGame", {"giftRating"}},
        {"FreeGift", {"subscribeYoutube", "followTiktok", "followIg"}},
        {"SettingGame", {"gameVersion", "volumeBg", "volumeFx", "saveQuality", "cameraDistance"}},
        {"SkillKaryawanBersih2", {"levelSkill"}},
    };
    Start();
    PressF3();
    // The ordered variant keeps keys as they stand in the file. The plain one would sort
    // GameVariable's fields to coin, gem, potrait and the order could not be checked.
    const nlohmann::ordered_json saved = nlohmann::ordered_json::parse(folder.read("AutoSave.es3"));
    std::map<std::string, int> records;
    // Walks object id, then component key, then field name, and counts one record per component.
    // Both parts of the file share this layout, so the same function serves both; `where` only
    // labels the failures.
    auto check = [&](const nlohmann::ordered_json& objects, const std::string& where) {
        for (const auto& [id, components] : objects.items()) {
            for (const auto& [key, fields] : components.items()) {
                // A key may carry a suffix after '#'; "SkillPlayer#2" counts as SkillPlayer.
                // Without a '#', find gives npos and substr keeps the whole key.
                const std::string cls = key.substr(0, key.find('#'));
                const auto expected = table.find(cls);
                if (expected == table.end()) {
                    ADD_FAILURE() << where << id << ": " << cls << " is not a saved class";
                    // Goes on after an unlisted class, so that one run reports them all.
                    continue;
                }
                std::vector<std::string> names;
                for (const auto& [name, value] : fields.items())
                    names.push_back(name);
                // Comparing the vectors checks names, number and order at once.
                EXPECT_EQ(names, expected->second) << where << id << ": " << cls;
                ++records[cls];
            }
        }
    };
    check(saved["objects"], "");
    for (const auto& instance : saved["spawned"])
        check(instance["objects"], "spawned " + instance["template"].get<std::string>() + " ");
    // Every class of the table that the scene has is written.
    for (const auto& [cls, fields] : table)
        EXPECT_GT(records[cls], 0) << cls;
    // Exact counts catch what the loop above cannot: a class with several components in the scene
    // of which only some were written.
    EXPECT_EQ(records["SkillPlayer"], 3) << "one record per panel";
    EXPECT_EQ(records["SkillKaryawanKopi"], 2) << "speed and capacity";
    EXPECT_EQ(records["SkillKaryawanTisu"], 2) << "speed and capacity";
    EXPECT_EQ(records["SkillKaryawanSecurity"], 1) << "speed only";
    EXPECT_EQ(records["SkillKaryawanBersih2"], 2) << "speed and capacity";
    EXPECT_EQ(records["Mainan"], records["LevelMainan"]) << "every station has its level";
    EXPECT_EQ(records["Mainan"], records["TriggerUpgradeMainan"]) << "every station has its pad";
}

TEST_F(GameSceneSave, ANewGameWritesItsFirstFileAfterThirtySeconds) {
    Start();
    // 29 s and then 1.5 s more bracket the 30 s mark. The wait comes before the negative check as
    // well, so that a write still in progress would not be taken for no write.
    r().Run(29.0f);
    SaveLibrary::current().WaitForWrites();
    EXPECT_FALSE(folder.has("AutoSave.es3"));
    r().Run(1.5f);
    SaveLibrary::current().WaitForWrites();
    EXPECT_TRUE(folder.has("AutoSave.es3"));
}

TEST_F(GameSceneSave, ABoughtDeskHiddenAtStartRollsTheGateUpOnce) {
    // The desk is bought but its objective is not taken up yet, so its zone starts hidden: the
    // restore raises onAktif after the first frame, and showing the zone raises it again.
    folder.write("AutoSave.es3", R"({"objects": {
        "Zones/ZoneMejaKasir": {"AktifasiKasir": {"aktif": true, "currentPrice": 20}}}})");
    // No frame may run yet: the listener below has to be attached before the restore raises the
    // event for the first time.
    Start(false);
    int raised = 0;
    zone("ZoneMejaKasir").onAktif.AddListener([&raised] { ++raised; });
    Tralis* tralis = FindObjectOfType<Tralis>();
    ASSERT_NE(tralis, nullptr);
    const float closedY = tralis->transform().localPosition().y;
    ASSERT_TRUE(r().RunUntil([&] { return tralis->transform().localPosition().y != closedY; }, 1.0f));
    const float began = Time::time();
    // Takes about 3.7 s, less than the opening of 5 s, so the second raise arrives while the gate
    // is still moving.
    TakeUpObjectives();
    ASSERT_TRUE(zone("ZoneMejaKasir").gameObject().activeInHierarchy());
    ASSERT_EQ(raised, 2);

    // One linear opening of 5 s from the first raise, and the gate stays up after it.
    ASSERT_TRUE(r().RunUntil([&] { return Time::time() - began >= Tralis::openDuration + 0.05f; }, 5.0f));
    // Three seconds at 60 frames each. An opening begun anew by the second raise would end later
    // than the first and so still be moving inside this window.
    for (int frame = 0; frame < 180; ++frame) {
        EXPECT_FLOAT_EQ(tralis->transform().localPosition().y, Tralis::openLocalY) << frame;
        EXPECT_FLOAT_EQ(tralis->transform().localScale().y, Tralis::openScaleY) << frame;
        r().Step();
    }
}

// Each bad value is brought to the nearest end of its range: level 99 becomes 20, and the negative
// progress, price and count become 0. The file also names only some fields, so a partial record
// has to load.
TEST_F(GameSceneSave, SavedValuesOutOfRangeAreCheckedAtTheLoad) {
    folder.write("AutoSave.es3", R"({"objects": {
        "LevelSistem": {"LevelSistem": {"currentLevel": 99, "currentProgress": -4}},
        "Zones/ZonePc1": {"AktifasiKasir": {"currentPrice": -10}},
        "ChangeCamera": {"ChangeCamera": {"jumlahTempatKopi": -2}}}})");
    Start();
    EXPECT_EQ(level().currentLevel, 20);
    EXPECT_EQ(level().currentProgress, 0.0f);
    EXPECT_EQ(zone("ZonePc1").currentPrice, 0);
    EXPECT_EQ(ChangeCamera::Instace->jumlahTempatKopi, 0);
    // One warning for each of the four corrected values. The prefix keeps warnings from other
    // parts of the game out of the count.
    int warnings = 0;
    for (const LogLine& line : r().log().lines())
        warnings += line.level == LogLevel::Warning && line.text.starts_with("Save:") ? 1 : 0;
    EXPECT_EQ(warnings, 4);
}

} // namespace
