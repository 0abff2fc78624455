// Leak checkers report the GL driver's allocations as leaks once SDL and Mesa unload the driver
// at video shutdown, because nothing points at them any more. Opening a GL window once before
// the tests and pinning every library then loaded keeps the driver mapped for the whole run.
#include "platform/desktop/Window.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

namespace engine {
namespace {

class LoadedLibraryPin : public testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Window window;
        WindowConfig config;
        config.width = 16;
        config.height = 16;
        if (!window.open(config)) return; // the tests that need GL report why
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void*) {
                if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
    }
};

[[maybe_unused]] testing::Environment* const pin = testing::AddGlobalTestEnvironment(new LoadedLibraryPin);

} // namespace
} // namespace engine
