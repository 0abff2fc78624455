/*
 * Tests an upgrade panel that sells levels of one player skill and writes the matching stat into
 * GameVariable. The panel holds a table with one entry per level, starting at level 0, and a
 * purchase pays the price of the next level's entry. Its price and button are refreshed by opening
 * a tab or by a debit, not by income. The SkillPlayerTest fixture builds the wallet, a bottom bar
 * with three tabs and the panels on the second tab, and each start is a restart on the same save
 * folder.
 */
#include "core/SkillPlayer.h"
#include "core/BottomNavigation.h"
#include "core/GameVariable.h"
#include "platform/Device.h"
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
    void Awake() override { SceneSaver::LoadAll(scene(), kFile); }
};

// With these defaults level n costs 100 + 50n and gives 10n percent, for n from 0 to 3.
struct PanelSettings {
    SkillPlayer::PlayerSkill skill = SkillPlayer::PlayerSkill::MovingSpeed;
    int maxLevel = 3;
    float hargaAwal = 100;
    float hargaIncrease = 50;
    float increasePercent = 10;
};

SkillPlayer& makePanel(Scene& s, Transform& parent, const std::string& name, const PanelSettings& p,
                       GameVariable& game, BottomNavigation& nav) {
    GameObject& o = s.CreateObject(name, &parent);
    auto* panel = o.AddComponent<SkillPlayer>();
    panel->gameVariable = &game;
    panel->bottomNavigation = &nav;
    panel->thisPlayerSkill = p.skill;
    panel->maxLevel = p.maxLevel;
    // Makes the panel fill its table from the settings above instead of using one set in the
    // scene.
    panel->createBenefit = true;
    panel->hargaAwalSkill = p.hargaAwal;
    panel->hargaIncreaseSkill = p.hargaIncrease;
    panel->increaseSkillPercent = p.increasePercent;
    panel->spriteUpgrade = "upgrade";
    panel->spriteCantUpgrade = "cant";
    auto text = [&](const char* n) { return s.CreateObject(n, &o.transform()).AddComponent<Text>(); };
    panel->textHargaSkill = text("Harga");
    panel->textBenefit = text("Benefit");
    panel->textNextBenefit = text("NextBenefit");
    panel->textSliderLevel = text("SliderText");
    panel->sliderLevel = s.CreateObject("Slider", &o.transform()).AddComponent<Slider>();
    GameObject& button = s.CreateObject("Upgrade", &o.transform());
    // This name is neither of the panel's two sprites, so the picture shows whether the panel has
    // refreshed the button yet. The panel's imageButton is not set here, so the panel has to fill
    // it in itself.
    button.AddComponent<Image>()->sprite = "scene";
    panel->buttonUpgrade = button.AddComponent<Button>();
    return *panel;
}

// The wallet, a bottom bar of three tabs and the three player panels on the skills tab.
struct Cafe {
    GameVariable* game = nullptr;
    BottomNavigation* nav = nullptr;
    std::vector<SkillPlayer*> panels;
};

void buildCafe(Scene& s, Cafe& cafe, const std::vector<PanelSettings>& settings, float coin) {
    // The saved levels must be in place before the panels start, because they apply their level to
    // the stats there.
    s.SetExecutionOrder<Loader>(-1000);
    // The panels sit on the skills tab, which the bar hides at its start: they start first.
    s.SetExecutionOrder<SkillPlayer>(SkillPlayer::kExecutionOrder);
    s.CreateObject("SaveGame").AddComponent<Loader>();
    cafe.game = s.CreateObject("GameVariable").AddComponent<GameVariable>();
    // Set while the scene is built, so that a save file loaded in Awake can still replace it.
    cafe.game->coin = coin;
    GameObject& hud = s.CreateObject("Hud");
    cafe.nav = hud.AddComponent<BottomNavigation>();
    cafe.nav->spritesButton = {"off", "on"};
    for (int i = 0; i < 3; ++i) {
        cafe.nav->listImagesNav.push_back(s.CreateObject("Tab", &hud.transform()).AddComponent<Image>());
        // The three panels share one name, so save paths tell them apart by number: the second is
        // Hud/Panel#2.
        cafe.nav->listPanelNav.push_back(&s.CreateObject("Panel", &hud.transform()));
    }
    // The same Cafe serves several starts, and the old pointers belong to a world that is gone.
    cafe.panels.clear();
    for (size_t i = 0; i < settings.size(); ++i)
        cafe.panels.push_back(&makePanel(s, cafe.nav->listPanelNav[1]->transform(),
                                         "Skill" + std::to_string(i), settings[i], *cafe.game, *cafe.nav));
}

class SkillPlayerTest : public ::testing::Test {
protected:
    // Each run is a new World, as a restart of the game is.
    void start(const std::vector<PanelSettings>& settings = {PanelSettings{}}, float coin = 0) {
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        SaveLibrary::current().setFolder(folder.path());
        runner->Load([&](Scene& s) { buildCafe(s, cafe, settings, coin); }, "Game");
        runner->Step();
    }
    void save() { ASSERT_TRUE(SceneSaver::SaveAll(runner->scene(), kFile)); }
    SkillPlayer& panel(size_t i = 0) { return *cafe.panels[i]; }
    // Fires the click event itself, so the press reaches the panel even when its button is greyed
    // out and the panel's own checks are tested.
    void press(size_t i = 0) { panel(i).buttonUpgrade->onClick.Invoke(); }
    std::string price(size_t i = 0) { return panel(i).textHargaSkill->text; }
    // Reads whether the button can be pressed and also checks that its sprite agrees, since the
    // two must change together.
    bool enabled(size_t i = 0) {
        const SkillPlayer& p = panel(i);
        const bool on = p.buttonUpgrade->interactable;
        EXPECT_EQ(p.imageButton->sprite, on ? "upgrade" : "cant");
        return on;
    }

    // Outlives the runner and is kept from one start to the next, which is what carries a save
    // over a restart.
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    Cafe cafe;
};

// A top level of 3 needs four entries, because level 0 has one too. Its price of 100 is never
// charged: the first purchase costs 150, the price of entry 1.
TEST_F(SkillPlayerTest, TheTableIsBuiltFromItsFourSettings) {
    start();
    const auto& table = panel().listBenefit;
    ASSERT_EQ(table.size(), 4u);
    const float prices[] = {100, 150, 200, 250};
    const float bonuses[] = {0, 10, 20, 30};
    const char* texts[] = {"+0%", "+10%", "+20%", "+30%"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].hargaUpgrade, prices[i]);
        EXPECT_EQ(table[i].increase, bonuses[i]);
        EXPECT_EQ(table[i].benefit, texts[i]);
    }
    // The build advances the setting itself.
    EXPECT_EQ(panel().hargaAwalSkill, 250);
}

TEST_F(SkillPlayerTest, BenefitTextsUseTheGeneralFormatAndTheDevicesSeparator) {
    struct Case {
        float percent;
        const char* separator;
        const char* text;
    } cases[] = {
        {0, ".", "+0%"},      {10, ".", "+10%"},           {2.5f, ".", "+2.5%"},
        {2.5f, ",", "+2,5%"}, {0.1f + 0.2f, ".", "+0.3%"}, {12.25f, ",", "+12,25%"},
    };
    HeadlessRunner r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // BenefitText is given only the percentage; the separator comes from the current device.
        // The sum 0.1f + 0.2f is not exactly 0.3, yet it must show as 0.3.
        Device::current().setDecimalSeparator(std::string(c.separator));
        EXPECT_EQ(SkillPlayer::BenefitText(c.percent), c.text);
    }
}

TEST_F(SkillPlayerTest, BuyingLevelByLevelUpToMax) {
    start({PanelSettings{}}, 1000);
    // The price and button wait for the first refresh.
    EXPECT_EQ(price(), "");
    EXPECT_EQ(panel().textSliderLevel->text, "0 / 3");
    EXPECT_EQ(panel().textBenefit->text, "+0%");
    EXPECT_EQ(panel().textNextBenefit->text, "+10%");
    // Opening the skills tab is the first refresh; the level texts above were already set at the
    // start.
    cafe.nav->ChangeNavigasi(1);
    EXPECT_EQ(price(), "150");
    EXPECT_TRUE(enabled());

    // From 1000 coins the purchases take 150, 200 and 250, leaving 850, 650 and 400. The price
    // shown after each is that of the following level, and at the top the price and both benefit
    // texts turn to MAX.
    struct Step {
        float coinAfter;
        const char* price;
        const char* benefit;
        const char* next;
        const char* slider;
    } steps[] = {
        {850, "200", "+10%", "+20%", "1 / 3"},
        {650, "250", "+20%", "+30%", "2 / 3"},
        {400, "MAX", "MAX", "MAX", "3 / 3"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        press();
        EXPECT_EQ(panel().levelSkill, static_cast<int>(i) + 1);
        EXPECT_EQ(cafe.game->coin, steps[i].coinAfter);
        EXPECT_EQ(price(), steps[i].price);
        EXPECT_EQ(panel().textBenefit->text, steps[i].benefit);
        EXPECT_EQ(panel().textNextBenefit->text, steps[i].next);
        EXPECT_EQ(panel().textSliderLevel->text, steps[i].slider);
        EXPECT_EQ(panel().sliderLevel->maxValue(), 3);
        EXPECT_EQ(panel().sliderLevel->value(), static_cast<float>(i) + 1);
    }
    // The 400 coins left would cover any price in the table; it is the top level that disables the
    // button.
    EXPECT_FALSE(enabled());
    // At the top a press does nothing.
    press();
    EXPECT_EQ(panel().levelSkill, 3);
    EXPECT_EQ(cafe.game->coin, 400);
}

TEST_F(SkillPlayerTest, APressTheWalletCannotCoverDoesNothing) {
    // Half a coin short of the 150 that level 1 costs.
    start({PanelSettings{}}, 149.5f);
    cafe.nav->ChangeNavigasi(1);
    EXPECT_FALSE(enabled());
    press();
    EXPECT_EQ(panel().levelSkill, 0);
    EXPECT_EQ(cafe.game->coin, 149.5f);
}

TEST_F(SkillPlayerTest, OnlyADebitOrOpeningTheTabRefreshesTheButton) {
    start({PanelSettings{}, PanelSettings{}}, 0);
    cafe.nav->ChangeNavigasi(1);
    ASSERT_FALSE(enabled(0));

    struct Step {
        const char* what;
        std::function<void(Cafe&)> act;
        bool enabledAfter;
    } steps[] = {
        {"credit", [](Cafe& c) { c.game->IncreaseCoin(500); }, false},
        {"flat credit", [](Cafe& c) { c.game->IncreaseCoinFlat(500); }, false},
        {"open the tab again", [](Cafe& c) { c.nav->ChangeNavigasi(1); }, true},
        {"debit to below the price", [](Cafe& c) { c.game->DecreaseCoin(900); }, false},
        {"credit", [](Cafe& c) { c.game->IncreaseCoin(200); }, false},
        {"open another tab", [](Cafe& c) { c.nav->ChangeNavigasi(2); }, false},
        {"debit of 0", [](Cafe& c) { c.game->DecreaseCoin(0); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(cafe);
        // Every panel refreshes, not only one.
        EXPECT_EQ(enabled(0), s.enabledAfter);
        EXPECT_EQ(enabled(1), s.enabledAfter);
    }
}

// The percentage is applied to the base value: speed 3 at level 3 gives 3 * 1.3 = 3.9. Capacity is
// cut to a whole number, so 5 becomes 5.5 and then 5 at level 1, 6 at level 2, and 6.5 and then 6
// at level 3. Visitor income stores the percentage itself.
TEST_F(SkillPlayerTest, EachStatIsWrittenForItsLevel) {
    using PS = SkillPlayer::PlayerSkill;
    struct Case {
        PS skill;
        int level;
        float moveSpeed;
        int capacity;
        float income;
    } cases[] = {
        {PS::MovingSpeed, 0, 3, 5, 0},    {PS::MovingSpeed, 1, 3.3f, 5, 0}, {PS::MovingSpeed, 3, 3.9f, 5, 0},
        {PS::Strength, 1, 3, 5, 0},       {PS::Strength, 2, 3, 6, 0},       {PS::Strength, 3, 3, 6, 0},
        {PS::VisitorIncome, 2, 3, 5, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.skill) << " level " << c.level);
        PanelSettings p;
        p.skill = c.skill;
        // A new world for each case, so that a stat written by the previous one cannot pass for
        // this one's.
        start({p}, 0);
        // The level is set by hand, without a purchase, so SetLevel alone has to write the stat.
        panel().levelSkill = c.level;
        panel().SetLevel();
        EXPECT_FLOAT_EQ(cafe.game->moveSpeedPlayer, c.moveSpeed);
        EXPECT_EQ(cafe.game->kapasitasPickup, c.capacity);
        EXPECT_EQ(cafe.game->persentaseIncreaseCoinVisitorIncome, c.income);
    }
}

TEST_F(SkillPlayerTest, SavedLevelsComeBackAndAreApplied) {
    using PS = SkillPlayer::PlayerSkill;
    const std::vector<PanelSettings> three = {{PS::MovingSpeed}, {PS::Strength}, {PS::VisitorIncome}};
    start(three, 10000);
    cafe.nav->ChangeNavigasi(1);
    press(0);
    press(1);
    press(2);
    press(2);
    save();

    // No tab is opened after the restart: the start of the panels alone must apply the loaded
    // levels to the stats and texts.
    start(three, 0);
    EXPECT_EQ(panel(0).levelSkill, 1);
    EXPECT_EQ(panel(1).levelSkill, 1);
    EXPECT_EQ(panel(2).levelSkill, 2);
    EXPECT_FLOAT_EQ(cafe.game->moveSpeedPlayer, 3.3f);
    // 5 + 10 % is 5.5, truncated.
    EXPECT_EQ(cafe.game->kapasitasPickup, 5);
    EXPECT_EQ(cafe.game->persentaseIncreaseCoinVisitorIncome, 20);
    EXPECT_EQ(panel(2).textSliderLevel->text, "2 / 3");
    EXPECT_EQ(panel(2).textBenefit->text, "+20%");
}

TEST_F(SkillPlayerTest, ASavedLevelAboveTheTopIsClamped) {
    // The path names the object by its parents, then the component and its field. Level 7 lies
    // beyond the four entries of the table, so using it as an index would read past the end.
    folder.write(kFile, R"({"objects": {"Hud/Panel#2/Skill0": {"SkillPlayer": {"levelSkill": 7}}}})");
    start({PanelSettings{}}, 1000);
    EXPECT_EQ(panel().levelSkill, 3);
    EXPECT_TRUE(runner->log().Contains("saved level 7", LogLevel::Warning));
    EXPECT_FLOAT_EQ(cafe.game->moveSpeedPlayer, 3.9f);
    EXPECT_EQ(panel().textBenefit->text, "MAX");
    cafe.nav->ChangeNavigasi(1);
    EXPECT_EQ(price(), "MAX");
    EXPECT_FALSE(enabled());
}

// Here the table comes from the scene. Two entries allow only levels 0 and 1, so the top falls
// from 5 to 1 and the level from 4 to 1, and the speed is 3 * 1.05 = 3.15. No texts, slider,
// button or navigation are wired, so the panel must also start without them.
TEST_F(SkillPlayerTest, AShortSceneTableLowersTheTop) {
    HeadlessRunner r;
    SkillPlayer* p = nullptr;
    r.Load([&](Scene& s) {
        auto* game = s.CreateObject("GameVariable").AddComponent<GameVariable>();
        game->coin = 1000;
        p = s.CreateObject("Panel").AddComponent<SkillPlayer>();
        p->gameVariable = game;
        p->maxLevel = 5;
        p->levelSkill = 4;
        p->listBenefit = {{0, "+0%", 0}, {10, "+5%", 5}};
    });
    r.Step();
    EXPECT_EQ(p->maxLevel, 1);
    EXPECT_EQ(p->levelSkill, 1);
    EXPECT_FLOAT_EQ(FindObjectOfType<GameVariable>()->moveSpeedPlayer, 3.15f);
    EXPECT_TRUE(r.log().Contains("table has 2 entries for max level 5", LogLevel::Warning));
}

// The first purchase costs 1000 + 500 = 1500, which the label shortens to thousands with one
// decimal.
TEST_F(SkillPlayerTest, PriceTextsUseTheMoneyFormat) {
    PanelSettings p;
    p.hargaAwal = 1000;
    p.hargaIncrease = 500;
    start({p}, 0);
    cafe.nav->ChangeNavigasi(1);
    EXPECT_EQ(price(), "1.5k");
}

} // namespace
