// The game. Opens its window by default, on the start-up scene; --headless runs the game scene
// without one. Headless and picture runs skip the start-up scene (and so the cloud) unless --startup.
#include "SaveFolder.h"

#include "core/SaveGame.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "scenes/SceneList.h"

#ifdef CAFE_WITH_DESKTOP
#include "platform/Desktop.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    bool headless = false;
    float seconds = 5.0f;
    unsigned long seed = 1;
    bool offscreen = false;
    std::string screenshot;
    long frames = -1; // until the window closes
    std::string saveDir;
    bool startup = false;
};

constexpr const char* kUsage = "usage: cafe [--headless [--seconds N]] [--seed N] [--offscreen] "
                               "[--screenshot FILE.png] [--frames N] [--save-dir DIR] [--startup]\n";

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds" && i + 1 < argc) {
            o.seconds = std::strtof(argv[++i], nullptr);
        } else if (a == "--seed" && i + 1 < argc) {
            o.seed = std::strtoul(argv[++i], nullptr, 10);
        } else if (a == "--startup") {
            o.startup = true;
        } else if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (a == "--frames" && i + 1 < argc) {
            o.frames = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--save-dir" && i + 1 < argc && argv[i + 1][0] != '\0') {
            o.saveDir = argv[++i];
        } else {
            std::fprintf(stderr, "%s", kUsage);
            return false;
        }
    }
    if (!o.screenshot.empty() && o.frames < 1) o.frames = 60;
    return true;
}

int runHeadless(const Options& o, const SaveFolder& folder) {
    engine::HeadlessRunner runner(o.seed);
    runner.world().Service<engine::SaveLibrary>().setFolder(folder.path());
    runner.log().echo = true;
    scenes::AddScenesToBuild(runner.world().scenes());
    runner.Load(o.startup ? scenes::kStartUpScene : scenes::kGameScene);
    std::printf("running the %s scene headless for %.1f s of game time\n", o.startup ? "start-up" : "game",
                static_cast<double>(o.seconds));
    runner.Run(o.seconds);
    std::printf("ran %llu frames, %zu objects in the scene\n",
                static_cast<unsigned long long>(engine::Time::frameCount()), runner.scene().objects().size());
    SaveGame::SaveOnQuit();
    return 0;
}

#ifdef CAFE_WITH_DESKTOP
int runDesktop(const Options& o, const SaveFolder& folder) {
    engine::DesktopRunner runner(o.seed);
    runner.world().Service<engine::SaveLibrary>().setFolder(folder.path());
    engine::WindowConfig config;
    if (o.offscreen) config.videoDriver = "offscreen";
    // A screenshot run renders its frames back to back, each one step of a 60 Hz frame, so the
    // picture doesn't depend on how fast the machine draws.
    const bool timed = o.screenshot.empty();
    if (!timed) config.targetFrameRate = 0;
    if (!runner.open(config)) {
        std::fprintf(stderr,
                     "cafe: %s; --headless runs without a window, --offscreen draws without a display\n",
                     runner.error().c_str());
        return 1;
    }
    runner.world().log().echo = true;
    if (timed) engine::Device::current().setLaunchesUrls(true);
    scenes::AddScenesToBuild(runner.world().scenes());
    // The player's game opens through the start-up scene, which settles the cloud save first.
    runner.Load(timed || o.startup ? scenes::kStartUpScene : scenes::kGameScene);

    int status = 0;
    if (o.screenshot.empty()) {
        runner.Run(o.frames);
    } else {
        for (long frame = 1; frame <= o.frames && !runner.quitRequested(); ++frame) {
            runner.Step(1.0f / 60.0f);
            if (frame == o.frames) {
                if (runner.Capture(o.screenshot)) {
                    std::printf("wrote %s (%d x %d) after %ld frames\n", o.screenshot.c_str(),
                                runner.viewport().x, runner.viewport().y, frame);
                } else {
                    std::fprintf(stderr, "cafe: cannot write %s\n", o.screenshot.c_str());
                    status = 1;
                }
            }
            runner.Present();
        }
    }
    SaveGame::SaveOnQuit();
    return status;
}
#endif

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
#ifdef CAFE_WITH_DESKTOP
    const bool window = !o.headless;
#else
    const bool window = false;
#endif
    // Only the window's play is the player's game; a headless run or a picture must leave the
    // player's progress as it was.
    const SaveFolder folder(o.saveDir, window && !o.offscreen && o.screenshot.empty());
    if (!folder.ok()) {
        std::fprintf(stderr, "cafe: %s\n", folder.error().c_str());
        return 1;
    }
    std::printf("%s\n", folder.Describe().c_str());
    std::fflush(stdout);
#ifdef CAFE_WITH_DESKTOP
    if (window) return runDesktop(o, folder);
#else
    if (!o.headless) std::printf("this build has no window; running headless\n");
#endif
    return runHeadless(o, folder);
}
