// The soak hour: the fully bought café, every employee hired, run headless for one simulated hour
// with nobody at the controls, watched for the soak's invariants as it goes (see SoakWatch). Prints
// the wall time and the invariants' findings; exits non-zero on a fault. `--minutes N` runs N;
// `--player` puts the scripted player at the controls (and prints what it did); `--write-save DIR`
// only writes the fully bought café's save into DIR (for a picture of it), with `--coin N`, `--gem N`
// and `--camera-distance N` as that player's wallet and camera setting.
#include "core/SaveGame.h"
#include "scenes/SceneList.h"
#include "support/FullCafe.h"
#include "support/ScriptedPlayer.h"
#include "support/SoakWatch.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/Settings.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    using namespace engine;
    double minutes = 60;
    const char* saveOnly = nullptr;
    support::PictureState picture;
    bool withPlayer = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--player") == 0) withPlayer = true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--minutes") == 0) minutes = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--write-save") == 0) saveOnly = argv[i + 1];
        if (std::strcmp(argv[i], "--coin") == 0) picture.coin = std::strtof(argv[i + 1], nullptr);
        if (std::strcmp(argv[i], "--gem") == 0) picture.gem = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--camera-distance") == 0)
            picture.cameraDistance = std::strtof(argv[i + 1], nullptr);
    }
    if (saveOnly) {
        std::error_code ec;
        std::filesystem::create_directories(saveOnly, ec);
        support::WriteFullCafeSave(saveOnly, picture);
        return 0;
    }

    std::string pattern = (std::filesystem::temp_directory_path() / "bench-soak-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 2;
    const std::filesystem::path folder = pattern;
    support::PrepareFullCafe(folder);

    int status = 0;
    {
        HeadlessRunner runner;
        SaveLibrary::current().setFolder(folder);
        scenes::AddScenesToBuild(runner.world().scenes());
        runner.Load(scenes::kGameScene);
        runner.Step();
        std::unique_ptr<ScriptedPlayer> player;
        if (withPlayer) player = std::make_unique<ScriptedPlayer>(runner);
        support::SoakWatch watch(runner);
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        const double end = Time::timeAsDouble() + minutes * 60.0;
        long frames = 0;
        while (Time::timeAsDouble() < end) {
            if (player)
                player->Step();
            else
                runner.Step();
            watch.Frame();
            ++frames;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        std::printf("simulated %.0f s in %ld frames of 1/60 s: %.2f s wall, %.1f us a frame\n",
                    minutes * 60.0, frames, wall, wall / static_cast<double>(frames) * 1e6);
        std::printf("customers: %ld came, %ld left by the exit, %ld inside at the end\n",
                    watch.customersSpawned(), watch.customersLeft(), watch.customersInside());
        std::printf("wallet: %+.2f (credits %.2f, debits %.2f)\n", watch.walletChange(), watch.credited(),
                    watch.debited());
        if (player) {
            const ScriptedPlayer::Tally& t = player->tally();
            std::printf(
                "player: piles %d, attended %d, delivered %d, cleaned %d, binned %d, refilled %d, "
                "thieves %d, offers %d, adverts %d, spins %d, upgrades %d, zones %d, pads %d, clicks %d, "
                "gave up %d, "
                "covered %d frames; wallet at least %.2f\n",
                t.piles, t.attended, t.delivered, t.cleaned, t.binned, t.refilled, t.thieves, t.offers,
                t.adverts, t.spins, t.upgrades, t.zones, t.pads, t.clicks, t.gaveUp, t.covered, t.lowestCoin);
        }
        std::printf("objects: at most %zu; per minute:", watch.maxObjects());
        for (size_t n : watch.objectsPerMinute())
            std::printf(" %zu", n);
        std::printf("\nfaults: %zu\n", watch.faultCount());
        for (const std::string& fault : watch.faults())
            std::printf("  %s\n", fault.c_str());
        status = watch.faultCount() == 0 ? 0 : 1;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}
