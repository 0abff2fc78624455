#pragma once
// The player's carried stack: items taken in are placed one per frame on the backpack, each 0.3
// above the last; items go out by tag, or the top one to a trash bin.
#include "platform/Animator.h"
#include "platform/Engine.h"

#include <string_view>
#include <vector>

class AudioManager;
class GameVariable;
class NotifikasiSistem;

class PlayerPickup : public engine::Component {
public:
    engine::Ref<engine::GameObject> posisiDadaPlayer;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<NotifikasiSistem> notifikasiSistem;
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<engine::GameObject> backpack;
    engine::Queue<engine::Ref<engine::GameObject>> listAntrian;
    std::vector<engine::Ref<engine::GameObject>> listItemPickup;
    float increaseY = 0.3f;
    float posisiY = 0;
    float defaultPosY = 0;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Update() override;

    void Pickup(engine::GameObject& item);
    bool CekFull();
    bool CekItem(std::string_view tag);
    void RemoveItem(engine::GameObject& item);
    // The top placed item, for the caller to move and destroy; null when nothing is placed.
    engine::GameObject* RemoveSampah();

private:
    std::vector<engine::Ref<engine::GameObject>> restack_;
};
