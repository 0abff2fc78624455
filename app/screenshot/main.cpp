// The README's picture: the game scene from a save, drawn offscreen by the game's own renderer at
// fixed 60 Hz steps, so one save and seed always give the same picture. The notice panel that opens
// at every start is closed by its X, and the player may walk to a spot first, both as a player would.
#include "core/ObjektifMisi.h"
#include "platform/Desktop.h"
#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/UI.h"
#include "scenes/SceneList.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: screenshot --save-dir DIR --frames N --out FILE.png [--seed N] [--stand-at X Z]\n";

struct Options {
    std::string saveDir;
    std::string out;
    long frames = 0;
    unsigned long seed = 1;
    bool walk = false;
    engine::Vector2 spot{0, 0};
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const bool value = i + 1 < argc;
        if (std::strcmp(argv[i], "--save-dir") == 0 && value) {
            o.saveDir = argv[++i];
        } else if (std::strcmp(argv[i], "--out") == 0 && value) {
            o.out = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && value) {
            o.frames = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0 && value) {
            o.seed = std::strtoul(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--stand-at") == 0 && i + 2 < argc) {
            o.spot = engine::Vector2(std::strtof(argv[i + 1], nullptr), std::strtof(argv[i + 2], nullptr));
            o.walk = true;
            i += 2;
        } else {
            return false;
        }
    }
    return !o.saveDir.empty() && !o.out.empty() && o.frames > 0;
}

// Presses the notice panel's X once the panel shows; true when it has.
bool CloseNotice(engine::Scene& scene) {
    ObjektifMisi* misi = scene.FindObjectOfType<ObjektifMisi>(true);
    if (!misi || !misi->panelPeringatan || !misi->panelPeringatan->activeInHierarchy()) return false;
    engine::Transform* close = misi->panelPeringatan->transform().Find("ButtonClose");
    engine::Button* button = close ? close->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!button) return false;
    button->onClick.Invoke();
    return true;
}

// Holds the arrow keys toward a spot of the floor until the player stands on it.
void WalkTo(engine::DesktopRunner& runner, engine::Vector2 spot) {
    using engine::KeyCode;
    engine::GameObject* player = runner.scene() ? runner.scene()->FindWithTag("Player") : nullptr;
    engine::Vector2 d(0, 0);
    if (player) {
        const engine::Vector3 at = player->transform().position();
        d = spot - engine::Vector2(at.x, at.z);
    }
    constexpr float kNear = 0.3f;
    runner.input().SetKey(KeyCode::RightArrow, d.x > kNear);
    runner.input().SetKey(KeyCode::LeftArrow, d.x < -kNear);
    runner.input().SetKey(KeyCode::UpArrow, d.y > kNear);
    runner.input().SetKey(KeyCode::DownArrow, d.y < -kNear);
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    engine::DesktopRunner runner(o.seed);
    runner.world().Service<engine::SaveLibrary>().setFolder(o.saveDir);
    engine::WindowConfig config;
    config.videoDriver = "offscreen";
    config.targetFrameRate = 0;
    if (!runner.open(config)) {
        std::fprintf(stderr, "screenshot: %s\n", runner.error().c_str());
        return 1;
    }
    scenes::AddScenesToBuild(runner.world().scenes());
    runner.Load(scenes::kGameScene);
    bool closed = false;
    for (long frame = 1; frame < o.frames; ++frame) {
        runner.Step(1.0f / 60.0f);
        if (!closed && runner.scene()) closed = CloseNotice(*runner.scene());
        if (o.walk && closed) WalkTo(runner, o.spot);
        runner.Present();
    }
    // The last frame is read back before it is presented, as the game's own screenshot is.
    runner.Step(1.0f / 60.0f);
    if (!runner.Capture(o.out)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", o.out.c_str());
        return 1;
    }
    std::printf("wrote %s (%d x %d) after %ld frames\n", o.out.c_str(), runner.viewport().x,
                runner.viewport().y, o.frames);
    return 0;
}
