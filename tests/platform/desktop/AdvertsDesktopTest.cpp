// The advert offers, the boost panels, the house advert and the lucky wheel as the window draws them.
#include "GameWindowTest.h"
#include "core/GameVariable.h"
#include "platform/TempFolder.h"
#include "platform/desktop/DesktopRunner.h"
#include "scenes/SceneList.h"
#include "services/IklanController.h"
#include "services/IklanRewarded.h"
#include "services/TriggerIklan.h"

#include "platform/Ads.h"
#include "platform/Camera.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace engine {
namespace {

constexpr glm::ivec2 kSize(960, 540);

// Opens the game at a fixed window size for each test and keeps the controller through which the
// adverts and the wheel are started.
class AdvertsDesktop : public GameWindowTest {
protected:
    void SetUp() override {
        OpenGame(kSize);
        // A fatal failure inside OpenGame returns only from OpenGame, so SetUp has to stop by
        // itself before it reads the controller.
        if (HasFatalFailure()) return;
        controller = IklanController::Instance.get();
        ASSERT_NE(controller, nullptr);
    }
    // Pixels of r within a few steps of the colour, in any light.
    int PixelsLike(const Rect& r, Color c, int tolerance = 12) {
        // Colours run from 0 to 1 and pixels from 0 to 255, so a channel of 0.08 is looked for as
        // 20.
        const glm::ivec3 want(glm::round(glm::vec3(c.r, c.g, c.b) * 255.0f));
        return image.count(r, [&](glm::ivec3 p) { return ColourDistance(p, want) <= tolerance; });
    }
    void ReadyAdvert() {
        IklanRewarded& iklan = *controller->iklanRewarded;
        iklan.LoadRewardedAd();
        // The advert is not ready at once after the load call; these frames give it time.
        Frame(70);
        ASSERT_TRUE(iklan.IsRewardedReady());
    }

    IklanController* controller = nullptr;
};

TEST_F(AdvertsDesktop, AnOfferStandsInTheCafeWithItsLogoOverItsPad) {
    GameObject& place = *controller->posisiSpawn[0];
    GameObject& offer =
        scene().Instantiate(controller->listTemplateIklan[0], place.transform().position(), Quaternion());
    // The new offer has to be drawn before image can show it.
    Frame(5);
    const TriggerIklan& iklan = *offer.GetComponent<TriggerIklan>();
    const CameraBrain* brain = scene().FindSystem<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    const Vector3 logo = brain->WorldToScreenPoint(iklan.logoHadiah->transform().position());
    // A depth of 0 or less would put the logo beside or behind the camera, and its x and y would
    // not mark a place in the picture.
    ASSERT_GT(logo.z, 0);
    // The logo's sphere in the offer's colour, lit or in shade: red well above green and blue.
    const Rect around(logo.x - 12, logo.y - 12, 24, 24);
    // More than 40 of the 576 pixels in the square have to match.
    EXPECT_GT(image.count(around, [](glm::ivec3 p) { return p.r > p.g + 40 && p.r > p.b + 40; }), 40);
    // Its label over it, light text on the café.
    const Vector3 label = brain->WorldToScreenPoint(iklan.canvas->transform().position());
    ASSERT_GT(label.z, 0);
    EXPECT_GT(image.count(Rect(label.x - 60, label.y - 10, 120, 40),
                          [](glm::ivec3 p) { return p.r > 220 && p.g > 220 && p.b > 220; }),
              10);
}

TEST_F(AdvertsDesktop, TheHouseAdvertCoversTheScreenAndABoostPanelShowsAfterIt) {
    // Has to come before PlayRewardedAd, so that there is a loaded advert to show.
    ReadyAdvert();
    controller->PlayRewardedAd("STRENGTH");
    Frame(2);
    AdService& service = *AdService::Instance;
    ASSERT_TRUE(service.panel()->activeSelf());
    const Rect whole(0, 0, static_cast<float>(kSize.x), static_cast<float>(kSize.y));
    // Half the window is 960 * 540 / 2 = 259200 pixels, so the backdrop must fill more than that.
    EXPECT_GT(PixelsLike(whole, Color(0.08f, 0.06f, 0.14f), 3), kSize.x * kSize.y / 2)
        << "the advert's backdrop";
    const Rect close = LaidOutRectOf(service.closeButton()->gameObject());
    EXPECT_GT(close.center().x, kSize.x * 0.85f);
    EXPECT_GT(close.center().y, kSize.y * 0.8f);
    // These 310 frames let the countdown run out, so that closing the advert afterwards earns the
    // boost.
    Frame(5 * 60 + 10);
    EXPECT_EQ(service.countdownText()->text, "Reward earned");
    service.closeButton()->onClick.Invoke();
    Frame(2);
    ASSERT_TRUE(controller->panelStrength->activeInHierarchy());
    EXPECT_EQ(controller->textTimerStrength->text, "120s");
    const Rect panel = LaidOutRectOf(*controller->panelStrength);
    // The panel's centre must lie left of 0.3 * 960 = 288.
    EXPECT_LT(panel.center().x, kSize.x * 0.3f) << "down the left";
    EXPECT_GT(image.count(panel, [](glm::ivec3 p) { return p.r > 220 && p.g > 220 && p.b > 220; }), 30)
        << "its name and seconds";
}

TEST_F(AdvertsDesktop, TheLuckyWheelTurnsInTheWindow) {
    controller->SetupLuckyWheel();
    Frame(2);
    WheelControl& wheel = *controller->wheelControl2;
    ASSERT_TRUE(wheel.isActiveAndEnabled());
    const Rect disc = LaidOutRectOf(wheel.gameObject());
    // Every segment's colour shows on the disc.
    for (const WheelControl::Segment& s : wheel.segments)
        EXPECT_GT(PixelsLike(disc, s.color, 6), 100) << s.amount;
    // A point on the rim half way out: its colour changes as the wheel turns.
    const Vector2 probe(disc.center().x + disc.width * 0.2f, disc.center().y + disc.height * 0.2f);
    std::set<int> seen;
    const auto sample = [&] {
        // The three channels are packed into one int, red highest, so that the set counts distinct
        // colours.
        const glm::ivec3 c = image.at(probe);
        seen.insert(c.r << 16 | c.g << 8 | c.b);
    };
    // Taken before the spin, so the colour at rest counts too.
    sample();
    wheel.spinButton()->onClick.Invoke();
    for (int i = 0; i < 20; ++i) {
        Frame(3);
        sample();
    }
    // One change of colour would give only two values; a third shows that the wheel kept turning.
    EXPECT_GE(seen.size(), 3u);
}

} // namespace
} // namespace engine
