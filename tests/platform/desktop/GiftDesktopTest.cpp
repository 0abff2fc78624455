// The free gift and the rating prompt in the desktop backend, rendered offscreen and pressed with the
// mouse as a player would.
#include "GameWindowTest.h"
#include "SyntheticMouse.h"
#include "core/GameVariable.h"
#include "platform/TempFolder.h"
#include "platform/desktop/DesktopRunner.h"
#include "scenes/SceneList.h"
#include "scenes/game/GameSceneConfig.h"
#include "services/FreeGift.h"
#include "services/RatingGame.h"

#include "platform/Device.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr glm::ivec2 kSize(960, 540);
namespace cfg = scenes::game_config;

class GiftDesktop : public GameWindowTest {
protected:
    void SetUp() override {
        // Must be written before OpenGame, which reads the settings file as it opens the window.
        // The click test below expects one of these links to be opened.
        folder.write("settings.json", R"({"links": {"store": "https://store.example.org/cafe",
            "youtube": "https://video.example.org/@cafe", "tiktok": "https://clips.example.org/@cafe",
            "instagram": "https://photos.example.org/cafe"}})");
        OpenGame(kSize);
        if (HasFatalFailure()) return;
        gift = runner.scene()->FindObjectOfType<FreeGift>(true);
        rating = runner.scene()->FindObjectOfType<RatingGame>(true);
        ASSERT_NE(gift, nullptr);
        ASSERT_NE(rating, nullptr);
    }
    // A press and release with the mouse on the middle of a control.
    void ClickOn(const GameObject& control) {
        // The place is taken from the layout at the time of the click, so the control has to be
        // showing; otherwise LaidOutRectOf records a failure.
        const Vector2 at = LaidOutRectOf(control).center();
        for (Uint32 type :
             {Uint32(SDL_MOUSEMOTION), Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event e = SyntheticMouse(runner, type, at);
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        // Two frames, because press and release are queued together: the input mapper lets the
        // press show in the first frame and holds the release back for the second.
        Frame(2);
    }
    // The colour drawn just inside the middle of a panel's top edge, clear of its texts.
    glm::ivec3 InsideTop(const Rect& r) { return image.at(Vector2(r.x + r.width * 0.5f, r.yMax() - 6)); }
    // Scales and rounds as Lit does but adds no light, since panels are drawn in their plain
    // colour: a channel of 0.8 becomes 204.
    static glm::ivec3 Rgb(Color c) { return glm::ivec3(glm::round(glm::vec3(c.r, c.g, c.b) * 255.0f)); }
    // Tests the condition before each step, so one that already holds runs no frames. The limit is
    // game time, not clock time: 5 seconds are 300 steps. The last call catches a condition met by
    // the final step.
    bool RunUntil(const std::function<bool()>& pred, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !pred(); ++i)
            Frame();
        return pred();
    }

    FreeGift* gift = nullptr;
    RatingGame* rating = nullptr;
};

TEST_F(GiftDesktop, TheCardsAreDrawnAndPressedWithTheMouseAndAClaimedCardGoes) {
    // Hidden if it is there, so that it can neither cover the sampled pixels nor take the clicks.
    if (GameObject* notice = runner.scene()->Find("PanelPeringatan")) notice->SetActive(false);
    // Standing at this spot is what opens the gift panel; no key or click is needed.
    runner.scene()->FindWithTag("Player")->transform().setPosition(cfg::kFreeGiftPosition);
    ASSERT_TRUE(RunUntil([&] { return gift->panelGift->activeSelf(); }, 5.0f));
    Frame();
    // The order has to match cfg::kGiftCards, because the loop below uses one index for both.
    const std::vector<const GameObject*> cards{gift->panelGiftYoutube.get(), gift->panelGiftTiktok.get(),
                                               gift->panelGiftIg.get()};
    // Kept for after the claim, when the first card is no longer laid out and LaidOutRectOf would
    // record a failure for it.
    std::vector<Rect> places;
    for (size_t i = 0; i < cards.size(); ++i) {
        places.push_back(LaidOutRectOf(*cards[i]));
        EXPECT_LE(ColourDistance(InsideTop(places[i]), Rgb(cfg::kGiftCards[i].color)), 3) << cards[i]->name();
    }

    const float coin = GameVariable::Instance->coin;
    ClickOn(gift->buttonSubscribe->gameObject());
    // Comparing the whole list also shows that the click opened one page and no more.
    EXPECT_EQ(Device::current().openedUrls(), std::vector<std::string>{"https://video.example.org/@cafe"});
    ASSERT_TRUE(RunUntil([&] { return gift->panelReward->activeSelf(); }, 2.0f));
    Frame();
    ClickOn(gift->buttonClaimReward->gameObject());
    EXPECT_FALSE(gift->panelReward->activeSelf());
    EXPECT_FLOAT_EQ(GameVariable::Instance->coin, coin + FreeGift::kReward);
    // The spot where the claimed card was must now differ from its colour by more than 40 on some
    // channel. The second card still shows at its old place, so the others have not moved up.
    EXPECT_GT(ColourDistance(InsideTop(places[0]), Rgb(cfg::kGiftCards[0].color)), 40) << "gone";
    EXPECT_LE(ColourDistance(InsideTop(places[1]), Rgb(cfg::kGiftCards[1].color)), 3);

    // The panel's own close button.
    ClickOn(gift->panelGift->transform().Find("Window")->Find("ButtonClose")->gameObject());
    EXPECT_FALSE(gift->panelGift->activeSelf());
}

TEST_F(GiftDesktop, TheRatingPromptIsDrawnAndLaterClosesItWithTheMouse) {
    if (GameObject* notice = runner.scene()->Find("PanelPeringatan")) notice->SetActive(false);
    // Its delayed call, brought forward.
    rating->CancelInvoke("ShowRating");
    // The call pending until now was cancelled first, so just this one is left, and with no delay
    // it runs in the next steps.
    rating->Invoke("ShowRating", 0.0f);
    ASSERT_TRUE(RunUntil([&] { return rating->panelRating->activeSelf(); }, 1.0f));
    Frame();
    const Rect rate = LaidOutRectOf(rating->buttonRating->gameObject());
    // Eight pixels in from the left edge, at half height, shows the button's background and not
    // its label.
    EXPECT_LE(ColourDistance(image.at(Vector2(rate.x + 8, rate.center().y)), Rgb(cfg::kRatingButtonBack)), 3);
    ClickOn(rating->buttonLater->gameObject());
    EXPECT_FALSE(rating->panelRating->activeSelf());
    // Later only puts the prompt off: its call is pending again, and no page was opened.
    EXPECT_TRUE(rating->IsInvoking("ShowRating"));
    EXPECT_TRUE(Device::current().openedUrls().empty());
}

} // namespace
} // namespace engine
