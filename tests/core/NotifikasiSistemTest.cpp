/*
 * Checks how the notification service queues messages, times its banner and filters repeats.
 * Messages wait in a queue and come up one at a time, about 4.5 seconds apart. A watcher component
 * in the same scene notes the text and time of each banner, so the tests can compare whole
 * sequences. Frames have a fixed length, and the time tolerances are counted in those frames.
 */
#include "core/NotifikasiSistem.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records each banner as it comes up: its text and when.
class BannerWatch : public Component {
public:
    Ref<GameObject> panel;
    Ref<Text> text;
    struct Shown {
        std::string text;
        double at;
    };
    std::vector<Shown> shown;
    // Runs after the frame's updates and records only the change from hidden to shown. A banner
    // that stays up for many frames counts once, and two messages count separately only if the
    // panel hides between them.
    void LateUpdate() override {
        const bool up = panel->activeSelf();
        if (up && !wasUp) shown.push_back({text->text, Time::timeAsDouble()});
        wasUp = up;
    }

private:
    bool wasUp = false;
};

class Banner : public ::testing::Test {
protected:
    void SetUp() override {
        // No step is run here, so each test's first message is asked for before the first frame.
        r.Load([this](Scene& s) {
            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            GameObject& panel = s.CreateObject("PanelNotifikasi", &canvas.transform());
            Text* text = s.CreateObject("Text", &panel.transform()).AddComponent<Text>();
            Image* image = s.CreateObject("Fill", &panel.transform()).AddComponent<Image>();
            panel.SetActive(false);
            notif = s.CreateObject("NotifikasiSistem").AddComponent<NotifikasiSistem>();
            notif->panelNotifikasi = &panel;
            notif->textNotifikasi = text;
            notif->imageNotifikasi = image;
            watch = s.CreateObject("Watch").AddComponent<BannerWatch>();
            watch->panel = &panel;
            watch->text = text;
            fill = image;
        });
    }
    void Frames(float seconds) { r.Run(seconds, kStep); }

    static constexpr float kStep = 0.02f;
    HeadlessRunner r;
    NotifikasiSistem* notif = nullptr;
    BannerWatch* watch = nullptr;
    Image* fill = nullptr;
};

TEST_F(Banner, OneBannerFillsShowsAndHidesInFourAndAHalfSeconds) {
    notif->ShowNotifikasi("not strong enough !");
    r.Step(1, kStep);
    ASSERT_EQ(watch->shown.size(), 1u);
    EXPECT_EQ(watch->shown[0].text, "not strong enough !");
    EXPECT_TRUE(notif->showingNotifikasi);
    // The message leaves the queue when its banner comes up, so an empty queue does not mean that
    // nothing is showing.
    EXPECT_TRUE(notif->_antrianNotifikasi.empty());
    EXPECT_LT(fill->fillAmount(), 0.1f);
    Frames(1.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    Frames(2.5f); // 3.5 s in: emptying
    EXPECT_TRUE(notif->panelNotifikasi->activeSelf());
    EXPECT_LT(fill->fillAmount(), 1.0f);
    Frames(0.6f); // past 4 s: hidden, fill back at 0
    EXPECT_FALSE(notif->panelNotifikasi->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    // The service stays busy for half a second after the panel hides, which keeps a gap before the
    // next banner.
    EXPECT_TRUE(notif->showingNotifikasi);
    Frames(0.5f);
    EXPECT_FALSE(notif->showingNotifikasi);
}

TEST_F(Banner, DifferentMessagesQueueInOrderFourAndAHalfSecondsApart) {
    for (int i = 0; i < 10; ++i)
        notif->ShowNotifikasi("pesan " + std::to_string(i));
    // Ten banners of 4.5 seconds take 45 seconds, and the extra second absorbs waits that end on a
    // later frame.
    Frames(46.0f);
    ASSERT_EQ(watch->shown.size(), 10u);
    for (size_t i = 0; i < watch->shown.size(); ++i) {
        EXPECT_EQ(watch->shown[i].text, "pesan " + std::to_string(i));
        if (i > 0) {
            // A wait ends on a frame, so each banner may run a few frames long.
            EXPECT_NEAR(watch->shown[i].at - watch->shown[i - 1].at, 4.5, 5 * kStep) << i;
        }
    }
}

TEST_F(Banner, RepeatFilterOfTheMessageQueuedLast) {
    struct Case {
        std::vector<const char*> asks;
        size_t queued;
        bool countdown;
    };
    // A message is compared with the one queued last, not with the whole queue. A, B, A therefore
    // queues three, while A, A, B, B queues two: the second A and the second B are dropped, and a
    // drop starts the countdown.
    const Case cases[] = {
        {{"A", "B", "A"}, 3, false},
        {{"A", "A", "A"}, 1, true},
        {{"A", "B", "A", "B"}, 4, false},
        {{"A", "A", "B", "B"}, 2, true},
    };
    for (const Case& c : cases) {
        // A new service for each row, never stepped, so no message is taken out and the queue's
        // size equals the number accepted.
        HeadlessRunner run;
        NotifikasiSistem* n = nullptr;
        run.Load([&](Scene& s) { n = s.CreateObject("NotifikasiSistem").AddComponent<NotifikasiSistem>(); });
        for (const char* a : c.asks)
            n->ShowNotifikasi(a);
        EXPECT_EQ(n->_antrianNotifikasi.size(), c.queued) << c.asks.size();
        EXPECT_EQ(n->hitungMundur, c.countdown);
    }
}

TEST_F(Banner, AMessageAskedAtEveryStepShowsAboutEveryTenSeconds) {
    // The second request is dropped and starts a ten-second countdown, after which one repeat is
    // let through. Banners come at about 0, 10 and 20 seconds, and stopping at 25 keeps out a
    // fourth.
    while (Time::timeAsDouble() < 25.0) {
        notif->ShowNotifikasi("not strong enough !");
        r.Step(1, kStep);
    }
    ASSERT_EQ(watch->shown.size(), 3u);
    EXPECT_NEAR(watch->shown[0].at, 0.0, 2 * kStep);
    EXPECT_NEAR(watch->shown[1].at, 10.0, 8 * kStep);
    EXPECT_NEAR(watch->shown[2].at, 20.0, 8 * kStep);
}

TEST_F(Banner, ARepeatWhileItsBannerShowsIsDroppedAndStartsTheCountdown) {
    notif->ShowNotifikasi("Beli meja kasir");
    Frames(1.0f);
    notif->ShowNotifikasi("Beli meja kasir");
    // The banner is still up and its message has left the queue, yet the repeat is recognised, so
    // the last text is remembered apart from the queue.
    EXPECT_TRUE(notif->_antrianNotifikasi.empty());
    EXPECT_TRUE(notif->hitungMundur);
    Frames(9.9f);
    EXPECT_TRUE(notif->hitungMundur);
    Frames(0.2f);
    EXPECT_FALSE(notif->hitungMundur);
    EXPECT_TRUE(notif->repeatPesan);
    // The permit is spent by the next repeat of whichever message was queued last.
    notif->ShowNotifikasi("other");
    // The first "other" differs from the message queued last, so it is accepted without using the
    // permit. The second is a repeat and uses it, which leaves both in the queue.
    EXPECT_TRUE(notif->repeatPesan);
    notif->ShowNotifikasi("other");
    EXPECT_FALSE(notif->repeatPesan);
    EXPECT_EQ(notif->_antrianNotifikasi.size(), 2u);
}

} // namespace
