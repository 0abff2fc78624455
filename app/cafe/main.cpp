// The game. Runs headless (no window) with --headless.
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "scenes/SceneList.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    bool headless = false;
    float seconds = 5.0f;
    unsigned long seed = 1;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds" && i + 1 < argc) {
            o.seconds = std::strtof(argv[++i], nullptr);
        } else if (a == "--seed" && i + 1 < argc) {
            o.seed = std::strtoul(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: cafe [--headless] [--seconds N] [--seed N]\n");
            return false;
        }
    }
    return true;
}

int runHeadless(const Options& o) {
    engine::HeadlessRunner runner(o.seed);
    runner.log().echo = true;
    scenes::AddScenesToBuild(runner.world().scenes());
    runner.Load(scenes::kGameScene);
    std::printf("running the game scene headless for %.1f s of game time\n", static_cast<double>(o.seconds));
    runner.Run(o.seconds);
    std::printf("ran %llu frames, %zu objects in the scene\n", static_cast<unsigned long long>(engine::Time::frameCount()),
                runner.scene().objects().size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
    // The windowed build comes with the desktop backend; until then every run is headless.
    return runHeadless(o);
}
