/*
 * Follows trash from its spawning in a box, through pickup by the player or a cleaner, to its
 * removal in a bin. LoadBin must run first, as it builds the station that trash items belong to
 * and the bin itself. Carry fills the player's stack and CleanerCarrying a stand-alone cleaner
 * stack, and moving either owner to kBin starts the unloading. Landings are seen through Ref
 * handles that turn empty when an item is destroyed, and the tests set them against the wallet,
 * the sounds and the bin's two timers: the dwell on entering and the pause between items.
 */
#include "CafeScene.h"

#include "simulation/ISampahPickup.h"
#include "simulation/TempatSampah.h"

#include "platform/Render.h"
#include "platform/Tween.h"

#include <algorithm>

namespace station_test {
namespace {

// Ten units from the origin, where trash items are made, so they do not touch the bin before
// someone carries them there.
const Vector3 kBin(10, 0, 0);

// A cleaner's carried stack as a bin sees it.
class CleanerStack : public Component, public ISampahPickup {
public:
    std::vector<Ref<GameObject>> items;
    int currentPickup = 0;
    int CurrentPickup() const override { return currentPickup; }
    // Gives up the last item added without destroying it, so the taker decides its end. Returns
    // null once the list is empty.
    GameObject* RemoveSampah() override {
        --currentPickup;
        if (items.empty()) return nullptr;
        GameObject* top = items.back().get();
        items.pop_back();
        return top;
    }
};

// The trash spawner, one bin and a station to give trash items their owner.
class Trash : public Cafe {
protected:
    void LoadBin() {
        Load([this](Scene& s) {
            st = &MakeStation(s, StationSetup{});
            GameObject& o = s.CreateObject("TempatSampah");
            o.transform().setPosition(kBin);
            auto* volume = o.AddComponent<BoxCollider>();
            volume->isTrigger = true;
            // Reaches one unit from kBin to each side in x and z, and from the floor to height 2.
            volume->size = Vector3(2, 2, 2);
            volume->center = Vector3(0, 1, 0);
            bin = o.AddComponent<TempatSampah>();
            bin->imageFillProgressSampah = s.CreateObject("Fill", &o.transform()).AddComponent<Image>();
            GameObject& coinAt = s.CreateObject("PosisiCoin", &o.transform());
            coinAt.transform().setLocalPosition(Vector3(0, 2, 0));
            bin->posisiSpawmCoin = &coinAt;
        });
    }
    // An item lying in the world; trash items belong to the station.
    GameObject& Item(const std::string& tag) {
        // Only the "Sampah" tag uses the template. Other tags give a bare object without an
        // ItemSampah, enough to stand for goods that earn nothing.
        GameObject& o = tag == "Sampah"
                            ? r().scene().Instantiate(TrashTemplate(), Vector3(0, 0, 0), Quat::Identity())
                            : r().scene().CreateObject(tag);
        o.setTag(tag);
        // Taking an item changes the listSampah and kotor of its mainan, so each trash item needs
        // this link before it is picked up.
        if (auto* sampah = o.GetComponent<ItemSampah>()) sampah->mainan = st->mainan;
        return o;
    }
    // Puts the items on the player's stack, bottom first, and lets them be placed.
    std::vector<GameObject*> Carry(const std::vector<std::string>& tags) {
        std::vector<GameObject*> items;
        for (const std::string& tag : tags) {
            items.push_back(&Item(tag));
            pickup->Pickup(*items.back());
        }
        // One step for each item and one to spare: three items get four steps.
        r().Step(static_cast<int>(tags.size()) + 1);
        return items;
    }
    CleanerStack& CleanerCarrying(int n) {
        GameObject& c = Cleaner();
        auto* stack = c.AddComponent<CleanerStack>();
        for (int i = 0; i < n; ++i) {
            GameObject& item = Item("Sampah");
            item.transform().SetParent(&c.transform(), false);
            item.transform().setLocalPosition(Vector3(0, 1.0f + 0.3f * static_cast<float>(i), 0));
            stack->items.emplace_back(&item);
        }
        // The count is kept apart from the list, so it has to be set to match the items added
        // above.
        stack->currentPickup = n;
        return *stack;
    }
    // A Ref converts to false once its object is destroyed, so this tells how many items have not
    // landed yet. Raw pointers could not show that.
    static int Alive(const std::vector<Ref<GameObject>>& refs) {
        return static_cast<int>(std::count_if(
            refs.begin(), refs.end(), [](const Ref<GameObject>& ref) { return static_cast<bool>(ref); }));
    }
    // Call it while all the items exist; the handles then follow them through their destruction.
    static std::vector<Ref<GameObject>> Refs(const std::vector<GameObject*>& items) {
        return std::vector<Ref<GameObject>>(items.begin(), items.end());
    }
    float Fill() const { return bin->imageFillProgressSampah->fillAmount(); }

    Station* st = nullptr;
    TempatSampah* bin = nullptr;
};

TEST_F(Trash, ItemsFallAtRandomPointsOfTheUnturnedUnscaledBoxAboveTheFloor) {
    LoadBin();
    GameObject& area = r().scene().CreateObject("Area");
    area.transform().setPosition(Vector3(4, 0.5f, -2));
    // The turn and the scale are there to be ignored. Only the position, the box centre and the
    // box size may count, which puts the centre at (5, 0.5, -2).
    area.transform().setEulerAngles(Vector3(0, 45, 0));
    area.transform().setLocalScale(Vector3(3, 3, 3));
    auto* box = area.AddComponent<BoxCollider>();
    box->center = Vector3(1, 0, 0);
    box->size = Vector3(2, 0.4f, 1);
    // A disabled collider must still serve as the area.
    box->setEnabled(false);

    const std::vector<Ref<GameObject>> items = trash->SpawnTrash(*box, 40);
    ASSERT_EQ(items.size(), 40u);
    EXPECT_EQ(trash->_boxCollider.get(), box);
    float minX = 100, maxX = -100;
    for (const Ref<GameObject>& item : items) {
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->CompareTag("Sampah"));
        EXPECT_EQ(item->transform().parent(), nullptr);
        const Vector3 p = item->transform().position();
        EXPECT_GE(p.x, 4.0f) << "centre 5, half size 1";
        EXPECT_LE(p.x, 6.0f);
        // In height the box covers 0.3 to 0.7 and items start 1 above that, so between 1.3 and
        // 1.7. In z it covers -2.5 to -1.5.
        EXPECT_GE(p.y, 0.3f + 1.0f);
        EXPECT_LE(p.y, 0.7f + 1.0f);
        EXPECT_GE(p.z, -2.5f);
        EXPECT_LE(p.z, -1.5f);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_GT(maxX - minX, 1.0f) << "spread over the box";

    for (const int count : {0, -3}) {
        // A count of zero or below must give an empty list and also leave no object behind in the
        // scene.
        const size_t before = r().scene().objects().size();
        EXPECT_TRUE(trash->SpawnTrash(*box, count).empty()) << count;
        EXPECT_EQ(r().scene().objects().size(), before) << count;
    }
}

TEST_F(Trash, ThePlayerTakesATrashItemOnlyWithRoomAndItsOutlineGoesOff) {
    LoadBin();
    GameObject& item = Item("Sampah");
    auto* visual = item.AddComponent<Visual>();
    visual->outline = true;
    // Two items, so the player's take leaves one and the cleaner's take empties the list, which is
    // what clears kotor.
    st->mainan->listSampah = {&item, &Item("Sampah")};
    st->mainan->totalProgressKotor = 2;
    st->mainan->kotor = true;
    ItemSampah& sampah = *item.GetComponent<ItemSampah>();

    // The player holds twice kapasitasPickup, so this is exactly full. The refused take must leave
    // the item, the list and the outline as they were.
    gv->jumlahPickup = 2 * gv->kapasitasPickup;
    sampah.DiambilPlayer();
    EXPECT_FALSE(sampah.diambilPlayer);
    EXPECT_EQ(st->mainan->listSampah.size(), 2u);
    EXPECT_TRUE(visual->outline);
    ASSERT_EQ(notif->_antrianNotifikasi.size(), 1u);
    EXPECT_EQ(notif->_antrianNotifikasi.front(), "not strong enough !");

    gv->jumlahPickup = 0;
    sampah.DiambilPlayer();
    EXPECT_TRUE(sampah.diambilPlayer);
    EXPECT_EQ(st->mainan->listSampah.size(), 1u);
    EXPECT_EQ(pickup->listAntrian.size(), 1u);
    EXPECT_EQ(item.transform().parent(), &pickup->backpack->transform());
    EXPECT_FALSE(visual->outline);

    // A cleaner's take leaves the item to the cleaner's stack.
    GameObject& other = *st->mainan->listSampah.front();
    other.AddComponent<Visual>()->outline = true;
    other.GetComponent<ItemSampah>()->DiambilKaryawan();
    EXPECT_FALSE(other.GetComponent<Visual>()->outline);
    EXPECT_FALSE(other.GetComponent<ItemSampah>()->diambilPlayer);
    EXPECT_TRUE(st->mainan->listSampah.empty());
    EXPECT_FALSE(st->mainan->kotor);
    EXPECT_EQ(pickup->listAntrian.size(), 1u);
}

TEST_F(Trash, TheBinTakesThePlayersTopItemEveryFifthOfASecondAndPaysOnlyForTrash) {
    LoadBin();
    gv->rewardBuangSampah = 5;
    gv->persentaseIncreaseCoinVisitorIncome = 50;
    // The coffee lies between two trash items, so the wallet should rise, stand still and rise
    // again as the stack empties from the top.
    const std::vector<GameObject*> items = Carry({"Sampah", "Kopi", "Sampah"});
    const std::vector<Ref<GameObject>> refs = Refs(items);
    ASSERT_EQ(gv->jumlahPickup, 3);

    player->transform().setPosition(kBin);
    const float entered = Time::time();
    r().Run(0.5f);
    EXPECT_EQ(Fx2Clip(), "build");
    EXPECT_NEAR(Fill(), 0.5f, 0.05f);
    // Brings the stay to 0.95 s, just short of the one-second dwell.
    r().Run(0.45f);
    EXPECT_EQ(gv->jumlahPickup, 3) << "nothing before a second of standing";

    // Each landing: which items are left, the wallet, the time.
    std::vector<float> landings;
    std::vector<float> wallet;
    std::vector<std::vector<bool>> left;
    int alive = 3;
    // The frame limit ends the loop if an item never lands; the count of landings below then
    // fails.
    for (int frame = 0; alive > 0 && frame < 300; ++frame) {
        r().Step();
        const int now = Alive(refs);
        // Adds one entry per frame in which something landed, so three entries also show that no
        // two items landed together.
        if (now < alive) {
            landings.push_back(Time::time() - entered);
            wallet.push_back(gv->coin);
            left.push_back(
                {static_cast<bool>(refs[0]), static_cast<bool>(refs[1]), static_cast<bool>(refs[2])});
            EXPECT_EQ(BusyVoices(), static_cast<int>(landings.size())) << "\"buang sampah\"";
        }
        alive = now;
    }
    ASSERT_EQ(landings.size(), 3u);
    EXPECT_EQ(left, (std::vector<std::vector<bool>>{
                        {true, true, false}, {true, false, false}, {false, false, false}}))
        << "top first";
    EXPECT_FALSE(fx2->isPlaying());
    // The dwell, a pause, a flight; then a pause and a flight each, to the physics step.
    EXPECT_NEAR(landings[0], 1.0f + 0.1f + 0.1f, 0.1f);
    for (size_t i = 1; i < landings.size(); ++i)
        EXPECT_NEAR(landings[i] - landings[i - 1], 0.2f, 0.05f) << i;
    // 5 raised by half and doubled, nothing for the coffee.
    EXPECT_FLOAT_EQ(wallet[0], 15.0f);
    EXPECT_FLOAT_EQ(wallet[1], 15.0f);
    EXPECT_FLOAT_EQ(wallet[2], 30.0f);
    EXPECT_EQ(gv->jumlahPickup, 0);
    EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(Trash, LeavingTheBinStartsItsDwellAgainButKeepsThePause) {
    LoadBin();
    Carry({"Sampah"});
    player->transform().setPosition(kBin);
    r().Run(0.5f);
    ASSERT_GT(Fill(), 0.4f);
    player->transform().setPosition(kOutside);
    // Gives the physics time to notice that the player has left the volume.
    r().Step(2);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(bin->currentTimeFirstEnter, 0.0f);

    player->transform().setPosition(kBin);
    // With the 0.5 s of the first visit this makes 1.4 s, so an item would have gone by now if the
    // dwell had been kept.
    r().Run(0.9f);
    EXPECT_EQ(gv->jumlahPickup, 1) << "the second visit waits its whole second";
    r().Run(0.2f);
    // The dwell is complete after 1.1 s and the pause before the first item is running, which is
    // the timer that leaving must not clear.
    EXPECT_GT(bin->currentTime, 0.0f);
    player->transform().setPosition(kOutside);
    r().Step(2);
    const float pause = bin->currentTime;
    EXPECT_GT(pause, 0.0f);
    r().Run(1.0f);
    // Compared exactly: with nobody in the bin nothing may add to the pause, even over a whole
    // second.
    EXPECT_EQ(bin->currentTime, pause);
}

TEST_F(Trash, ACleanerUnloadsInABurstUntilTheFirstFlightLandsSilentlyAndUnpaid) {
    LoadBin();
    CleanerStack& stack = CleanerCarrying(8);
    // A copy, because RemoveSampah shortens the stack's own list while the test still has to watch
    // all eight items.
    const std::vector<Ref<GameObject>> refs = stack.items;
    stack.gameObject().transform().setPosition(kBin);
    r().Run(1.0f, 0.02f);
    EXPECT_NEAR(Fill(), 1.0f, 0.05f);
    EXPECT_EQ(Fx2Clip(), "") << "no dwell sound for a cleaner";
    EXPECT_EQ(stack.currentPickup, 8);

    // A frame is one physics step here: one contact each.
    std::vector<int> sentAtLandings;
    int alive = 8;
    for (int frame = 0; alive > 0 && frame < 200; ++frame) {
        r().Step(1, 0.02f);
        const int now = Alive(refs);
        // The number that had left the stack when something landed; the first entry gives the size
        // of the burst.
        if (now < alive) sentAtLandings.push_back(8 - stack.currentPickup);
        alive = now;
    }
    ASSERT_FALSE(sentAtLandings.empty());
    // One item a contact while the first is in the air: its 0.1 s are five or six steps of 0.02.
    EXPECT_GE(sentAtLandings[0], 5);
    EXPECT_LE(sentAtLandings[0], 6);
    // The rest must follow after the first landing, until both the stack and the air are empty.
    EXPECT_EQ(stack.currentPickup, 0);
    EXPECT_EQ(Alive(refs), 0);
    EXPECT_EQ(gv->coin, 0.0f);
    EXPECT_EQ(BusyVoices(), 0);
}

TEST_F(Trash, ThePlayerAndACleanerInOneBinShareItsDwell) {
    LoadBin();
    Carry({"Sampah"});
    // An empty stack has nothing to unload, yet its owner still adds to the dwell.
    CleanerStack& stack = CleanerCarrying(0);
    stack.gameObject().transform().setPosition(kBin);
    player->transform().setPosition(kBin);
    // Two occupants advance the timer twice as fast: 0.52 s counts as about 1.04 s, enough for the
    // one-second dwell.
    r().Run(0.52f);
    EXPECT_GE(bin->currentTimeFirstEnter, 1.0f);
    // Long enough for the 0.1 s pause and the start of the flight, so the player's only item has
    // left the stack.
    r().Run(0.3f);
    EXPECT_EQ(gv->jumlahPickup, 0);
}

} // namespace
} // namespace station_test
