#pragma once
// A headless World beside a local cloud endpoint: the settings name the endpoint, the client trusts
// its certificate, the save library writes into a temp folder.
#include "services/CloudEndpoint.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Http.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class CloudFixture : public ::testing::Test {
protected:
    static constexpr const char* kApiKey = "0123456789ab";
    // A small save file: what the client accepts as one.
    static constexpr const char* kSave =
        R"({"objects":{"Services/GameVariable":{"GameVariable":{"coin":12.5}}}})";
    static constexpr const char* kOtherSave =
        R"({"objects":{"Services/GameVariable":{"GameVariable":{"coin":99}}}})";

    void SetUp() override {
        engine::Settings::setPath(folder / "settings.json");
        useHost(endpoint.host());
        engine::HttpRequest::TrustOnly(endpoint.certificate());
        runner = std::make_unique<engine::HeadlessRunner>();
        library().setFolder(folder / "save");
    }
    void TearDown() override {
        runner.reset();
        engine::HttpRequest::TrustOnly({});
        engine::Settings::setPath(engine::Settings::defaultPath());
    }

    void useHost(const std::string& host) {
        engine::Settings::current().cloudHost = host;
        engine::Settings::current().cloudApiKey = kApiKey;
    }
    engine::SaveLibrary& library() { return runner->world().Service<engine::SaveLibrary>(); }
    void writeLocal(const std::string& bytes) { ASSERT_TRUE(library().WriteBytes(bytes, "AutoSave.es3")); }
    std::string local() { return library().ReadBytes("AutoSave.es3").value_or(""); }

    // Steps frames of almost no game time while the real network answers; false after 10 s.
    bool awaitNetwork(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            runner->Step(1, 0.0001f);
        }
        return true;
    }

    TempFolder folder;
    CloudEndpoint endpoint{folder.path()};
    std::unique_ptr<engine::HeadlessRunner> runner;
};
