#pragma once
// After a play: the customer goes home, or into the queue of a toilet, a bed or a claw machine.
#include "platform/Engine.h"

#include <vector>

class GameVariable;
class Mainan;
class MesinCapitManager;
class NpcPelanggan;
class RestRoomManager;
class ToiletManager;

class ManagerAksi : public engine::Component {
public:
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<ToiletManager> toiletManager;
    engine::Ref<RestRoomManager> restRoomManager;
    engine::Ref<MesinCapitManager> mesinCapitManager;
    // The very list of GameVariable::allMainan, not a copy.
    std::vector<engine::Ref<Mainan>>* listMainan = nullptr;

    void Start() override;
    void OnDestroy() override;

    void OnselesaiMain(NpcPelanggan* npc);

private:
    std::vector<engine::Ref<Mainan>> subscribed_;
};
