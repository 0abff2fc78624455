/*
 * Runs a station with a screen nested in it and compares the picture's sprite, colour and active
 * flag before, during and after a play. LoadScreen has to come first in each test, because it
 * builds the scene and fills the two pointers that image() and lit() read. A play is then started
 * by serving an id to the station or by invoking OnMain by hand, and simulated time is stepped
 * while the screen is watched.
 */
#include "CafeScene.h"

#include "simulation/Monitor.h"

#include <cmath>
#include <set>

namespace station_test {
namespace {

// A station with its screen: the screen object inside the station, the picture on a child of it.
class Screens : public Cafe {
protected:
    void LoadScreen(std::vector<std::string> pictures) {
        Load([this, pictures](Scene& s) {
            StationSetup setup;
            setup.waktuBermain = 5;
            st = &MakeStation(s, setup);
            // The screen hangs below one of the station's parts and is not handed its station
            // here; the first test checks that mainan still ends up as this station's.
            GameObject& screen = s.CreateObject("Monitor", &st->parts[2]->transform());
            monitor = screen.AddComponent<Monitor>();
            GameObject& picture = s.CreateObject("Gambar", &screen.transform());
            monitor->imageObj = &picture;
            monitor->image = picture.AddComponent<Image>();
            // This sprite is not among the names Pictures makes, so finding it later proves that
            // no picture from the list was ever set.
            monitor->image->sprite = "layar mati";
            monitor->listGambar = pictures;
        });
    }
    static std::vector<std::string> Pictures(int n) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i)
            v.push_back("gambar" + std::to_string(i));
        return v;
    }
    Image& image() { return *monitor->image; }
    bool lit() { return monitor->imageObj->activeSelf(); }

    Station* st = nullptr;
    Monitor* monitor = nullptr;
};

TEST_F(Screens, BlackBeforeTheFirstPlayThenANewPictureEveryHalfSecondThenDarkAtOnce) {
    LoadScreen(Pictures(40));
    EXPECT_EQ(monitor->mainan.get(), st->mainan);
    EXPECT_EQ(image().color, Color(0, 0, 0, 1));
    EXPECT_EQ(image().sprite, "layar mati");

    bool darkAtKotor = false;
    std::string atKotor;
    // Sampled inside the event, so a screen that went dark only a frame later would fail.
    st->mainan->OnKotor += [&](GameObject*) {
        darkAtKotor = !lit();
        atKotor = image().sprite;
    };
    int plays = 0;
    st->mainan->OnMain += [&] { ++plays; };
    Serve(*st, "abcd1234");
    ASSERT_TRUE(r().RunUntil([&] { return plays == 1; }, 3.0f));
    EXPECT_TRUE(monitor->monitorNyala);
    EXPECT_TRUE(lit());
    EXPECT_EQ(image().color, Color(1, 1, 1, 1));

    // Pictures from the list, changing on the half seconds (the same one may come twice in a row).
    const float start = Time::time();
    int changes = 0;
    std::string last = image().sprite;
    const std::vector<std::string> list = Pictures(40);
    const std::set<std::string> known(list.begin(), list.end());
    // 150 frames of 0.02 s make 3 s, room for about six changes; asking for four allows for
    // repeats.
    for (int frame = 0; frame < 150; ++frame) {
        r().Step(1, 0.02f);
        EXPECT_EQ(known.count(image().sprite), 1u) << image().sprite;
        if (image().sprite == last) continue;
        ++changes;
        last = image().sprite;
        // A change after 1.5 s gives 3.0 halves. The tolerance of 0.05 halves is 0.025 s, a little
        // more than one frame.
        const float halves = (Time::time() - start) / 0.5f;
        EXPECT_NEAR(halves, std::round(halves), 0.05f) << Time::time() - start;
    }
    EXPECT_GE(changes, 4) << "3 s of pictures";

    ASSERT_TRUE(r().RunUntil([&] { return !atKotor.empty(); }, 20.0f));
    EXPECT_TRUE(darkAtKotor) << "hidden at once";
    EXPECT_FALSE(monitor->monitorNyala);
    r().Run(1.0f);
    EXPECT_EQ(image().sprite, atKotor) << "no picture after the play";
    EXPECT_FALSE(lit());
}

TEST_F(Screens, AScreenSwitchedOffInTheSceneShowsNoSlideshowAndAGoneScreenHearsNothing) {
    LoadScreen(Pictures(3));
    // Only the screen is switched off, so the station still plays and monitorNyala still turns
    // true, while colour and sprite keep their first values.
    monitor->gameObject().SetActive(false);
    int plays = 0;
    st->mainan->OnMain += [&] { ++plays; };
    Serve(*st, "abcd1234");
    ASSERT_TRUE(r().RunUntil([&] { return plays == 1; }, 3.0f));
    EXPECT_TRUE(monitor->monitorNyala);
    r().Run(1.0f);
    EXPECT_EQ(image().color, Color(0, 0, 0, 1));
    EXPECT_EQ(image().sprite, "layar mati");

    // Once the screen is gone the station's next play reaches nothing of it.
    r().scene().Destroy(&monitor->gameObject());
    // Lets the running play end and then raises OnMain again with the screen destroyed; the test
    // passes by getting to its end.
    ASSERT_TRUE(r().RunUntil([&] { return st->mainan->kotor; }, 10.0f));
    st->mainan->OnMain.Invoke();
    SUCCEED();
}

TEST_F(Screens, AScreenWithoutPicturesIsReportedAndStaysLitOnWhatItShows) {
    LoadScreen({});
    EXPECT_TRUE(r().log().Contains("Monitor Monitor: listGambar is empty", LogLevel::Error));
    st->mainan->OnMain.Invoke();
    r().Run(1.0f);
    EXPECT_TRUE(lit());
    EXPECT_EQ(image().color, Color(1, 1, 1, 1));
    EXPECT_EQ(image().sprite, "layar mati");
}

} // namespace
} // namespace station_test
