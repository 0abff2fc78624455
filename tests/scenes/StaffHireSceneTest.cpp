#include "core/AktifasiKasir.h"
#include "core/GameVariable.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneConfig.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"
#include "staff/KaryawanTisu.h"
#include "staff/KaryawanTisuPickup.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Navigation.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Marks the named zone bought before anything starts, as a save that bought it would.
class Bought : public Component {
public:
    static inline std::string zone;
    void Awake() override {
        for (AktifasiKasir* z : scene().FindObjectsOfType<AktifasiKasir>(true))
            if (z->gameObject().name() == zone) z->aktif = true;
    }
};

TEST(StaffHireScene, AnEmployeeWaitsInactiveUntilItsZoneIsBoughtAndIsHiredAgainAtEveryStart) {
    struct Case {
        const char* bought;
        bool kopi;
        bool tisu;
    };
    const Case cases[] = {
        {"", false, false}, {"ZoneKaryawanKopi", true, false}, {"ZoneKaryawanTisu", false, true}};
    TempFolder folder;
    SaveLibrary::current().setFolder(folder.path());
    for (const Case& k : cases) {
        SCOPED_TRACE(*k.bought ? k.bought : "nothing bought");
        Bought::zone = k.bought;
        HeadlessRunner r(1);
        r.Load(
            [](Scene& s) {
                scenes::BuildGameScene(s);
                s.SetExecutionOrder<Bought>(1000);
                s.CreateObject("Bought").AddComponent<Bought>();
            },
            "Game");
        r.Step(2);
        GameVariable& game = *GameVariable::Instance;
        ASSERT_EQ(game.allKaryawanKopi.size(), 1u);
        ASSERT_EQ(game.allKaryawanTisu.size(), 1u);
        KaryawanKopi& barista = *game.allKaryawanKopi[0];
        KaryawanTisu& runner = *game.allKaryawanTisu[0];

        EXPECT_EQ(barista.gameObject().activeSelf(), k.kopi);
        EXPECT_EQ(game.KaryawanKopi, k.kopi);
        EXPECT_EQ(barista.IsAvailable(), k.kopi);
        EXPECT_EQ(runner.gameObject().activeSelf(), k.tisu);
        EXPECT_EQ(game.KaryawanTisu, k.tisu);
        EXPECT_EQ(runner.IsAvailable(), k.tisu);

        EXPECT_EQ(barista.gameObject().tag(), "KaryawanKopi");
        EXPECT_EQ(runner.gameObject().tag(), "KaryawanTisu");
        EXPECT_FLOAT_EQ(barista.GetComponent<NavMeshAgent>()->radius, 0.3f);
        EXPECT_FLOAT_EQ(runner.GetComponent<NavMeshAgent>()->radius, 0.3f);
        EXPECT_TRUE(barista.GetComponent<KaryawanKopiPickup>()->backpack);
        EXPECT_TRUE(runner.GetComponent<KaryawanTisuPickup>()->backpack);
        // Every fetch place stands inside its supply point's volume.
        for (const Ref<GameObject>& place : {barista.tempatKopi, barista.tempatCola, barista.tempatMie,
                                             runner.tempatTisu, runner.tempatBantal, runner.tempatBoneka}) {
            ASSERT_TRUE(place);
            const BoxCollider* volume = place->transform().parent()->gameObject().GetComponent<BoxCollider>();
            ASSERT_NE(volume, nullptr);
            EXPECT_TRUE(volume->isTrigger);
        }
        // The home post is taken where the figure stands when hired.
        if (k.kopi) {
            EXPECT_LT(glm::distance(barista.posisiAwal, scenes::game_config::kKaryawanKopiHome), 0.1f);
        }
        if (k.tisu) {
            EXPECT_LT(glm::distance(runner.posisiAwal, scenes::game_config::kKaryawanTisuHome), 0.1f);
        }
    }
}

} // namespace
