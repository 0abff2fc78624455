/*
 * Runs the staff upgrade panels inside a small cafe and checks the prices they show, the levels
 * they sell and the stats they write to their employees. buildCafe makes the wallet, the bottom
 * bar and the unhired employees first, then one panel for each PanelSettings on the skills tab. At
 * start the save is loaded before the panels run, and the panels apply their levels before the bar
 * hides their tab. Every start is a new world over the same temporary folder, so save followed by
 * start plays a restart of the game.
 */
#include "core/BottomNavigation.h"
#include "core/GameVariable.h"
#include "core/SkillPlayer.h"
#include "staff/KaryawanBersihBersih.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanSecurity.h"
#include "staff/KaryawanTisu.h"
#include "staff/SkillKaryawanBersih2.h"
#include "staff/SkillKaryawanKopi.h"
#include "staff/SkillKaryawanSecurity.h"
#include "staff/SkillKaryawanTisu.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kFile = "AutoSave.es3";

// Loads the save file first thing, as the game's save service does.
class Loader : public Component {
public:
    // The load must come before the panels start, or they would apply the levels set in the scene
    // instead of the saved ones. buildCafe sees to that with an execution order of -1000.
    void Awake() override { SceneSaver::LoadAll(scene(), kFile); }
};

// Each value picks a panel class and the stat it raises. The guard has one entry because its panel
// raises speed only.
enum class Kind { KopiSpeed, KopiStrength, TisuSpeed, TisuStrength, Security, BersihSpeed, BersihStrength };

// kind must stay the first field, since the tests write {Kind::TisuSpeed} and leave the rest to
// the defaults. Those give prices of 100, 150, 200 and 250 and bonuses of 0, 20, 40 and 60
// percent.
struct PanelSettings {
    Kind kind = Kind::KopiStrength;
    int maxLevel = 3;
    float hargaAwal = 100;
    float hargaIncrease = 50;
    float increasePercent = 20;
    int levelSkill = 0;
};

// The wallet, a bottom bar whose skills tab holds the staff panels, a barista, a supply runner, a
// guard and a cleaner not hired yet, and a player panel beside the staff's.
struct Cafe {
    // The scene owns all these objects. buildCafe overwrites the pointers for each new world, so
    // none may be kept across a start.
    GameVariable* game = nullptr;
    BottomNavigation* nav = nullptr;
    KaryawanKopi* kopi = nullptr;
    KaryawanTisu* tisu = nullptr;
    KaryawanSecurity* security = nullptr;
    KaryawanBersihBersih* bersih = nullptr;
    SkillPlayer* player = nullptr;
    std::vector<SkillKaryawan*> panels;
};

// The widgets as the scene lays them out: the price label under the button, the level label
// under the slider; the panel finds both itself.
void widgets(Scene& s, SkillKaryawan& panel) {
    Transform& t = panel.transform();
    GameObject& slider = s.CreateObject("SliderLevel", &t);
    panel.sliderLevel = slider.AddComponent<Slider>();
    s.CreateObject("Fill", &slider.transform());
    s.CreateObject("TextSliderLevel", &slider.transform()).AddComponent<Text>();
    GameObject& button = s.CreateObject("ButtonUpgrade", &t);
    // This sprite is neither of the panel's two, so a button the panel has never refreshed cannot
    // pass for one that it has.
    button.AddComponent<Image>()->sprite = "scene";
    panel.buttonUpgrade = button.AddComponent<Button>();
    s.CreateObject("TextHarga", &button.transform()).AddComponent<Text>();
}

// The switch sets what differs between the classes, and the shared settings follow through the
// base pointer. The employees must already be in cafe, and a new Kind needs its own case, since
// panel would otherwise stay null.
SkillKaryawan& makePanel(Scene& s, Transform& parent, const std::string& name, const PanelSettings& p,
                         Cafe& cafe) {
    GameObject& o = s.CreateObject(name, &parent);
    SkillKaryawan* panel = nullptr;
    switch (p.kind) {
    case Kind::KopiSpeed:
    case Kind::KopiStrength: {
        auto* k = o.AddComponent<SkillKaryawanKopi>();
        k->karyawanKopi = cafe.kopi;
        k->karyawanKopiSkill = p.kind == Kind::KopiSpeed ? SkillKaryawanKopi::KaryawanKopiSkill::MovingSpeed
                                                         : SkillKaryawanKopi::KaryawanKopiSkill::Strength;
        panel = k;
        break;
    }
    case Kind::TisuSpeed:
    case Kind::TisuStrength: {
        auto* k = o.AddComponent<SkillKaryawanTisu>();
        k->karyawanTisu = cafe.tisu;
        k->karyawanTisuSkill = p.kind == Kind::TisuSpeed ? SkillKaryawanTisu::KaryawanTisuSkill::MovingSpeed
                                                         : SkillKaryawanTisu::KaryawanTisuSkill::Strength;
        panel = k;
        break;
    }
    case Kind::Security: {
        auto* k = o.AddComponent<SkillKaryawanSecurity>();
        k->karyawanSecurity = cafe.security;
        panel = k;
        break;
    }
    case Kind::BersihSpeed:
    case Kind::BersihStrength: {
        auto* k = o.AddComponent<SkillKaryawanBersih2>();
        k->karyawanBersihBersih = cafe.bersih;
        k->thisKaryawanBesih2Skill = p.kind == Kind::BersihSpeed
                                         ? SkillKaryawanBersih2::KaryawanBesih2Skill::MovingSpeed
                                         : SkillKaryawanBersih2::KaryawanBesih2Skill::Strength;
        panel = k;
        break;
    }
    }
    panel->gameVariable = cafe.game;
    panel->levelSkill = p.levelSkill;
    panel->maxLevel = p.maxLevel;
    // Makes the panel build its price and bonus table from the level count, first price, price
    // step and percentage instead of expecting a table filled in by hand.
    panel->createBenefit = true;
    panel->hargaAwalSkill = p.hargaAwal;
    panel->hargaIncreaseSkill = p.hargaIncrease;
    panel->increaseSkillPercent = p.increasePercent;
    panel->spriteUpgrade = "upgrade";
    panel->spriteCantUpgrade = "cant";
    widgets(s, *panel);
    return *panel;
}

void buildCafe(Scene& s, Cafe& cafe, const std::vector<PanelSettings>& settings, float coin) {
    s.SetExecutionOrder<Loader>(-1000);
    // The panels sit on the skills tab, which the bar hides at its start: they start first.
    s.SetExecutionOrder<SkillKaryawanKopi>(SkillKaryawan::kExecutionOrder);
    s.SetExecutionOrder<SkillKaryawanTisu>(SkillKaryawan::kExecutionOrder);
    s.SetExecutionOrder<SkillKaryawanSecurity>(SkillKaryawan::kExecutionOrder);
    s.SetExecutionOrder<SkillKaryawanBersih2>(SkillKaryawan::kExecutionOrder);
    s.SetExecutionOrder<SkillPlayer>(SkillPlayer::kExecutionOrder);
    s.CreateObject("SaveGame").AddComponent<Loader>();
    cafe.game = s.CreateObject("GameVariable").AddComponent<GameVariable>();
    cafe.game->coin = coin;
    GameObject& hud = s.CreateObject("Hud");
    cafe.nav = hud.AddComponent<BottomNavigation>();
    cafe.nav->spritesButton = {"off", "on"};
    // Tabs and panels are pushed in pairs, so an index means the same tab in both lists, and
    // skillTab must be below 3.
    for (int i = 0; i < 3; ++i) {
        cafe.nav->listImagesNav.push_back(s.CreateObject("Tab", &hud.transform()).AddComponent<Image>());
        cafe.nav->listPanelNav.push_back(&s.CreateObject("Panel", &hud.transform()));
    }
    // Not hired yet: their objects are inactive.
    GameObject& barista = s.CreateObject("KaryawanKopi");
    // The component is added before its object is switched off. The panels hold it directly and
    // can write its stats while the employee is inactive.
    cafe.kopi = barista.AddComponent<KaryawanKopi>();
    barista.SetActive(false);
    GameObject& runner = s.CreateObject("KaryawanTisu");
    cafe.tisu = runner.AddComponent<KaryawanTisu>();
    runner.SetActive(false);
    GameObject& guard = s.CreateObject("KaryawanSecurity");
    cafe.security = guard.AddComponent<KaryawanSecurity>();
    guard.SetActive(false);
    GameObject& cleaner = s.CreateObject("KaryawanBersihBersih");
    cafe.bersih = cleaner.AddComponent<KaryawanBersihBersih>();
    cleaner.SetActive(false);

    // Hanging the panels under the skills tab means they are hidden with it, and that is what
    // makes their start order matter.
    Transform& tab = cafe.nav->listPanelNav[BottomNavigation::skillTab]->transform();
    GameObject& playerPanel = s.CreateObject("SkillStrength", &tab);
    cafe.player = playerPanel.AddComponent<SkillPlayer>();
    cafe.player->gameVariable = cafe.game;
    // The player's panel is handed the bar here. The staff panels are not, because finding it is
    // part of what they are tested for.
    cafe.player->bottomNavigation = cafe.nav;
    cafe.player->thisPlayerSkill = SkillPlayer::PlayerSkill::Strength;
    cafe.player->maxLevel = 3;
    cafe.player->createBenefit = true;
    cafe.player->hargaAwalSkill = 100;
    cafe.player->hargaIncreaseSkill = 50;
    cafe.player->increaseSkillPercent = 10;
    GameObject& playerButton = s.CreateObject("Upgrade", &playerPanel.transform());
    playerButton.AddComponent<Image>();
    cafe.player->buttonUpgrade = playerButton.AddComponent<Button>();

    // The Cafe outlives each world, so panels of the previous one have to be dropped before new
    // ones are added.
    cafe.panels.clear();
    for (size_t i = 0; i < settings.size(); ++i)
        cafe.panels.push_back(&makePanel(s, tab, "Skill" + std::to_string(i), settings[i], cafe));
}

class SkillKaryawanTest : public ::testing::Test {
protected:
    // Each run is a new World, as a restart of the game is.
    void start(const std::vector<PanelSettings>& settings = {PanelSettings{}}, float coin = 0) {
        // The old world goes before the new one is made.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        // Set before the scene is loaded, because the Loader reads from this folder. The folder
        // lasts for the whole test, so a second start finds what the first one saved.
        SaveLibrary::current().setFolder(folder.path());
        runner->Load([&](Scene& s) { buildCafe(s, cafe, settings, coin); }, "Game");
        runner->Step();
    }
    void save() { ASSERT_TRUE(SceneSaver::SaveAll(runner->scene(), kFile)); }
    SkillKaryawan& panel(size_t i = 0) { return *cafe.panels[i]; }
    // Fires the click event itself rather than simulating a pointer, so a press also reaches the
    // panel when its button is shown as unavailable, and the refusal has to come from the panel.
    void press(size_t i = 0) { panel(i).buttonUpgrade->onClick.Invoke(); }
    std::string price(size_t i = 0) { return panel(i).textHargaSkill->text; }
    // Also checks that the sprite agrees with the interactable flag, so every use of this helper
    // tests both.
    bool enabled(size_t i = 0) {
        const SkillKaryawan& p = panel(i);
        const bool on = p.buttonUpgrade->interactable;
        EXPECT_EQ(p.imageButton->sprite, on ? "upgrade" : "cant");
        return on;
    }

    // Declared before the runner so that it is destroyed after it, and the world never outlives
    // its save folder.
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    Cafe cafe;
};

// Bonuses add up on the base value and do not compound: 10 % at level 3 makes a speed of 1.3, not
// 1.331, and 20 % at level 3 makes a capacity of 5 + 3 = 8. Every case checks all four employees,
// so a panel writing to the wrong one would show.
TEST_F(SkillKaryawanTest, EachPanelWritesOnlyItsStatOfItsEmployeeForItsLevel) {
    struct Case {
        Kind kind;
        float percent;
        int level;
        float kopiSpeed;
        int kopiCapacity;
        float tisuSpeed;
        int tisuCapacity;
        // The defaults are the base values, so rows that name only the barista and the runner
        // still check that the guard and the cleaner are left alone.
        float securitySpeed = 1;
        float bersihSpeed = 1;
        int bersihCapacity = 5;
    } cases[] = {
        // Level 0 leaves the base values.
        {Kind::KopiStrength, 20, 0, 1, 5, 1, 5},
        {Kind::KopiStrength, 20, 1, 1, 6, 1, 5},
        // 5 + 10 % is 5.5, truncated; 5 + 30 % is 6.5.
        {Kind::KopiStrength, 10, 1, 1, 5, 1, 5},
        {Kind::KopiStrength, 10, 3, 1, 6, 1, 5},
        {Kind::KopiSpeed, 10, 3, 1.3f, 5, 1, 5},
        {Kind::TisuSpeed, 25, 2, 1, 5, 1.5f, 5},
        {Kind::TisuStrength, 20, 3, 1, 5, 1, 8},
        // The guard's panel raises its speed only, and leaves its capacity alone.
        {Kind::Security, 20, 2, 1, 5, 1, 5, 1.4f},
        // The cleaner's capacity: a 20 % step on a base of 5 is one more item.
        {Kind::BersihStrength, 20, 0, 1, 5, 1, 5, 1, 1, 5},
        {Kind::BersihStrength, 20, 1, 1, 5, 1, 5, 1, 1, 6},
        {Kind::BersihSpeed, 10, 2, 1, 5, 1, 5, 1, 1.2f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.kind) << " +" << c.percent << "% level " << c.level);
        PanelSettings p;
        p.kind = c.kind;
        p.increasePercent = c.percent;
        p.levelSkill = c.level;
        start({p});
        // Applied at start, though neither employee is hired.
        EXPECT_FLOAT_EQ(cafe.kopi->movingSpeed, c.kopiSpeed);
        EXPECT_EQ(cafe.kopi->maksPickup, c.kopiCapacity);
        EXPECT_FLOAT_EQ(cafe.tisu->movingSpeed, c.tisuSpeed);
        EXPECT_EQ(cafe.tisu->maksPickup, c.tisuCapacity);
        EXPECT_FLOAT_EQ(cafe.security->movingSpeed, c.securitySpeed);
        EXPECT_EQ(cafe.security->maksPickup, 5);
        EXPECT_FLOAT_EQ(cafe.bersih->movingSpeed, c.bersihSpeed);
        EXPECT_EQ(cafe.bersih->maksPickup, c.bersihCapacity);
        EXPECT_EQ(panel().textSliderLevel->text, std::to_string(c.level) + " / 3");
    }
}

TEST_F(SkillKaryawanTest, TheTableIsBuiltFromItsFourSettings) {
    start();
    const auto& table = panel().listBenefit;
    // A top level of 3 gives four rows, because level 0 has one too. Row i costs 100 + 50 * i and
    // gives 20 * i percent.
    ASSERT_EQ(table.size(), 4u);
    const float prices[] = {100, 150, 200, 250};
    const float bonuses[] = {0, 20, 40, 60};
    const char* texts[] = {"+0%", "+20%", "+40%", "+60%"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].hargaUpgrade, prices[i]);
        EXPECT_EQ(table[i].increase, bonuses[i]);
        EXPECT_EQ(table[i].benefit, texts[i]);
    }
    // Building the table moves this field on to the price of the last row, 100 + 3 * 50, so after
    // the start it no longer holds the first price.
    EXPECT_EQ(panel().hargaAwalSkill, 250);
}

TEST_F(SkillKaryawanTest, BuyingLevelByLevelUpToMax) {
    start({PanelSettings{}}, 1000);
    // The labels were found under the button and the slider; the price waits for the first refresh.
    ASSERT_TRUE(panel().textHargaSkill);
    ASSERT_TRUE(panel().textSliderLevel);
    EXPECT_EQ(price(), "");
    EXPECT_EQ(panel().textSliderLevel->text, "0 / 3");
    // makePanel never sets this reference, so the panel must have found the bar by itself.
    EXPECT_EQ(panel().bottomNavigation.get(), cafe.nav);
    cafe.nav->ChangeNavigasi(BottomNavigation::skillTab);
    // The label shows the price of the next level. At level 0 that is row 1, so the 100 of row 0
    // is never charged.
    EXPECT_EQ(price(), "150");
    EXPECT_TRUE(enabled());

    struct Step {
        float coinAfter;
        const char* price;
        const char* slider;
        int capacity;
    } steps[] = {
        {850, "200", "1 / 3", 6},
        {650, "250", "2 / 3", 7},
        {400, "MAX", "3 / 3", 8},
    };
    // The wallet goes from 1000 to 850, 650 and 400 as 150, 200 and 250 are paid. Each press must
    // also refresh the labels, the slider and the barista's capacity, with no step of the world in
    // between.
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        press();
        EXPECT_EQ(panel().levelSkill, static_cast<int>(i) + 1);
        EXPECT_EQ(cafe.game->coin, steps[i].coinAfter);
        EXPECT_EQ(price(), steps[i].price);
        EXPECT_EQ(panel().textSliderLevel->text, steps[i].slider);
        EXPECT_EQ(panel().sliderLevel->maxValue(), 3);
        EXPECT_EQ(panel().sliderLevel->value(), static_cast<float>(i) + 1);
        EXPECT_EQ(cafe.kopi->maksPickup, steps[i].capacity);
    }
    // 400 coins are left, so the button is off because of the level and not for want of money.
    EXPECT_FALSE(enabled());
    // At the top a press does nothing.
    press();
    EXPECT_EQ(panel().levelSkill, 3);
    EXPECT_EQ(cafe.game->coin, 400);
}

TEST_F(SkillKaryawanTest, APressTheWalletCannotCoverDoesNothing) {
    // Half a coin short of 150, so a wallet rounded up before the comparison would wrongly pass.
    start({PanelSettings{}}, 149.5f);
    cafe.nav->ChangeNavigasi(BottomNavigation::skillTab);
    EXPECT_FALSE(enabled());
    press();
    EXPECT_EQ(panel().levelSkill, 0);
    EXPECT_EQ(cafe.game->coin, 149.5f);
    EXPECT_EQ(cafe.kopi->maksPickup, 5);
}

TEST_F(SkillKaryawanTest, ADebitOrOpeningTheTabRefreshesStaffAndPlayerPanelsTogether) {
    start({{Kind::KopiStrength}, {Kind::TisuSpeed}, {Kind::Security}}, 0);
    cafe.nav->ChangeNavigasi(BottomNavigation::skillTab);
    ASSERT_FALSE(enabled(0));

    // Opening the tab and paying refresh the buttons, while a credit does not. After the debit the
    // wallet is below 150; the flat credit of 200 lifts it above that again, yet the buttons stay
    // off until the next debit, even one of 0.
    struct Step {
        const char* what;
        std::function<void(Cafe&)> act;
        bool enabledAfter;
    } steps[] = {
        {"credit", [](Cafe& c) { c.game->IncreaseCoin(1000); }, false},
        {"open the tab again", [](Cafe& c) { c.nav->ChangeNavigasi(BottomNavigation::skillTab); }, true},
        {"debit to below the price", [](Cafe& c) { c.game->DecreaseCoin(900); }, false},
        {"flat credit", [](Cafe& c) { c.game->IncreaseCoinFlat(200); }, false},
        {"debit of 0", [](Cafe& c) { c.game->DecreaseCoin(0); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(cafe);
        EXPECT_EQ(enabled(0), s.enabledAfter);
        EXPECT_EQ(enabled(1), s.enabledAfter);
        EXPECT_EQ(enabled(2), s.enabledAfter);
        // The player's panel has the same first price and price step as the staff panels, so the
        // same wallet should switch it at the same moments.
        EXPECT_EQ(cafe.player->buttonUpgrade->interactable, s.enabledAfter);
    }
}

TEST_F(SkillKaryawanTest, SavedLevelsComeBackAndAreAppliedAtStartWhileTheTabIsHidden) {
    const std::vector<PanelSettings> all = {{Kind::KopiSpeed},     {Kind::KopiStrength}, {Kind::TisuSpeed},
                                            {Kind::TisuStrength},  {Kind::Security},     {Kind::BersihSpeed},
                                            {Kind::BersihStrength}};
    start(all, 10000);
    cafe.nav->ChangeNavigasi(BottomNavigation::skillTab);
    // The presses add up to levels 1, 2, 0, 1, 1, 0 and 3 and cost 1400 in all, well within the
    // 10000, so none is refused for lack of coins.
    press(0);
    press(1);
    press(1);
    press(3);
    press(4);
    press(6);
    press(6);
    press(6);
    save();

    // The settings again say level 0 and the wallet is empty, so the levels found below can only
    // come from the save file.
    start(all, 0);
    EXPECT_FALSE(cafe.nav->listPanelNav[BottomNavigation::skillTab]->activeSelf());
    // The two barista panels share a class but come back with 1 and 2, so panels of one class must
    // not overwrite each other's record. The same goes for the two cleaner panels with 0 and 3.
    const int levels[] = {1, 2, 0, 1, 1, 0, 3};
    for (size_t i = 0; i < std::size(levels); ++i)
        EXPECT_EQ(panel(i).levelSkill, levels[i]) << i;
    // One level of 20 % gives a speed of 1.2. For capacity, two levels give 5 + 2 = 7, one gives 6
    // and three give 8, while panels left at level 0 keep the base value.
    EXPECT_FLOAT_EQ(cafe.kopi->movingSpeed, 1.2f);
    EXPECT_EQ(cafe.kopi->maksPickup, 7);
    EXPECT_FLOAT_EQ(cafe.tisu->movingSpeed, 1);
    EXPECT_EQ(cafe.tisu->maksPickup, 6);
    EXPECT_FLOAT_EQ(cafe.security->movingSpeed, 1.2f);
    EXPECT_FLOAT_EQ(cafe.bersih->movingSpeed, 1);
    EXPECT_EQ(cafe.bersih->maksPickup, 8);
    EXPECT_EQ(panel(1).textSliderLevel->text, "2 / 3");
    // Each panel its own record, under its class's name.
    const std::string file = folder.read(kFile);
    for (const char* record : {"\"SkillKaryawanKopi\"", "\"SkillKaryawanTisu\"", "\"SkillKaryawanSecurity\"",
                               "\"SkillKaryawanBersih2\""})
        EXPECT_NE(file.find(record), std::string::npos) << record;
}

TEST_F(SkillKaryawanTest, ASavedLevelAboveTheTopIsClamped) {
    PanelSettings p;
    // The level is put straight into the panel without going through a file. The table has rows 0
    // to 3 only, so 7 must be brought down to 3 before it is used to look one up.
    p.levelSkill = 7;
    start({p}, 1000);
    EXPECT_EQ(panel().levelSkill, 3);
    EXPECT_TRUE(runner->log().Contains("saved level 7", LogLevel::Warning));
    // Capacity 8 is 5 plus 60 %, the bonus of level 3, so the clamped level is the one that gets
    // applied.
    EXPECT_EQ(cafe.kopi->maksPickup, 8);
    cafe.nav->ChangeNavigasi(BottomNavigation::skillTab);
    EXPECT_EQ(price(), "MAX");
    EXPECT_FALSE(enabled());
}

} // namespace
