/*
 * Drives the cloud save component through a headless scene against the local endpoint: manual and
 * automatic uploads, deletes, time-outs and the identity they need. Start builds the scene anew,
 * and a test then presses a method on the component and runs game time past its 1 s wait. Game
 * time and network time are separate: Run moves the component's timers, while awaitNetwork steps
 * frames of almost no length until the real reply has been handled. The runner, the save library
 * and the endpoint live for the whole test, so a loop that calls Start again still sees earlier
 * requests and saved keys.
 */
#include "services/CloudFixture.h"

#include "services/CloudClient.h"
#include "services/CloudGameplay.h"

#include "platform/Device.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Something for the local save to write.
class Wallet : public Component, public Saveable {
public:
    float coin = 12.5f;
    std::string_view saveName() const override { return "Wallet"; }
    void describeSave(SaveFields& save) override { save.field("coin", coin); }
};

class CloudGameplayTest : public CloudFixture {
protected:
    // Can be called repeatedly in one test; each call points cloud at the component of the newly
    // loaded scene. Whatever identity a test wants must be in the save library before the call,
    // because id and username are already filled when it returns.
    void Start(PlatformKind kind = PlatformKind::Desktop) {
        Device::current().setPlatform(kind);
        runner->Load([this](Scene& s) {
            s.CreateObject("Wallet").AddComponent<Wallet>();
            // Panels begin inactive, so a later shown() that is true proves the component opened
            // them.
            auto panel = [&s](const char* name) {
                GameObject& o = s.CreateObject(name);
                o.SetActive(false);
                return &o;
            };
            GameObject& cloudObject = s.CreateObject("CloudGameplay");
            cloud = cloudObject.AddComponent<CloudGameplay>();
            cloud->panelSuksesHapus = panel("PanelSuksesHapus");
            cloud->panelPleaseWait = panel("PanelPleaseWait");
            cloud->panelCloudError = panel("PanelCloudError");
            cloud->textCloudError = s.CreateObject("TextCloudError").AddComponent<Text>();
            GameObject& button = s.CreateObject("ButtonSaveToCloud");
            cloud->buttonSaveToCloud = button.AddComponent<Button>();
            cloud->textButtonCloud = s.CreateObject("Caption").AddComponent<Text>();
            cloud->textButtonCloud->text = "Save to cloud";
            GameObject& field = s.CreateObject("InputFieldDelete");
            cloud->inputFieldDelete = field.AddComponent<InputField>();
            // The delete field is in this list beside the button, so the phone test covers both
            // when it checks what is hidden.
            cloud->buttons = {&button, &field};
        });
        // One frame lets the new scene start, which the checks made right after Start rely on.
        runner->Step();
    }
    bool shown(const Ref<GameObject>& panel) { return panel->activeSelf(); }
    std::string errorText() { return cloud->textCloudError->text; }
    // The key for the desktop identity. Phone tests build theirs from the stored id and name
    // instead.
    std::string user() {
        return CloudClient::UserText(Device::current().uniqueId(), Device::current().name());
    }
    // Runs a routine past its 1 s wait and then until its request is answered and judged.
    void finishRequest(size_t requestsBefore = 0) {
        runner->Run(1.05f);
        // The request count rises when the endpoint receives the request, which is before the
        // client has judged the reply. The second wait, for the please-wait panel to close, covers
        // that gap. The count needs a baseline because requests from earlier passes of a loop
        // remain in the list.
        ASSERT_TRUE(awaitNetwork([&] { return endpoint.requests().size() > requestsBefore; }));
        ASSERT_TRUE(awaitNetwork([&] { return !shown(cloud->panelPleaseWait); }));
    }

    CloudGameplay* cloud = nullptr;
};

} // namespace

// The identity comes straight from the device and is not written to the save library as a side
// effect.
TEST_F(CloudGameplayTest, TheDesktopTakesTheDevicesIdentity) {
    Start();
    EXPECT_EQ(cloud->id, Device::current().uniqueId());
    EXPECT_EQ(cloud->username, Device::current().name());
    EXPECT_FALSE(library().KeyExists("id"));
}

// The cooldown counts whole seconds from 60 and starts only once the upload has succeeded. The
// first tick shows 59s, the 60th shows 0s with the button still locked, and the 61st restores the
// caption and the button, so the lock lasts 61 s in total.
TEST_F(CloudGameplayTest, AManualSaveUploadsThenCoolsTheButtonDown) {
    Start();
    cloud->SaveToCloud();
    EXPECT_TRUE(library().FileExists("AutoSave.es3")) << "the local save comes first";
    runner->Run(1.05f);
    EXPECT_FALSE(cloud->buttonSaveToCloud->interactable);
    EXPECT_TRUE(shown(cloud->panelPleaseWait));
    // These steps add almost no game time, so the cooldown still stands at 60 with its old caption
    // when the next checks run.
    ASSERT_TRUE(awaitNetwork([&] { return !shown(cloud->panelPleaseWait); }));
    EXPECT_FALSE(shown(cloud->panelCloudError));
    EXPECT_EQ(endpoint.stored(user()), local());
    EXPECT_EQ(cloud->currentTime, 60);
    EXPECT_EQ(cloud->textButtonCloud->text, "Save to cloud") << "unchanged in the first second";
    runner->Run(1.0f);
    EXPECT_EQ(cloud->textButtonCloud->text, "59s");
    runner->Run(59.0f);
    EXPECT_EQ(cloud->textButtonCloud->text, "0s");
    EXPECT_FALSE(cloud->buttonSaveToCloud->interactable);
    runner->Run(1.0f);
    EXPECT_EQ(cloud->textButtonCloud->text, "Save to cloud");
    EXPECT_TRUE(cloud->buttonSaveToCloud->interactable);
    // The repeating tick must have cancelled itself, or it would go on counting below zero.
    EXPECT_FALSE(cloud->IsInvoking("CooldownButton"));
}

// Four different faults lead to one text. UploadOk belongs among them because a 200 with a body is
// not the answer that counts as a completed upload. No cooldown follows a failure, so the player
// can press again at once.
TEST_F(CloudGameplayTest, AFailedManualSaveShowsTheSaveTextAndFreesTheButton) {
    using Mode = CloudEndpoint::Mode;
    for (const Mode mode : {Mode::Status403, Mode::Status500, Mode::UploadOk, Mode::Drop}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Start();
        endpoint.setMode(mode);
        // Taken on each pass, since the endpoint still lists the requests of the modes tried
        // before.
        const size_t before = endpoint.requests().size();
        cloud->SaveToCloud();
        finishRequest(before);
        EXPECT_TRUE(shown(cloud->panelCloudError));
        EXPECT_EQ(errorText(), CloudGameplay::kSaveFailed);
        EXPECT_TRUE(cloud->buttonSaveToCloud->interactable);
        EXPECT_EQ(cloud->currentTime, 0);
    }
}

// The 20 s limit runs from the press and includes the 1 s wait before the request. At 19.9 s
// nothing has failed yet; at 20.1 s the error is up and the button is free again.
TEST_F(CloudGameplayTest, AManualSaveTimesOutTwentySecondsAfterThePress) {
    Start();
    endpoint.setMode(CloudEndpoint::Mode::Hang);
    cloud->SaveToCloud();
    runner->Run(19.9f);
    EXPECT_TRUE(shown(cloud->panelPleaseWait));
    EXPECT_FALSE(shown(cloud->panelCloudError));
    runner->Run(0.2f);
    EXPECT_TRUE(shown(cloud->panelCloudError));
    EXPECT_EQ(errorText(), CloudGameplay::kTimedOut);
    EXPECT_FALSE(shown(cloud->panelPleaseWait));
    EXPECT_TRUE(cloud->buttonSaveToCloud->interactable);
}

// Covers a resetting host, a hanging host and a working one in turn; the player sees no panel and
// keeps the button in each state.
TEST_F(CloudGameplayTest, TheAutomaticUploadShowsNothing) {
    Start();
    // Offline: abandoned after 20 s, the local save written all the same.
    useHost(endpoint.resetHost());
    cloud->AutomaticSaveToCloud();
    EXPECT_TRUE(library().FileExists("AutoSave.es3"));
    // 21 s is past the 20 s limit, so the first upload has been given up before the second one
    // begins.
    runner->Run(21.0f);
    endpoint.setMode(CloudEndpoint::Mode::Hang);
    useHost(endpoint.host());
    cloud->AutomaticSaveToCloud();
    runner->Run(21.0f);
    EXPECT_FALSE(shown(cloud->panelPleaseWait));
    EXPECT_FALSE(shown(cloud->panelCloudError));
    EXPECT_TRUE(cloud->buttonSaveToCloud->interactable);

    endpoint.setMode(CloudEndpoint::Mode::Normal);
    const size_t before = endpoint.requests().size();
    cloud->AutomaticSaveToCloud();
    runner->Run(1.05f);
    // There is no panel to wait for here, so the wait watches the stored bytes until they match
    // the local save.
    ASSERT_TRUE(awaitNetwork([&] { return endpoint.stored(user()) == local(); }));
    EXPECT_GT(endpoint.requests().size(), before);
    EXPECT_FALSE(shown(cloud->panelPleaseWait));
}

// An upload needs both an id and a name. Lacking either, the press still writes the local save,
// but it sends nothing and reports no error.
TEST_F(CloudGameplayTest, WithoutAFullIdentityOnlyTheLocalSaveHappens) {
    struct Case {
        const char* what;
        PlatformKind kind;
        bool storeId, storeName;
    };
    for (const Case& c : {Case{"another platform", PlatformKind::Other, false, false},
                          Case{"a phone with an id but no name", PlatformKind::Mobile, true, false}}) {
        SCOPED_TRACE(c.what);
        // Stored before Start, which is when the phone identity is read.
        if (c.storeId) library().Save<std::string>("id", "player-1");
        if (c.storeName) library().Save<std::string>("username", "Ana");
        Start(c.kind);
        cloud->SaveToCloud();
        runner->Run(2.0f);
        EXPECT_TRUE(library().FileExists("AutoSave.es3"));
        EXPECT_FALSE(shown(cloud->panelPleaseWait));
        EXPECT_FALSE(shown(cloud->panelCloudError));
        EXPECT_TRUE(cloud->buttonSaveToCloud->interactable);
        EXPECT_TRUE(endpoint.requests().empty());
        // The library outlives the pass, so the key is removed to keep it from reaching another
        // case.
        library().DeleteKey("id");
    }
}

// The first load has no stored id and hides the cloud controls. The second finds both keys, shows
// the controls and takes the identity from the library, not from the device.
TEST_F(CloudGameplayTest, APhoneWithoutAnIdHidesTheCloudButtons) {
    Start(PlatformKind::Mobile);
    for (const auto& b : cloud->buttons)
        EXPECT_FALSE(b->activeSelf());
    library().Save<std::string>("id", "player-1");
    library().Save<std::string>("username", "Ana");
    Start(PlatformKind::Mobile);
    for (const auto& b : cloud->buttons)
        EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(cloud->id, "player-1");
    EXPECT_EQ(cloud->username, "Ana");
}

// Letter case is ignored, but nothing else is: a trailing space or a non-ASCII character in place
// of the i is refused, as is an empty field.
TEST_F(CloudGameplayTest, OnlyTheConfirmationWordStartsTheDelete) {
    struct Case {
        const char* typed;
        bool deletes;
    };
    for (const Case& c : {Case{"continue", true}, Case{"CoNtInUe", true}, Case{"CONTINUE ", false},
                          Case{"cont\xC4\xB1nue", false}, Case{"", false}}) {
        SCOPED_TRACE(c.typed);
        Start();
        const size_t before = endpoint.requests().size();
        cloud->inputFieldDelete->setText(c.typed);
        cloud->DeleteFromCloud();
        runner->Run(1.05f);
        if (c.deletes) {
            ASSERT_TRUE(awaitNetwork([&] { return endpoint.requests().size() > before; }));
        } else {
            // A refused word is wiped from the field, and after the 1 s wait there is still no
            // request and no panel.
            EXPECT_EQ(cloud->inputFieldDelete->text(), "");
            EXPECT_EQ(endpoint.requests().size(), before);
            EXPECT_FALSE(shown(cloud->panelPleaseWait));
        }
    }
}

// The local file and the identity keys go only after the endpoint has confirmed the delete. The
// component's own id stays filled until the next load.
TEST_F(CloudGameplayTest, ASuccessfulDeleteRemovesTheLocalSaveAndTheIdentityKeys) {
    library().Save<std::string>("id", "player-1");
    library().Save<std::string>("username", "Ana");
    Start(PlatformKind::Mobile);
    writeLocal(kSave);
    // Stored under the phone's identity; user() would give the device's key, and the delete would
    // not touch this copy.
    endpoint.store(CloudClient::UserText("player-1", "Ana"), kSave);
    cloud->inputFieldDelete->setText("CONTINUE");
    cloud->DeleteFromCloud();
    finishRequest();
    EXPECT_FALSE(endpoint.holds(CloudClient::UserText("player-1", "Ana")));
    EXPECT_TRUE(shown(cloud->panelSuksesHapus));
    EXPECT_FALSE(shown(cloud->panelCloudError));
    EXPECT_FALSE(library().FileExists("AutoSave.es3"));
    EXPECT_FALSE(library().KeyExists("id"));
    EXPECT_FALSE(library().KeyExists("username"));
    EXPECT_EQ(cloud->id, "player-1") << "held until the scene is loaded again";
}

// Runs two failures in one scene, a refusal and then a time-out, and the local bytes must survive
// both.
TEST_F(CloudGameplayTest, AFailedDeleteKeepsEverythingLocal) {
    Start();
    writeLocal(kSave);
    endpoint.setMode(CloudEndpoint::Mode::Status403);
    cloud->inputFieldDelete->setText("continue");
    cloud->DeleteFromCloud();
    finishRequest();
    EXPECT_TRUE(shown(cloud->panelCloudError));
    EXPECT_EQ(errorText(), CloudGameplay::kDeleteFailed);
    EXPECT_FALSE(shown(cloud->panelSuksesHapus));
    EXPECT_EQ(local(), kSave);

    endpoint.setMode(CloudEndpoint::Mode::Hang);
    // Closes the panel left by the first failure; otherwise the check at 19.9 s would see the old
    // error.
    cloud->panelCloudError->SetActive(false);
    cloud->DeleteFromCloud(); // the field still holds the word
    runner->Run(19.9f);
    EXPECT_FALSE(shown(cloud->panelCloudError));
    runner->Run(0.2f);
    EXPECT_EQ(errorText(), CloudGameplay::kTimedOut);
    EXPECT_FALSE(shown(cloud->panelPleaseWait));
    EXPECT_EQ(local(), kSave);
}

// Unlike a save without an identity, which stays silent, a delete sets the error text, though no
// request is sent.
TEST_F(CloudGameplayTest, TheDeleteIsRefusedWithoutAnIdentity) {
    Start(PlatformKind::Other);
    cloud->inputFieldDelete->setText("CONTINUE");
    cloud->DeleteFromCloud();
    runner->Run(2.0f);
    EXPECT_TRUE(endpoint.requests().empty());
    EXPECT_EQ(errorText(), CloudGameplay::kDeleteFailed);
}

// The failure needs no network reply, so running past the 1 s wait and one more frame is enough.
// The log carries the reason, and the local save is written regardless.
TEST_F(CloudGameplayTest, WithoutAHostTheCloudFailsAtOnceAndSaysWhy) {
    useHost("");
    Start();
    cloud->SaveToCloud();
    runner->Run(1.05f);
    runner->Step();
    EXPECT_TRUE(shown(cloud->panelCloudError));
    EXPECT_TRUE(runner->log().Contains("no cloud host", LogLevel::Warning));
    EXPECT_TRUE(library().FileExists("AutoSave.es3"));
}

// The first component keeps the Instance slot when a second one arrives; the extra frame gives the
// newcomer time to remove itself.
TEST_F(CloudGameplayTest, ALaterDuplicateDestroysItself) {
    Start();
    Ref<CloudGameplay> first(cloud);
    GameObject& second = runner->scene().CreateObject("Second");
    second.AddComponent<CloudGameplay>();
    runner->Step();
    EXPECT_EQ(CloudGameplay::Instance.get(), first.get());
}
