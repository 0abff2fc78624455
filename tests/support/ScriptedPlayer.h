#pragma once
// A player for tests: plays the running game scene through injected input alone, the on-screen
// joystick to walk and clicks on the HUD, choosing each chore from what the café shows, as a person
// would: close a panel that covers the café (an advert once it has paid, the lucky wheel once spun),
// catch a thief, wake a sleeper or stop a smoker, take the cashier's customer, bring what was
// ordered or refill an empty unit with what it carries, buy what is offered and affordable (the open
// objective's zone first, staff last), fetch what is wanted, clean a station, bin the trash, take an
// advert offer standing in the café, pick up the money lying about, and otherwise wait at the desk.
// Once every zone is bought it looks in on the upgrade tab every minute and buys what it can.
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/UI.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class AktifasiKasir;
class FreeGift;
class GameVariable;
class LevelSistem;
class Mainan;
class NpcPelanggan;
class ObjektifMisi;
class PlayerPickup;
class TriggerNpcKasir;
class TriggerUpgradeMainan;
class UnitFasilitas;

class ScriptedPlayer {
public:
    // What the player has done so far.
    struct Tally {
        int clicks = 0;
        int piles = 0;
        int zones = 0;
        int pads = 0;
        int attended = 0;
        int delivered = 0;
        int cleaned = 0;
        int binned = 0;
        int refilled = 0;
        int thieves = 0;
        int offers = 0;
        // Adverts watched until they paid, and lucky wheels spun.
        int adverts = 0;
        int spins = 0;
        // Upgrade levels bought on the upgrade tab.
        int upgrades = 0;
        int gaveUp = 0;
        // Frames on which something the player knows no way past covered the café.
        int covered = 0;
        // The lowest the wallet has read at any frame.
        float lowestCoin = 0;
    };

    // Takes the scene that the runner has loaded, after its first frame.
    explicit ScriptedPlayer(engine::HeadlessRunner& runner);

    // Plays one frame: chooses or carries on a chore, sets the input, steps the runner.
    void Step();
    // Plays until done() holds, at most `seconds` of game time; true when done() held.
    bool PlayUntil(const std::function<bool()>& done, float seconds);
    void Play(float seconds);

    const Tally& tally() const { return tally_; }
    // Game seconds played.
    float played() const { return played_; }
    // The chore at hand, for failure messages.
    std::string Doing() const;

    // Every objective done, every zone bought.
    bool EverythingBought() const;
    // The zones not bought yet, by name.
    std::vector<std::string> ZonesLeft() const;

private:
    enum class Kind {
        None,
        Panel,
        Thief,
        Attend,
        Desk,
        Deliver,
        Refill,
        Zone,
        Pad,
        Fetch,
        Clean,
        Bin,
        Offer,
        Pile,
        Wait
    };
    struct Chore {
        Kind kind = Kind::None;
        engine::Ref<engine::GameObject> target;
        std::string tag;
        engine::Vector3 spot{0.0f};
        float since = 0;
        float standing = 0;
    };

    void Choose();
    bool Done() const;
    engine::Vector3 Spot() const;
    void Walk(const engine::Vector3& to);
    void Stand();
    void Release();
    void Click(const engine::GameObject& control);
    bool PanelToClick();
    engine::GameObject* Shopping();

    bool Carries(std::string_view tag) const;
    bool CarriesTrash() const;
    int Carried() const;
    bool Full() const;
    bool Skipped(const engine::GameObject* o) const;
    bool Set(Kind kind, engine::GameObject* target, std::string tag = {});
    bool Reachable(const engine::Vector3& to);
    engine::GameObject* SupplyPoint(std::string_view tag) const;
    static std::string_view Need(const NpcPelanggan& c);
    static std::string_view Refill(const UnitFasilitas& u);
    engine::Vector3 At() const;

    engine::HeadlessRunner& r_;
    GameVariable* game_ = nullptr;
    LevelSistem* level_ = nullptr;
    ObjektifMisi* misi_ = nullptr;
    TriggerNpcKasir* kasir_ = nullptr;
    PlayerPickup* pickup_ = nullptr;
    engine::Ref<engine::GameObject> player_;
    engine::Joystick* joystick_ = nullptr;
    engine::Vector3 deskSpot_{0.0f};
    std::vector<engine::Ref<AktifasiKasir>> zones_;
    std::vector<engine::Ref<TriggerUpgradeMainan>> pads_;
    std::vector<engine::Ref<UnitFasilitas>> units_;
    std::vector<engine::Ref<Mainan>> stations_;
    engine::Ref<FreeGift> gift_;
    // The bottom bar's café and upgrade tabs, the upgrade tab's panel, its player and staff tabs,
    // and every upgrade button on it.
    engine::Ref<engine::GameObject> cafeTab_, upgradeTab_, upgradePanel_;
    std::array<engine::Ref<engine::GameObject>, 2> subTabs_;
    std::vector<engine::Ref<engine::Button>> upgradeButtons_;
    std::vector<engine::Ref<engine::GameObject>> supply_;
    std::vector<std::string> supplyTags_;

    Chore chore_;
    Tally tally_;
    float played_ = 0;
    int frame_ = 0;
    // Targets given up on, with the time until which they are passed over.
    std::vector<std::pair<engine::Ref<engine::GameObject>, float>> skipped_;

    // The way being walked, and whether the joystick is held.
    std::vector<engine::Vector3> path_;
    engine::Vector3 pathTo_{1e9f};
    float replanAt_ = 0;
    engine::Vector3 lastAt_{0.0f};
    float stuckFor_ = 0;
    bool held_ = false;
    engine::Vector2 anchor_{640.0f, 300.0f};
    // A click in three frames: let the joystick go, press, release.
    engine::Ref<engine::GameObject> clicking_;
    int clickPhase_ = 0;
    // The visit to the upgrade tab under way (its step; -1: none), its start, and when the next is due.
    int shopStep_ = -1;
    float shopSince_ = 0;
    float nextShop_ = 0;
};
