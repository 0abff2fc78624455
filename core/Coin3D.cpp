/*
 * Handles a money pile from placement to pickup. A Setup method stores the amount and, for slot
 * piles, the source that counts them. The player's touch lowers that count at once and sends the
 * pile flying; the amount is passed to CoinSpawner only on landing. firstEnter marks a pile as
 * taken, and AktifasiKasir reads it too.
 */
#include "core/Coin3D.h"

#include "core/AudioManager.h"
#include "core/CoinSpawner.h"
#include "core/ICoinSource.h"
#include "core/PlayerPickup.h"

#include "platform/Tween.h"

using namespace engine;

namespace {

ICoinSource* SourceOf(const Ref<Component>& field) {
    // ICoinSource is reached by a cast across from Component, so an empty field or a component of
    // another kind gives null and LowerCount skips it.
    return field ? dynamic_cast<ICoinSource*>(field.get()) : nullptr;
}

void LowerCount(const Ref<Component>& field) {
    if (ICoinSource* source = SourceOf(field)) source->LowerJumlahSpawn();
}

} // namespace

void Coin3D::Start() {
    FindServices();
}

void Coin3D::FindServices() {
    if (!player) player = FindObjectOfType<PlayerPickup>();
    if (!audioManager) audioManager = AudioManager::Instance;
}

void Coin3D::OnDestroy() {
    // A pile destroyed mid-flight must not land and credit.
    Tween::Kill(transform());
}

void Coin3D::OnTriggerEnter(Collider& other) {
    if (firstEnter || !other.gameObject().CompareTag("Player")) return;
    TakenByPlayer();
}

void Coin3D::Setup(int amount, const Vector3& position) {
    ammount = amount;
    transform().setPosition(position);
}

void Coin3D::SetupDikasir(int amount, const Transform& slot, ICoinSource& source) {
    SetupAtSlot(amount, slot, source, triggerNpcKasir);
}

void Coin3D::SetupDiToilet(int amount, const Transform& slot, ICoinSource& source) {
    SetupAtSlot(amount, slot, source, toiletManager);
}

void Coin3D::SetupDiKasur(int amount, const Transform& slot, ICoinSource& source) {
    SetupAtSlot(amount, slot, source, restRoomManager);
}

void Coin3D::SetupDiMesinCapit(int amount, const Transform& slot, ICoinSource& source) {
    SetupAtSlot(amount, slot, source, mesinCapitManager);
}

void Coin3D::SetupAtSlot(int amount, const Transform& slot, ICoinSource& source, Ref<Component>& field) {
    // Read before zeroing, as it is the size the pop-in grows back to.
    const Vector3 scale = transform().localScale();
    transform().setLocalScale(Vector3(0.0f));
    field = dynamic_cast<Component*>(&source);
    ammount = amount;
    transform().setPosition(slot.position());
    transform().setRotation(slot.rotation());
    Tween::Scale(transform(), scale, 1.0f).SetEase(Ease::OutBounce);
}

void Coin3D::TakenByPlayer() {
    // Repeated here so a pile taken before its Start still finds the player and the sound.
    FindServices();
    if (audioManager) audioManager->PlayFx("uang");
    firstEnter = true;
    // The pile may still be popping in; that tween is stopped before the flight starts on the same
    // transform.
    Tween::Kill(transform());
    // Each slot setup fills one of these four fields, and the empty ones are skipped.
    LowerCount(triggerNpcKasir);
    LowerCount(toiletManager);
    LowerCount(restRoomManager);
    LowerCount(mesinCapitManager);
    // The chest as it is now: the pile does not chase a player who walks on.
    const Vector3 chest = (player && player->posisiDadaPlayer)
                              ? player->posisiDadaPlayer->transform().position()
                              : transform().position();
    Tween::Move(transform(), chest, 0.25f).OnComplete([this] { FlightLanded(); });
}

void Coin3D::FlightLanded() {
    if (CoinSpawner* spawner = CoinSpawner::Instance.get())
        spawner->SpawnAnimasiCoin(static_cast<float>(ammount), transform());
    Destroy(&gameObject());
}

// Removes the pile without a flight, so FlightLanded never runs and its amount is not passed on.
void Coin3D::DiambilMaling() {
    firstEnter = true;
    Tween::Kill(transform());
    LowerCount(triggerNpcKasir);
    Destroy(&gameObject());
}

void Coin3D::describeSave(SaveFields& save) {
    save.field("ammount", ammount);
}
