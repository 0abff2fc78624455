/*
 * Moves a tagged player in and out of a trigger box and checks whether the panel has opened and
 * how often BukaUi was raised. Each case is a list of stays played in a world of its own, so no
 * countdown carries over. A second character with another tag stands in the zone throughout.
 */
#include "core/TriggerBukaUi.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

const Vector3 kInside{0, 0, 0};
// Far beyond the box, which reaches only 1 unit from its centre along x.
const Vector3 kOutside{10, 0, 0};

struct Walk {
    const char* what;
    std::vector<float> moves; // seconds spent at each place, alternating inside, outside, inside...
    bool open;                // the panel is open at the end
    int raised;
};

TEST(TriggerBukaUi, OpensAfterASecondOfStandingAndStaysOpen) {
    // The second runs from the entry and a short absence does not reset it: 0.4 in, 0.3 out, 0.4
    // in opens at 1.0. With 0.4 in and 1.0 out the player is away at that moment, so the next
    // entry needs a full second again.
    const Walk walks[] = {
        {"walks through in half a second", {0.5f, 2.0f}, false, 0},
        {"stands a second", {1.1f}, true, 1},
        {"stands, then leaves", {1.1f, 2.0f}, true, 1},
        {"leaves and comes back within the second", {0.4f, 0.3f, 0.4f}, true, 1},
        {"leaves and comes back after the second", {0.4f, 1.0f, 0.5f}, false, 0},
        {"comes back, stands long", {0.4f, 1.0f, 1.2f}, true, 1},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.what);
        HeadlessRunner r;
        TriggerBukaUi* zone = nullptr;
        GameObject* player = nullptr;
        GameObject* panel = nullptr;
        r.Load([&](Scene& s) {
            GameObject& z = s.CreateObject("ZonaUpgrade");
            auto* box = z.AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = Vector3(2, 1, 2);
            zone = z.AddComponent<TriggerBukaUi>();
            panel = &s.CreateObject("PanelUpgrade");
            panel->SetActive(false);
            zone->panelUi = panel;
            player = &s.CreateObject("Player");
            player->setTag("Player");
            player->AddComponent<CharacterController>();
            player->transform().setPosition(kOutside);
            // A walker of another tag opens nothing.
            GameObject& other = s.CreateObject("NpcPelanggan");
            other.setTag("NpcPelanggan");
            other.AddComponent<CharacterController>();
        });
        int raised = 0;
        // Subscribed before the first frame, so a raise that came too early would be counted.
        zone->BukaUi += [&] { ++raised; };
        r.Step();
        // It stays there for the rest of the case, 2.7 s in the first one, which must still end
        // with the panel closed.
        r.scene().Find("NpcPelanggan")->transform().setPosition(kInside);
        r.Run(0.2f);
        for (size_t i = 0; i < w.moves.size(); ++i) {
            player->transform().setPosition(i % 2 == 0 ? kInside : kOutside);
            r.Run(w.moves[i]);
        }
        EXPECT_EQ(panel->activeSelf(), w.open);
        EXPECT_EQ(raised, w.raised);
    }
}

} // namespace
