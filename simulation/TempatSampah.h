#pragma once
// A trash bin: the player or a cleaner stands in its volume, and after a short dwell the bin takes
// the carried items off the back one by one and flies them in. Each trash item the player throws in
// pays the bin reward through the credit path.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/UI.h"


class AudioManager;
class CoinSpawner;
class GameVariable;
class PlayerPickup;

class TempatSampah : public engine::Component {
public:
    float repeatTime = 0.1f;
    float repeatTimeFirstEnter = 1;
    engine::Ref<engine::GameObject> posisiSpawmCoin;
    engine::Ref<engine::GameObject> posisiTriggerSampah;
    engine::Ref<engine::Image> imageFillProgressSampah;
    engine::Queue<engine::Ref<engine::GameObject>> listAntrian;
    engine::Ref<PlayerPickup> playerPickup;
    float currentTime = 0;
    float currentTimeFirstEnter = 0;
    bool animasi = false;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<CoinSpawner> coinSpawner;
    engine::Ref<GameVariable> gameVariable;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void StayPlayer();
    void StayKaryawan(engine::GameObject& cleaner);
    void Kirim(bool player);
    void Sampai(engine::GameObject& item, bool player);
    void Isi(float amount);
};
