#pragma once
// What the toilet, the bed and the claw machine share: reservation by a facility manager, the use
// that starts when the reserved customer walks in, one item of stock per use, and the refill by the
// player (any name) or by the supply runner bearing the latest restock request's id.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Save.h"

#include <string>
#include <string_view>

class ChangeCamera;
class GameVariable;
class IdCreator;
class ManagerKaryawanTisu;
class NpcPelanggan;

class UnitFasilitas : public engine::Component, public engine::Saveable {
public:
    // A refill always brings the stock to this.
    static constexpr int kStokPenuh = 3;

    bool takken = false;
    engine::Ref<engine::GameObject> indikatorTriggerPlayer;
    // Only an employee of this name delivers; replaced by every restock request.
    std::string karyawanId;
    std::string idNpc;
    bool firstEnter = false;
    engine::Ref<ChangeCamera> changeCamera;
    engine::Ref<IdCreator> idCreator;
    engine::Ref<ManagerKaryawanTisu> managerKaryawanTisu;
    engine::Ref<GameVariable> gameVariable;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // Built (active), not reserved or in use, and stocked.
    bool IsAvaible() const;
    void Setup(const std::string& id);
    // Where the manager sends the reserved customer.
    virtual engine::GameObject* TempatPelanggan() const = 0;

protected:
    virtual int Stok() const = 0;
    virtual bool Habis() const = 0;
    virtual std::string_view TagIsi() const = 0;
    virtual void CekStok() = 0;
    virtual void DelayCekStok() = 0;
    virtual engine::Routine Gunakan(engine::Ref<NpcPelanggan> npc) = 0;
    // Stock set to full and the empty flag cleared; the stock check follows.
    virtual void Isi() = 0;

    // A new request id, handed with the unit to the supply runners' dispatcher.
    void MintaRestock();
    // The use is over: free for the next reservation, and the used route id serves nobody.
    void Selesai();
    static void Tampil(const engine::Ref<engine::GameObject>& obj, bool on);
    std::string_view Nama() const { return saveName(); }

private:
    void IsiUlang();
};
