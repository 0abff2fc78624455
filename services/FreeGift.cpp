/*
 * Runs the gift zone from the player's standing in it to the paid reward. The trigger callbacks
 * fill two timers in turn and open the card panel; a card's button goes through Press into the
 * OpenUrl routine, which marks the card as ready and raises the reward panel. ClaimReward then
 * pays the ready cards, sets their saved flags and calls CekGift, which also runs on enabling and
 * hides whatever is no longer offered.
 */
#include "services/FreeGift.h"

#include "core/AudioManager.h"
#include "core/GameVariable.h"

#include "platform/Settings.h"
#include "platform/Tween.h"

#include <string>

using namespace engine;

namespace {

// Each card's page under its key in the settings file's links.
constexpr std::array<std::string_view, 3> kLinks{"youtube", "tiktok", "instagram"};

void show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

} // namespace

void FreeGift::Awake() {
    for (std::string_view key : kLinks)
        if (!Settings::HasLink(key))
            Debug::LogWarning("Free gift: the settings file sets no \"links.{}\"; its card is not offered",
                              key);
}

void FreeGift::Start() {
    if (logoHadiah) {
        Transform& logo = logoHadiah->transform();
        Tween::MoveY(logo, logo.position().y + kLogoRise, kLogoSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
    const Ref<FreeGift> self(this);
    auto bind = [&self](const Ref<Button>& button, void (FreeGift::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(buttonSubscribe, &FreeGift::Subscribe);
    bind(buttonFollowTiktok, &FreeGift::FollowTiktok);
    bind(buttonFollowIg, &FreeGift::FollowIg);
    bind(buttonClaimReward, &FreeGift::ClaimReward);
}

void FreeGift::OnEnable() {
    CekGift();
}

// The zone's own object follows the cards: with none offered it is switched off along with the
// open panel. A card whose link is absent from the settings counts as not offered, so it cannot
// keep the zone alive.
void FreeGift::CekGift() {
    const bool any = offered(Youtube) || offered(Tiktok) || offered(Ig);
    if (!any) {
        gameObject().SetActive(false);
        show(panelGift, false);
    } else {
        gameObject().SetActive(true);
    }
    show(panelGiftYoutube, offered(Youtube));
    show(panelGiftTiktok, offered(Tiktok));
    show(panelGiftIg, offered(Ig));
}

// The two timers run one after the other. With limits of 1 and 2 seconds the bar stays still for
// the first second, fills over the next two, and a later call opens the panel. A second limit of 0
// skips its branch, so the division never meets a zero. Once bukaUi is set nothing more happens
// until the player leaves.
void FreeGift::OnTriggerStay(Collider& other) {
    if (bukaUi || !other.gameObject().CompareTag("Player")) return;
    if (currentWaktuTriggerPlayer < waktuTriggerPlayer) {
        currentWaktuTriggerPlayer += Time::deltaTime();
    } else if (currentWaktuTriggerMulaiIklan < waktuTriggerMulaiIklan) {
        currentWaktuTriggerMulaiIklan += Time::deltaTime();
        if (imageFillProgress)
            imageFillProgress->setFillAmount(currentWaktuTriggerMulaiIklan / waktuTriggerMulaiIklan);
    } else {
        bukaUi = true;
        show(panelGift, true);
    }
}

// Leaving clears both timers, so a return starts the full wait again.
void FreeGift::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    bukaUi = false;
    if (imageFillProgress) imageFillProgress->setFillAmount(0);
    currentWaktuTriggerPlayer = 0;
    currentWaktuTriggerMulaiIklan = 0;
}

void FreeGift::Subscribe() {
    Press(Youtube, "subscribe");
}

void FreeGift::FollowTiktok() {
    Press(Tiktok, "follow tiktok");
}

void FreeGift::FollowIg() {
    Press(Ig, "follow ig");
}

void FreeGift::Press(Kartu kartu, std::string_view action) {
    aksi = action;
    // The enum value indexes kLinks, so both must keep the same order. The view refers to a string
    // literal and stays valid through the routine's wait.
    StartCoroutine(OpenUrl(kLinks[kartu], kartu));
}

Routine FreeGift::OpenUrl(std::string_view link, Kartu kartu) {
    const bool linked = Settings::HasLink(link);
    // Says which key lacks its value when there is none.
    Settings::OpenLink(link);
    if (!linked) co_return;
    co_await WaitForSeconds(kRewardDelay);
    // Claimed meanwhile, from the reward panel of an earlier press.
    if (claimed(kartu)) co_return;
    readyToClaim_[kartu] = true;
    // The sum covers each ready card, not just this one: two ready cards show "+200".
    int ready = 0;
    for (bool r : readyToClaim_)
        ready += r ? 1 : 0;
    if (textReward) textReward->text = "+" + std::to_string(static_cast<int>(kReward) * ready);
    show(panelReward, true);
    if (audioManager) audioManager->PlayFx("build jadi");
}

void FreeGift::ClaimReward() {
    for (Kartu kartu : {Youtube, Tiktok, Ig}) {
        if (!readyToClaim_[kartu]) continue;
        readyToClaim_[kartu] = false;
        if (claimed(kartu)) continue;
        if (gameVariable) gameVariable->IncreaseCoinFlat(kReward);
        claimed(kartu) = true;
    }
    show(panelReward, false);
    CekGift();
}

// Returns a reference so that ClaimReward can write the saved flag through it.
bool& FreeGift::claimed(Kartu kartu) {
    switch (kartu) {
    case Youtube:
        return subscribeYoutube;
    case Tiktok:
        return followTiktok;
    case Ig:
        break;
    }
    return followIg;
}

bool FreeGift::offered(Kartu kartu) {
    return !claimed(kartu) && Settings::HasLink(kLinks[kartu]);
}

void FreeGift::describeSave(SaveFields& save) {
    save.field("subscribeYoutube", subscribeYoutube);
    save.field("followTiktok", followTiktok);
    save.field("followIg", followIg);
}
