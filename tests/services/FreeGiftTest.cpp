/*
 * Walks a player into the gift zone, presses cards and claims rewards, then checks the coins,
 * flags, panels and opened pages. Start builds a new world for each case, OpenPanel moves the
 * player in and waits for the panel, and Click presses a button only if it is visible. A press
 * opens the card's page and makes its reward ready after a delay; the claim pays whatever is
 * ready. The three-way arrays run YouTube, TikTok, Instagram throughout, and that order must stay
 * the same in claimed, flags() and the case tables.
 */
#include "services/FreeGift.h"

#include "core/GameVariable.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The zone's box spans -1 to 1 in x and z and 0 to 2 in y. This point lies on the middle of its
// floor, while the other is 9 units beyond its side.
const Vector3 kInside{0, 0, 0};
const Vector3 kOutside{10, 0, 0};
constexpr const char* kYoutube = "https://video.example.org/@cafe";
constexpr const char* kTiktok = "https://clips.example.org/@cafe";
constexpr const char* kInstagram = "https://photos.example.org/cafe";

// The defaults give a full set of links; a case leaves one out by passing an empty string.
struct Links {
    const char* youtube = kYoutube;
    const char* tiktok = kTiktok;
    const char* instagram = kInstagram;
};

class FreeGiftTest : public ::testing::Test {
protected:
    // Settings go to the temp folder, so a test neither reads nor changes the user's own file.
    void SetUp() override { Settings::setPath(folder / "settings.json"); }
    void TearDown() override {
        runner.reset();
        Settings::setPath(Settings::defaultPath());
    }
    // The zone at the origin with its panels, the player outside it; `claimed` as loaded from a save.
    void Start(Links links = {}, float dwell = 0.5f, float bar = 1.0f, std::array<bool, 3> claimed = {}) {
        // The old world goes before the new one is made, so coins, flags and log lines start
        // afresh in each pass of a loop.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        Settings& settings = Settings::current();
        // Set before the scene loads, since the gift checks its links at start, hiding cards and
        // logging warnings then.
        settings.youtubeUrl = links.youtube;
        settings.tiktokUrl = links.tiktok;
        settings.instagramUrl = links.instagram;
        runner->Load([&](Scene& s) {
            wallet = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            GameObject& panel = s.CreateObject("PanelGift");
            // The button hangs under its card and the card under the panel, so a button is active
            // in the hierarchy only while both are shown. Click depends on this nesting.
            auto card = [&](const char* name, const char* button, Ref<GameObject>& cardRef,
                            Ref<Button>& buttonRef) {
                GameObject& c = s.CreateObject(name, &panel.transform());
                buttonRef = s.CreateObject(button, &c.transform()).AddComponent<Button>();
                cardRef = &c;
            };
            GameObject& reward = s.CreateObject("PanelReward");
            GameObject& zone = s.CreateObject("FreeGift");
            auto* box = zone.AddComponent<BoxCollider>();
            // A trigger reports contacts without blocking, so the player can stand inside it.
            box->isTrigger = true;
            box->size = Vector3(2, 2, 2);
            box->center = Vector3(0, 1, 0);
            gift = zone.AddComponent<FreeGift>();
            gift->gameVariable = wallet;
            // Set while the scene is being built, as a loaded save would have them, so the first
            // frame already hides the claimed cards.
            gift->subscribeYoutube = claimed[0];
            gift->followTiktok = claimed[1];
            gift->followIg = claimed[2];
            // The player first stands for this long with an empty bar; only then does the bar
            // begin to fill, over the time set on the next line.
            gift->waktuTriggerPlayer = dwell;
            gift->waktuTriggerMulaiIklan = bar;
            gift->panelGift = &panel;
            card("PanelGiftYoutube", "ButtonSubscribe", gift->panelGiftYoutube, gift->buttonSubscribe);
            card("PanelGiftTiktok", "ButtonFollowTiktok", gift->panelGiftTiktok, gift->buttonFollowTiktok);
            card("PanelGiftIg", "ButtonFollowIg", gift->panelGiftIg, gift->buttonFollowIg);
            gift->panelReward = &reward;
            gift->buttonClaimReward =
                s.CreateObject("ButtonClaimReward", &reward.transform()).AddComponent<Button>();
            gift->textReward = s.CreateObject("TextReward", &reward.transform()).AddComponent<Text>();
            GameObject& logo = s.CreateObject("LogoHadiah", &zone.transform());
            logo.transform().setLocalPosition(Vector3(0, 1.5f, 0));
            gift->logoHadiah = &logo;
            gift->imageFillProgress = s.CreateObject("Fill", &zone.transform()).AddComponent<Image>();
            gift->imageFillProgress->setFillAmount(0);
            // Both panels start closed, so finding one open later means the gift opened it.
            panel.SetActive(false);
            reward.SetActive(false);
            player = &s.CreateObject("Player");
            player->setTag("Player");
            player->AddComponent<CharacterController>();
            // Starting outside keeps the first frame from counting as a stay.
            player->transform().setPosition(kOutside);
            // A walker of another tag opens nothing.
            GameObject& other = s.CreateObject("NpcPelanggan");
            other.setTag("NpcPelanggan");
            other.AddComponent<CharacterController>();
            other.transform().setPosition(kInside);
        });
        runner->Step();
    }
    void OpenPanel() {
        player->transform().setPosition(kInside);
        // The default times need 0.5 + 1.0 = 1.5 s, so 5 s leaves ample room and still ends a run
        // in which the panel fails to open.
        ASSERT_TRUE(runner->RunUntil([&] { return gift->panelGift->activeSelf(); }, 5.0f));
    }
    void Click(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        // Invoke calls the handlers directly, so this check supplies the condition a real press
        // would have: the button must be on screen.
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name();
        button->onClick.Invoke();
    }
    // Same order as the claimed argument of Start, so the two arrays can be compared directly.
    std::array<bool, 3> flags() const { return {gift->subscribeYoutube, gift->followTiktok, gift->followIg}; }
    bool zoneShown() const { return gift->gameObject().activeSelf(); }
    int warnings() {
        int n = 0;
        // The prefix keeps warnings from other parts of the engine out of the count.
        for (const LogLine& line : runner->log().lines())
            n += line.level == LogLevel::Warning && line.text.starts_with("Free gift:") ? 1 : 0;
        return n;
    }
    const std::vector<std::string>& opened() { return Device::current().openedUrls(); }

    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    GameVariable* wallet = nullptr;
    FreeGift* gift = nullptr;
    GameObject* player = nullptr;
};

// Y, T and I press the YouTube, TikTok and Instagram cards; c claims; . waits 1.05 s.
struct Presses {
    std::string script;
    // Coins expected in the wallet at the end, at 100 for each card claimed.
    float paid;
    std::array<bool, 3> claimed;
};

// Gives 25 scripts: 6 orders of the three cards with 3 ways of claiming each, plus 7 listed by
// hand.
std::vector<Presses> EveryOrder() {
    std::vector<Presses> cases;
    // next_permutation stops after the last order in sorting sequence, so the letters must start
    // sorted; from I, T, Y it reaches all 6 orders.
    std::string order = "ITY";
    do {
        // One card at a time, each claimed before the next is pressed.
        cases.push_back(
            {std::string() + order[0] + ".c" + order[1] + ".c" + order[2] + ".c", 300, {true, true, true}});
        // All three pressed, then one claim.
        cases.push_back({order + ".c", 300, {true, true, true}});
        // Two pressed before the first panel, the third after the claim.
        cases.push_back({order.substr(0, 2) + ".c" + order[2] + ".c", 300, {true, true, true}});
    } while (std::next_permutation(order.begin(), order.end()));
    // Covers repeated presses and partial claims. In YY.c the second press adds nothing and the
    // claim pays 100; in Y.T.c the second card becomes ready while the first panel is still open,
    // so one claim pays 200.
    const std::vector<Presses> more = {
        {"Y.c", 100, {true, false, false}},
        {"YY.c", 100, {true, false, false}},
        {"Y.Y.c", 100, {true, false, false}},
        {"TT.cI.c", 200, {false, true, true}},
        {"Y.T.c", 200, {true, true, false}},
        // The second card is pressed after the first panel came up and is not ready at the claim:
        // its own panel follows and pays it.
        {"Y.Tc.c", 200, {true, true, false}},
        {"IY.c", 200, {true, false, true}},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

// In Y.Tc.c, for example, the first claim pays 100 for Y alone, T's panel comes up after the next
// wait, and the second claim brings the total to 200.
TEST_F(FreeGiftTest, EachCardPaysOnceAndExactlyTheClaimedCardsAreMarkedInEveryOrderOfPresses) {
    for (const Presses& p : EveryOrder()) {
        SCOPED_TRACE(p.script);
        // With both dwell times at zero, the script can begin as soon as the player is in the
        // zone.
        Start({}, 0, 0);
        OpenPanel();
        for (char step : p.script) {
            switch (step) {
            case 'Y':
                Click(gift->buttonSubscribe);
                break;
            case 'T':
                Click(gift->buttonFollowTiktok);
                break;
            case 'I':
                Click(gift->buttonFollowIg);
                break;
            case 'c':
                Click(gift->buttonClaimReward);
                break;
            case '.':
                // Just over the reward delay, so a reward pressed before this step is ready after
                // it.
                runner->Run(FreeGift::kRewardDelay + 0.05f);
                break;
            }
        }
        EXPECT_FALSE(gift->panelReward->activeSelf());
        // No press left over brings the reward panel back or pays later.
        runner->Run(3.0f);
        EXPECT_FALSE(gift->panelReward->activeSelf());
        EXPECT_FLOAT_EQ(wallet->coin, p.paid);
        EXPECT_EQ(flags(), p.claimed);
        EXPECT_EQ(gift->panelGiftYoutube->activeSelf(), !p.claimed[0]);
        EXPECT_EQ(gift->panelGiftTiktok->activeSelf(), !p.claimed[1]);
        EXPECT_EQ(gift->panelGiftIg->activeSelf(), !p.claimed[2]);
        // The zone and the panel close only when the last card is claimed; after a partial claim
        // both stay open for the remaining cards.
        const bool all = p.claimed == std::array<bool, 3>{true, true, true};
        EXPECT_EQ(zoneShown(), !all);
        EXPECT_EQ(gift->panelGift->activeSelf(), !all);
    }
}

// The panel is still closed 0.1 s before the delay ends and open 0.05 s after it. Two more presses
// without a claim raise the amount from +100 to +300, so unclaimed rewards add up. Pages open at
// the press, not at the claim.
TEST_F(FreeGiftTest, ACardOpensItsOwnPageAndTheRewardPanelComesASecondLaterWithTheAmountReady) {
    Start({}, 0, 0);
    OpenPanel();
    Click(gift->buttonFollowIg);
    EXPECT_EQ(opened(), std::vector<std::string>{kInstagram});
    EXPECT_EQ(gift->aksi, "follow ig");
    runner->Run(FreeGift::kRewardDelay - 0.1f);
    EXPECT_FALSE(gift->panelReward->activeSelf());
    runner->Run(0.15f);
    EXPECT_TRUE(gift->panelReward->activeSelf());
    EXPECT_EQ(gift->textReward->text, "+100");
    Click(gift->buttonSubscribe);
    Click(gift->buttonFollowTiktok);
    EXPECT_EQ(opened(), (std::vector<std::string>{kInstagram, kYoutube, kTiktok}));
    EXPECT_EQ(gift->aksi, "follow tiktok");
    runner->Run(FreeGift::kRewardDelay + 0.05f);
    EXPECT_EQ(gift->textReward->text, "+300");
}

// Leaving resets both the dwell and the bar. Two stays of 0.4 s sum to 0.8 s, yet neither reaches
// the 0.5 s dwell, so the bar stays empty. Two stays of 1.0 s each end at 0.5 s of bar instead of
// opening the panel. Once open, the panel survives the player's leaving, though the bar drops to
// zero.
TEST_F(FreeGiftTest, ThePanelOpensAfterTheDwellAndTheBarAndOnlyOncePerStay) {
    struct Walk {
        const char* what;
        std::vector<float> moves; // seconds at each place, alternating inside, outside, inside...
        bool open;
        float fill;
    };
    // A dwell of 0.5 s, then a bar of 1 s.
    const Walk walks[] = {
        {"walks through", {0.3f, 0.5f}, false, 0.0f},
        {"stands through the dwell and half the bar", {1.0f}, false, 0.5f},
        {"stands through the dwell and the bar", {1.6f}, true, 1.0f},
        {"leaves with the bar half full and comes back", {1.0f, 0.3f, 1.0f}, false, 0.5f},
        {"leaves in the dwell and comes back", {0.4f, 0.3f, 0.4f}, false, 0.0f},
        {"leaves after the panel opened", {1.6f, 0.5f}, true, 0.0f},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.what);
        Start();
        for (size_t i = 0; i < w.moves.size(); ++i) {
            // Even entries are spent inside and odd ones outside, so the number of entries decides
            // where the player stands when the checks run.
            player->transform().setPosition(i % 2 == 0 ? kInside : kOutside);
            runner->Run(w.moves[i]);
        }
        EXPECT_EQ(gift->panelGift->activeSelf(), w.open);
        EXPECT_NEAR(gift->imageFillProgress->fillAmount(), w.fill, 0.05f);
    }
}

// Counts the player's stay contacts in its zone.
class Stays : public Component {
public:
    int count = 0;
    // The other walker stands in the zone from the start, so without the tag check its contacts
    // would be counted too.
    void OnTriggerStay(Collider& other) override { count += other.gameObject().CompareTag("Player") ? 1 : 0; }
};

// Stays shows which frame first reports the player's contact. Before that frame the panel must be
// closed, and after it open, which rules out a delay of even one frame.
TEST_F(FreeGiftTest, WithBothDwellTimesZeroThePanelOpensAtTheFirstStepInTheZone) {
    Start({}, 0, 0);
    Stays& stays = *gift->gameObject().AddComponent<Stays>();
    player->transform().setPosition(kInside);
    // Ten frames bound the search; if no contact comes, the assertion after the loop fails.
    for (int frame = 0; frame < 10 && stays.count == 0; ++frame) {
        EXPECT_FALSE(gift->panelGift->activeSelf());
        runner->Step();
    }
    ASSERT_EQ(stays.count, 1);
    EXPECT_TRUE(gift->panelGift->activeSelf());
}

// The flag bukaUi stays set while the player remains inside, so 3 s, twice the 1.5 s needed, does
// not open the panel again. Leaving clears it, and a new stay opens the panel once more.
TEST_F(FreeGiftTest, APanelClosedDuringAStayOpensAgainOnlyOnTheNextStay) {
    Start();
    OpenPanel();
    gift->panelGift->SetActive(false);
    runner->Run(3.0f);
    EXPECT_FALSE(gift->panelGift->activeSelf());
    player->transform().setPosition(kOutside);
    // Gives the engine a few frames to notice that the player has left.
    runner->Run(0.2f);
    EXPECT_FALSE(gift->bukaUi);
    OpenPanel();
}

// A card shows when it is linked and unclaimed, and the zone shows while at least one card does.
// Each missing link logs one warning. In the last case two links are missing and the third card is
// claimed, which gives two warnings and no zone.
TEST_F(FreeGiftTest, ACardIsOfferedOnlyWhileUnclaimedAndLinkedAndTheZoneOnlyWhileACardIs) {
    struct Case {
        const char* what;
        Links links;
        std::array<bool, 3> claimed;
        std::array<bool, 3> cards;
        bool zone;
        int warnings;
    };
    const Case cases[] = {
        {"all linked, none claimed", {}, {}, {true, true, true}, true, 0},
        {"one claimed", {}, {false, true, false}, {true, false, true}, true, 0},
        {"all claimed", {}, {true, true, true}, {false, false, false}, false, 0},
        {"no TikTok link", {kYoutube, "", kInstagram}, {}, {true, false, true}, true, 1},
        {"no links", {"", "", ""}, {}, {false, false, false}, false, 3},
        {"the only linked card claimed",
         {"", "", kInstagram},
         {false, false, true},
         {false, false, false},
         false,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.links, 0.5f, 1.0f, c.claimed);
        EXPECT_EQ(gift->panelGiftYoutube->activeSelf(), c.cards[0]);
        EXPECT_EQ(gift->panelGiftTiktok->activeSelf(), c.cards[1]);
        EXPECT_EQ(gift->panelGiftIg->activeSelf(), c.cards[2]);
        EXPECT_EQ(zoneShown(), c.zone);
        EXPECT_EQ(warnings(), c.warnings);
        // A hidden zone cannot open its panel, so OpenPanel would run out its 5 s and fail.
        if (c.zone) OpenPanel();
        EXPECT_TRUE(opened().empty());
    }
}

// The link is checked again at the press, not only when the cards are laid out at start.
TEST_F(FreeGiftTest, AButtonWithoutItsLinkOpensNothing) {
    Start({kYoutube, "", kInstagram}, 0, 0);
    // Shown from outside despite the missing link: the press still opens nothing.
    gift->panelGiftTiktok->SetActive(true);
    OpenPanel();
    Click(gift->buttonFollowTiktok);
    // Longer than the reward delay, so a reward wrongly started by the press would have appeared
    // by now.
    runner->Run(2.0f);
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(gift->panelReward->activeSelf());
    int named = 0;
    // Counts only warnings that name the setting, so the message must tell the maintainer which
    // link to fill in.
    for (const LogLine& line : runner->log().lines())
        named +=
            line.level == LogLevel::Warning && line.text.find("links.tiktok") != std::string::npos ? 1 : 0;
    EXPECT_EQ(named, 2) << "at start, and at the press";
    EXPECT_EQ(gift->followTiktok, false);
}

// The logo rises for 2 s and falls for 2 s, so a full cycle takes 4 s, which is the 240 frames of
// the loop. It moves at an even 0.25 units per second.
TEST_F(FreeGiftTest, TheLogoBobsHalfAUnitUpAndBackEveryTwoSeconds) {
    Start();
    Transform& logo = gift->logoHadiah->transform();
    // Read after Start has already run one frame, so it may lie slightly above the true low point;
    // the 0.02 tolerance absorbs this.
    const float low = logo.position().y;
    float high = low;
    float lowest = low;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        runner->Step();
        high = std::max(high, logo.position().y);
        lowest = std::min(lowest, logo.position().y);
    }
    EXPECT_NEAR(high, low + FreeGift::kLogoRise, 0.02f);
    EXPECT_NEAR(lowest, low, 0.02f);
    // The loop ended at the low point, so about 1 s later the logo is halfway up: 0.25 of the 0.5
    // units. An eased motion could still pass the height checks above, so this one tests a point
    // on the way as well.
    runner->Run(1.0f - 1 / 120.0f);
    EXPECT_NEAR(logo.position().y, low + 0.25f, 0.03f) << "linear: halfway after a second";
}

} // namespace
