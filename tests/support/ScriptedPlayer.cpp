/*
 * Plays the game as a person would, through one pointer that drags the joystick or clicks buttons.
 * Each Step sets the input for a frame and then runs that frame: a click under way goes first,
 * then any open panel, then the current chore. A finished or overdue chore is replaced by Choose,
 * which tries candidates through Set until one can be reached; Spot says where to stand for it,
 * and Walk or Stand gets the player there. All deadlines are measured on played_, the seconds
 * simulated so far. Walking and clicking share the pointer, so the joystick is released before a
 * click begins.
 */
#include "support/ScriptedPlayer.h"

#include "core/AktifasiKasir.h"
#include "core/BottomNavigation.h"
#include "core/Coin3D.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/NavigasiSkill.h"
#include "core/ObjektifMisi.h"
#include "core/PlayerPickup.h"
#include "core/SkillPlayer.h"
#include "services/FreeGift.h"
#include "services/IklanController.h"
#include "services/TriggerIklan.h"
#include "simulation/KopiSpawner.h"
#include "simulation/Mainan.h"
#include "simulation/MejaKasirTrigger.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/TisuSpawner.h"
#include "simulation/TriggerNpcKasir.h"
#include "simulation/TriggerUpgradeMainan.h"
#include "simulation/UnitFasilitas.h"
#include "simulation/UnitKasur.h"
#include "simulation/UnitMesinCapit.h"
#include "simulation/UnitToilet.h"
#include "staff/Maling.h"
#include "staff/SkillKaryawan.h"

#include "platform/Ads.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/UI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

using namespace engine;

namespace {

// Used both to step the game and to advance played_, so the player's deadlines run in game time.
constexpr float kDt = 1.0f / 60.0f;
// Close enough to a spot to stand there; a moving target is met a little further off.
constexpr float kThere = 0.3f;
constexpr float kThereMoving = 0.45f;
// A chore that takes longer than this is given up, and its target passed over for a while.
constexpr float kMaxChore = 45.0f;
// Limits the unbroken time at the spot. It starts again whenever the player leaves the spot, while
// kMaxChore runs from the moment the chore was chosen.
constexpr float kMaxStanding = 25.0f;
constexpr float kSkipFor = 20.0f;
// How often a walk plans its way again, and how often an urgent chore may cut in.
constexpr float kReplan = 1.5f;
// Counted in frames: 12 of them at 60 per second is a look every 0.2 s.
constexpr int kLookAround = 12;
// How often the upgrade tab is looked in on once everything is bought, and the longest a look takes.
constexpr float kShopEvery = 60.0f;
constexpr float kMaxShop = 20.0f;

// Height is left out, so a target's pivot above the floor does not count as distance.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Where a person stands to use an object: the middle of its own trigger volume, on the floor.
Vector3 TriggerSpot(const GameObject& o) {
    Vector3 at = o.transform().position();
    // The box centre is in the object's own space and has to go through its transform. Without a
    // trigger box the object's position serves.
    if (const BoxCollider* box = o.GetComponent<BoxCollider>(); box && box->isTrigger)
        at = o.transform().TransformPoint(box->center);
    at.y = 0;
    return at;
}

// Used both to pick a customer to attend to and to tell when that is finished, so the two cannot
// disagree.
bool Waiting(const NpcPelanggan& c) {
    return c.tidur || c.rokok;
}

bool Shown(const Ref<GameObject>& o) {
    return o && o->activeInHierarchy();
}

// Searches depth first and returns the first match below root; root itself is not tested. Inactive
// children are searched too, so buttons on closed panels can be found in advance.
GameObject* Descendant(GameObject& root, std::string_view name) {
    for (Transform* child : root.transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* found = Descendant(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// A unit of some other type counts as stocked, so no refill is ever planned for it.
bool Empty(const UnitFasilitas& u) {
    if (const auto* t = dynamic_cast<const UnitToilet*>(&u)) return t->tisuHabis;
    if (const auto* k = dynamic_cast<const UnitKasur*>(&u)) return k->bantalHabis;
    if (const auto* m = dynamic_cast<const UnitMesinCapit*>(&u)) return m->bonekaHabis;
    return false;
}

} // namespace

// The game scene must be loaded already. Fixed things are gathered once, inactive ones included,
// because zones and stations may open later in the run; their users check activeInHierarchy.
// Customers, thieves, offers and coin piles come and go, so Choose looks them up anew.
ScriptedPlayer::ScriptedPlayer(HeadlessRunner& runner) : r_(runner) {
    Scene& s = r_.scene();
    game_ = GameVariable::Instance.get();
    level_ = LevelSistem::Instance.get();
    misi_ = ObjektifMisi::Instance.get();
    kasir_ = TriggerNpcKasir::Instance.get();
    player_ = s.FindWithTag("Player");
    if (player_) pickup_ = player_->GetComponent<PlayerPickup>();
    joystick_ = s.FindObjectOfType<Joystick>();
    if (const MejaKasirTrigger* desk = s.FindObjectOfType<MejaKasirTrigger>(true))
        deskSpot_ = TriggerSpot(desk->gameObject());
    for (AktifasiKasir* z : s.FindObjectsOfType<AktifasiKasir>(true))
        zones_.emplace_back(z);
    for (TriggerUpgradeMainan* p : s.FindObjectsOfType<TriggerUpgradeMainan>(true))
        pads_.emplace_back(p);
    for (Mainan* m : s.FindObjectsOfType<Mainan>(true))
        stations_.emplace_back(m);
    for (UnitFasilitas* u : s.FindObjectsOfType<UnitFasilitas>(true))
        units_.emplace_back(u);
    for (KopiSpawner* k : s.FindObjectsOfType<KopiSpawner>(true)) {
        // supply_ and supplyTags_ are parallel: an entry in one needs its partner in the other,
        // because SupplyPoint reads both at the same index.
        supply_.emplace_back(&k->gameObject());
        supplyTags_.push_back(k->kopi.name);
    }
    for (TisuSpawner* t : s.FindObjectsOfType<TisuSpawner>(true)) {
        supply_.emplace_back(&t->gameObject());
        supplyTags_.push_back(t->tisu.name);
    }
    gift_ = s.FindObjectOfType<FreeGift>(true);
    if (const BottomNavigation* nav = s.FindObjectOfType<BottomNavigation>(true)) {
        cafeTab_ = Descendant(nav->gameObject(), "ButtonCafe");
        upgradeTab_ = Descendant(nav->gameObject(), "ButtonSkill");
        if (nav->listPanelNav.size() > BottomNavigation::skillTab)
            upgradePanel_ = nav->listPanelNav[BottomNavigation::skillTab];
    }
    if (NavigasiSkill* sub = s.FindObjectOfType<NavigasiSkill>(true)) {
        subTabs_[0] = Descendant(sub->gameObject(), "ButtonPlayer");
        subTabs_[1] = Descendant(sub->gameObject(), "ButtonKaryawan");
    }
    for (SkillPlayer* p : s.FindObjectsOfType<SkillPlayer>(true))
        if (p->buttonUpgrade) upgradeButtons_.push_back(p->buttonUpgrade);
    for (SkillKaryawan* k : s.FindObjectsOfType<SkillKaryawan>(true))
        if (k->buttonUpgrade) upgradeButtons_.push_back(k->buttonUpgrade);
    // Starts from the real balance, since a start at zero would hide any later minimum.
    if (game_) tally_.lowestCoin = game_->coin;
}

Vector3 ScriptedPlayer::At() const {
    return player_ ? player_->transform().position() : Vector3(0.0f);
}

bool ScriptedPlayer::Carries(std::string_view tag) const {
    if (!pickup_) return false;
    return std::any_of(pickup_->listItemPickup.begin(), pickup_->listItemPickup.end(),
                       [&](const Ref<GameObject>& item) { return item && item->CompareTag(tag); });
}

bool ScriptedPlayer::CarriesTrash() const {
    return Carries("Sampah");
}

int ScriptedPlayer::Carried() const {
    return pickup_ ? static_cast<int>(pickup_->listItemPickup.size()) : 0;
}

// As the stack itself counts, without asking it (asking shows its notice).
bool ScriptedPlayer::Full() const {
    // With a kapasitasPickup of 3 the stack is full from a count of 6 on.
    return game_ && game_->jumlahPickup >= 2 * game_->kapasitasPickup;
}

// With several orders open the first in this order is reported. An empty result means no order,
// and callers test for it before looking at the stack.
std::string_view ScriptedPlayer::Need(const NpcPelanggan& c) {
    if (c.pesanKopi) return "Kopi";
    if (c.pesanCola) return "Cola";
    if (c.pesanMie) return "Mie";
    return {};
}

std::string_view ScriptedPlayer::Refill(const UnitFasilitas& u) {
    if (dynamic_cast<const UnitToilet*>(&u)) return "Tisu";
    if (dynamic_cast<const UnitKasur*>(&u)) return "Bantal";
    if (dynamic_cast<const UnitMesinCapit*>(&u)) return "Boneka";
    return {};
}

// Gives the first active point with this tag, or null when none is open yet, in which case the
// caller turns to another need.
GameObject* ScriptedPlayer::SupplyPoint(std::string_view tag) const {
    for (size_t i = 0; i < supply_.size(); ++i)
        if (supplyTags_[i] == tag && supply_[i] && supply_[i]->activeInHierarchy()) return supply_[i].get();
    return nullptr;
}

// An entry holds until played_ reaches its deadline. Expired entries may still be in the list, as
// Step clears them only between chores.
bool ScriptedPlayer::Skipped(const GameObject* o) const {
    return std::any_of(skipped_.begin(), skipped_.end(),
                       [&](const auto& s) { return s.first.get() == o && s.second > played_; });
}

bool ScriptedPlayer::Reachable(const Vector3& to) {
    std::vector<Vector3> corners;
    return r_.scene().GetSystem<NavMeshSystem>().FindPath(At(), to, corners);
}

// Makes the target the current chore if it is not being passed over and can be walked to. On
// failure the former chore is back in place, and an unreachable target is set aside for a while,
// so asking again for the nearest candidate gives a different one.
bool ScriptedPlayer::Set(Kind kind, GameObject* target, std::string tag) {
    if (!target || Skipped(target)) return false;
    Chore next;
    next.kind = kind;
    next.target = target;
    next.tag = std::move(tag);
    next.since = played_;
    const Chore old = chore_;
    // Spot reads chore_, so the new chore has to be in place before its spot can be tested.
    chore_ = next;
    const Vector3 spot = Spot();
    // A thief is chased even without a path; Walk then heads straight for him.
    if (kind != Kind::Thief && !Reachable(spot)) {
        // Nobody could walk there: pass it over instead of trying for ever.
        skipped_.emplace_back(target, played_ + kSkipFor);
        chore_ = old;
        return false;
    }
    return true;
}

// Worked out afresh on each call, which is how a walking customer or thief is followed. With the
// target gone, kinds that stand at it answer with the player's own position.
Vector3 ScriptedPlayer::Spot() const {
    const GameObject* t = chore_.target.get();
    switch (chore_.kind) {
    case Kind::Thief:
    case Kind::Attend:
    case Kind::Deliver:
    case Kind::Pile:
        return t ? Vector3(t->transform().position().x, 0, t->transform().position().z) : At();
    case Kind::Desk:
    case Kind::Wait:
        // A desk chore has the customer as its target but is done from behind the desk. Waiting
        // happens there too once the desk is active, and otherwise where the player stood when the
        // wait began.
        return chore_.kind == Kind::Wait && !game_->MejaKasirAktif ? chore_.spot : deskSpot_;
    case Kind::Clean:
    case Kind::Bin:
    case Kind::Fetch:
    case Kind::Refill:
    case Kind::Zone:
    case Kind::Offer:
    case Kind::Pad: {
        if (!t) return At();
        // The volume's middle may lie in the furniture: stand on the nearest walkable point.
        Vector3 at = TriggerSpot(*t);
        Vector3 hit;
        // Searches up to 1.5 around the middle. If nothing walkable is found, the middle itself is
        // kept and Set's path test decides.
        if (r_.scene().GetSystem<NavMeshSystem>().SamplePosition(at, 1.5f, hit))
            at = Vector3(hit.x, 0, hit.z);
        return at;
    }
    default:
        return At();
    }
}

// The order of the blocks is the order of importance, and the first chore that Set accepts ends
// the search. If none is accepted the player waits, so chore_ is replaced in any case; a caller
// that may want to keep the present chore has to save it first.
void ScriptedPlayer::Choose() {
    Scene& s = r_.scene();
    const Vector3 at = At();
    // Nearest by straight distance over the floor, not by walking distance. Null entries and
    // targets being passed over are left out, and the result is null when nothing fits.
    const auto nearest = [&](auto& list, auto&& wanted) {
        std::remove_reference_t<decltype(list.front())> best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (auto& item : list) {
            if (!item || !wanted(*item) || Skipped(&item->gameObject())) continue;
            const float d = Flat(item->transform().position(), at);
            if (d < bestDistance) {
                bestDistance = d;
                best = item;
            }
        }
        return best;
    };

    for (Maling* m : s.FindObjectsOfType<Maling>())
        if (!m->ketangkap && Set(Kind::Thief, &m->gameObject())) return;

    std::vector<NpcPelanggan*> customers = s.FindObjectsOfType<NpcPelanggan>();
    // Each failed Set puts its target on the skip list, so the next round offers the next nearest.
    // Three rounds bound the path searches made in one frame.
    for (int tries = 0; tries < 3; ++tries)
        if (NpcPelanggan* c = nearest(customers, [](const NpcPelanggan& n) { return Waiting(n); }))
            if (Set(Kind::Attend, &c->gameObject())) return;

    // The cashier takes a customer only while somebody stands behind the desk, and only to a free
    // station (its free list is the shared station list).
    const bool stationFree =
        std::any_of(game_->allMainan.begin(), game_->allMainan.end(),
                    [](const Ref<Mainan>& m) { return m && m->gameObject().activeInHierarchy(); });
    // Not needed when KaryawanKasir is set. The customer is the target, not the desk, so that Done
    // can notice when the next one has taken the place.
    if (game_->MejaKasirAktif && !game_->KaryawanKasir && kasir_ && kasir_->npcPelanggan && stationFree &&
        Set(Kind::Desk, &kasir_->npcPelanggan->gameObject()))
        return;

    for (NpcPelanggan* c : customers)
        if (const std::string_view need = Need(*c); !need.empty() && Carries(need))
            if (Set(Kind::Deliver, &c->gameObject(), std::string(need))) return;

    for (const Ref<UnitFasilitas>& u : units_)
        if (u && u->gameObject().activeInHierarchy() && Empty(*u) && Carries(Refill(*u)))
            if (Set(Kind::Refill, &u->gameObject(), std::string(Refill(*u)))) return;

    // What is offered and paid for at once: the open objective's zone first, then the cheapest.
    const float coin = game_->coin;
    // Compares with what is still owed: a zone priced 500 with 200 paid in needs 300 coins.
    const auto affordable = [&](const AktifasiKasir& z) {
        return z.gameObject().activeInHierarchy() && !z.aktif &&
               coin >= static_cast<float>(z.price - z.currentPrice);
    };
    if (misi_) {
        for (size_t i = 0; i < misi_->isi.size() && i < misi_->listObjektif->size(); ++i) {
            // Finished objectives are passed over and the break below ends the loop at the first
            // open one, so later objectives get no preference.
            if ((*misi_->listObjektif)[i]) continue;
            for (const Ref<GameObject>& o : misi_->isi[i].Objek)
                if (const AktifasiKasir* z = o ? o->GetComponent<AktifasiKasir>() : nullptr;
                    z && affordable(*z))
                    if (Set(Kind::Zone, o.get())) return;
            break;
        }
    }
    // Whatever earns or serves comes before staff: a zone that builds nothing only hires, and staff
    // are hired once everything else stands.
    const bool allBuilt = std::none_of(zones_.begin(), zones_.end(), [](const Ref<AktifasiKasir>& z) {
        return z && z->buildObj && !z->aktif;
    });
    GameObject* cheapest = nullptr;
    std::pair<bool, int> cheapestCost{true, std::numeric_limits<int>::max()};
    Kind cheapestKind = Kind::Zone;
    for (const Ref<AktifasiKasir>& z : zones_) {
        // Pairs compare by their first member, and false sorts before true, so a zone that builds
        // something beats a hire whatever the prices: {false, 900} is less than {true, 50}. Among
        // equals the lower remaining price wins.
        const std::pair<bool, int> cost{!z || !z->buildObj, z ? z->price - z->currentPrice : 0};
        if (z && affordable(*z) && !Skipped(&z->gameObject()) && (!cost.first || allBuilt) &&
            cost < cheapestCost) {
            cheapest = &z->gameObject();
            cheapestCost = cost;
            cheapestKind = Kind::Zone;
        }
    }
    for (const Ref<TriggerUpgradeMainan>& p : pads_) {
        if (!p || !p->isEnable || !p->gameObject().activeInHierarchy() || Skipped(&p->gameObject()) ||
            coin < static_cast<float>(p->remainingPrice))
            continue;
        // Upgrade pads rank with the building zones, so a pad with 80 left to pay goes before a
        // zone with 100 left, and both go before a hire.
        const std::pair<bool, int> cost{false, p->remainingPrice};
        if (cost < cheapestCost) {
            cheapest = &p->gameObject();
            cheapestCost = cost;
            cheapestKind = Kind::Pad;
        }
    }
    // Only the single cheapest is tried. If it cannot be reached it is skipped, and a later choice
    // gets the next one.
    if (cheapest && Set(cheapestKind, cheapest)) return;

    // Something wanted that a supply point hands out: an order, or the stock of an empty unit.
    std::string wanted;
    GameObject* from = nullptr;
    // Takes the first order that an open supply point can fill; an order without such a point
    // leaves from null and the search goes on. Empty units are considered only if no order gave a
    // point.
    for (NpcPelanggan* c : customers)
        if (const std::string_view need = Need(*c); !need.empty() && !Carries(need) && !from)
            if ((from = SupplyPoint(need))) wanted = need;
    for (const Ref<UnitFasilitas>& u : units_)
        if (u && u->gameObject().activeInHierarchy() && Empty(*u) && !Carries(Refill(*u)) && !from)
            if ((from = SupplyPoint(Refill(*u)))) wanted = Refill(*u);

    // Trash goes into a bin before anything is fetched, so a bin never takes a fetched item; a full
    // stack nobody needs goes too.
    const auto bin = [&] {
        // The nearest usable bin. The tag tells Done when to stop: "Sampah" ends the chore once no
        // trash is carried, an empty tag once the whole stack is gone.
        GameObject* best = nullptr;
        for (const Ref<GameObject>& b : game_->allTempatSampah)
            if (b && b->activeInHierarchy() && !Skipped(b.get()) &&
                (!best || Flat(b->transform().position(), at) < Flat(best->transform().position(), at)))
                best = b.get();
        return best && Set(Kind::Bin, best, CarriesTrash() ? "Sampah" : "");
    };
    if (from && !Full()) {
        // With trash on the stack this turn goes to the bin, and the fetch follows at a later
        // choice. If no bin can be used, the search goes on to the chores below.
        if (CarriesTrash() ? bin() : Set(Kind::Fetch, from, wanted)) return;
    }

    // An offer is taken by standing on it until it goes; it may pay, through its advert.
    for (TriggerIklan* offer : s.FindObjectsOfType<TriggerIklan>())
        if (!offer->putarIklan && Set(Kind::Offer, &offer->gameObject())) return;

    // A station that is kotor needs room on the stack, so it is left out while the stack is full.
    // One that is merely brantakan can be tidied with full hands.
    std::vector<Mainan*> dirty;
    for (const Ref<Mainan>& m : stations_)
        if (m && m->gameObject().activeInHierarchy() &&
            ((m->kotor && !Full()) || (!m->kotor && m->brantakan)))
            dirty.push_back(m.get());
    for (int tries = 0; tries < 3; ++tries)
        if (Mainan* m = nearest(dirty, [](const Mainan&) { return true; }))
            if (Set(Kind::Clean, &m->gameObject())) return;

    // Reached when nothing could be fetched, so the trash is carried off now, or a full stack is
    // emptied to make room again.
    if ((CarriesTrash() || Full()) && bin()) return;

    std::vector<Coin3D*> piles = s.FindObjectsOfType<Coin3D>();
    for (int tries = 0; tries < 3; ++tries)
        if (Coin3D* p = nearest(piles, [](const Coin3D&) { return true; }))
            if (Set(Kind::Pile, &p->gameObject())) return;

    chore_ = Chore{};
    chore_.kind = Kind::Wait;
    chore_.since = played_;
    chore_.spot = At();
}

// A target that no longer exists ends its chore, so nothing is waited for in vain. Done may also
// mean that going on is pointless, as with a zone when the money has run out; Step checks the
// result where that matters.
bool ScriptedPlayer::Done() const {
    const GameObject* t = chore_.target.get();
    switch (chore_.kind) {
    case Kind::None:
        return true;
    case Kind::Thief: {
        const Maling* m = t ? t->GetComponent<Maling>() : nullptr;
        return !m || m->ketangkap;
    }
    case Kind::Attend: {
        const NpcPelanggan* c = t ? t->GetComponent<NpcPelanggan>() : nullptr;
        return !c || !Waiting(*c);
    }
    case Kind::Desk: {
        const NpcPelanggan* c = t ? t->GetComponent<NpcPelanggan>() : nullptr;
        // Over when the cashier has another customer or none, when this one has become a sleeper
        // or smoker, or after 10 s at the desk, so that a customer who cannot be served does not
        // hold the player there.
        return !c || !kasir_ || kasir_->npcPelanggan.get() != c || Waiting(*c) || chore_.standing > 10.0f;
    }
    case Kind::Deliver: {
        const NpcPelanggan* c = t ? t->GetComponent<NpcPelanggan>() : nullptr;
        // Ends when the order is filled or changed, or when the last item of that tag has left the
        // stack.
        return !c || Need(*c) != chore_.tag || !Carries(chore_.tag);
    }
    case Kind::Clean: {
        const Mainan* m = t ? t->GetComponent<Mainan>() : nullptr;
        // A full stack ends the cleaning of a kotor station early, so that a bin can be chosen
        // next.
        return !m || (!m->kotor && !m->brantakan) || (m->kotor && Full());
    }
    case Kind::Bin:
        return !t || (chore_.tag.empty() ? Carried() == 0 : !CarriesTrash());
    case Kind::Fetch:
        return !t || !t->activeInHierarchy() || Carries(chore_.tag) || Full();
    case Kind::Refill: {
        const UnitFasilitas* u = t ? t->GetComponent<UnitFasilitas>() : nullptr;
        return !u || !Empty(*u) || !Carries(chore_.tag);
    }
    case Kind::Pile:
    case Kind::Offer:
        // These two are finished only when their object has gone from the scene.
        return !t;
    case Kind::Zone: {
        const AktifasiKasir* z = t ? t->GetComponent<AktifasiKasir>() : nullptr;
        // Under one coin with no payment running, standing there longer achieves nothing, so the
        // chore ends with the zone unbought.
        return !z || z->aktif || !t->activeInHierarchy() || (game_->coin < 1.0f && !z->isReducing);
    }
    case Kind::Pad: {
        const TriggerUpgradeMainan* p = t ? t->GetComponent<TriggerUpgradeMainan>() : nullptr;
        return !p || !p->isEnable || !t->activeInHierarchy() || (game_->coin < 1.0f && !p->isReducing);
    }
    case Kind::Wait:
        // Half a second on the spot is enough before looking for work again. The 2 s limit covers
        // a wait whose walk to the desk takes longer.
        return chore_.standing > 0.5f || played_ - chore_.since > 2.0f;
    case Kind::Panel:
        return true;
    }
    return true;
}

std::string ScriptedPlayer::Doing() const {
    // Indexed by the value of Kind, so the names must stay in the order of that enumeration and a
    // new kind needs an entry at the same position.
    static const char* const names[] = {"nothing",  "a panel",    "a thief",  "a sleeper or smoker",
                                        "the desk", "a delivery", "a refill", "a zone",
                                        "a pad",    "fetching",   "cleaning", "the bin",
                                        "an offer", "a pile",     "waiting"};
    std::string text = names[static_cast<int>(chore_.kind)];
    if (chore_.target) text += " " + chore_.target->name();
    if (!chore_.tag.empty()) text += " (" + chore_.tag + ")";
    const Vector3 at = At();
    const Vector3 spot = Spot();
    text += " at " + std::to_string(at.x) + "," + std::to_string(at.z) + " for " + std::to_string(spot.x) +
            "," + std::to_string(spot.z) + " after " + std::to_string(played_ - chore_.since) + " s";
    return text;
}

// Lifts the pointer at the anchor, where the drag began. The path is dropped too, so the next Walk
// plans from wherever the player then stands.
void ScriptedPlayer::Release() {
    if (held_) r_.input().SetPointer(anchor_, false);
    held_ = false;
    path_.clear();
}

void ScriptedPlayer::Stand() {
    Release();
}

// Moves one frame's worth along a planned path by holding the joystick towards the next corner.
// The first call after a release merely presses; the drag starts on the call after that.
void ScriptedPlayer::Walk(const Vector3& to) {
    const Vector3 at = At();
    // Walking but not moving: plan again, the player may have slid off the way.
    stuckFor_ = Flat(at, lastAt_) < 0.01f ? stuckFor_ + kDt : 0.0f;
    lastAt_ = at;
    // Plans again when there is no path, when the target has moved more than 0.3, when the plan is
    // 1.5 s old, or after half a second without progress.
    if (path_.empty() || Flat(to, pathTo_) > 0.3f || played_ >= replanAt_ || stuckFor_ > 0.5f) {
        std::vector<Vector3> corners;
        // Without a path the way is a straight line, which is what a chase after an unreachable
        // thief relies on.
        if (!r_.scene().GetSystem<NavMeshSystem>().FindPath(at, to, corners)) corners = {at, to};
        // The first corner is the starting point, so it is left out. The final one is then
        // replaced by the target itself.
        path_.assign(corners.begin() + 1, corners.end());
        if (path_.empty()) path_.push_back(to);
        path_.back() = Vector3(to.x, 0, to.z);
        pathTo_ = to;
        replanAt_ = played_ + kReplan;
        stuckFor_ = 0;
    }
    // Corners within 0.2 count as passed. The last one stays, so path_.front() is valid below.
    while (path_.size() > 1 && Flat(path_.front(), at) < 0.2f)
        path_.erase(path_.begin());
    // World x becomes the pointer's x and world z its y.
    const Vector2 d(path_.front().x - at.x, path_.front().z - at.z);
    // Normalizing a vector of no length would give NaN as the pointer position.
    if (glm::length(d) < 1e-4f) return;
    if (!held_) {
        // A press on the café where nothing of the HUD lies, then the drag. Anything else over that
        // spot (the last frame's layout may name objects gone since: laid out again first) would take
        // the press, so the player waits instead.
        UISystem& ui = r_.scene().GetSystem<UISystem>();
        ui.Layout();
        if (ui.Raycast(anchor_)) {
            ++tally_.covered;
            return;
        }
        r_.input().SetPointer(anchor_, true);
        held_ = true;
        return;
    }
    const float radius = joystick_ ? joystick_->radiusPixels() : 100.0f;
    // The drag goes a full joystick radius from the anchor, whatever the distance left to walk.
    r_.input().SetPointer(anchor_ + glm::normalize(d) * radius, true);
}

// Returns true when a panel claims this frame, either by starting a click or by waiting for
// something to become clickable, and false when the chore may go on. The order of the branches
// decides which panel is dealt with first when several are open. The click itself is carried out
// by the following Steps.
bool ScriptedPlayer::PanelToClick() {
    const GameObject* control = nullptr;
    // Waiting for something on screen to finish: the hands leave the joystick.
    const auto wait = [&] {
        Release();
        return true;
    };
    AdService* ads = AdService::Instance.get();
    IklanController* offers = IklanController::Instance.get();
    if (level_ && level_->panelTerbuka()) {
        // There is no break, so button2 is clicked when both are active.
        for (const Ref<GameObject>& b : {level_->button, level_->button2})
            if (b && b->activeInHierarchy()) control = b.get();
        // Its buttons show a moment after the panel: wait for them.
        if (!control) return wait();
    } else if (misi_ && misi_->panelPeringatan && misi_->panelPeringatan->activeInHierarchy() &&
               misi_->buttonMulaiObjektif) {
        control = &misi_->buttonMulaiObjektif->gameObject();
    } else if (ads && ads->panel() && ads->panel()->activeInHierarchy()) {
        // An advert closed before its countdown ends pays nothing: sit it out.
        if (!ads->countdownText() || ads->countdownText()->text != "Reward earned" || !ads->closeButton())
            return wait();
        control = &ads->closeButton()->gameObject();
        ++tally_.adverts;
    } else if (offers && Shown(offers->panelInvestor)) {
        control = Descendant(*offers->panelInvestor, "ButtonAccept");
    } else if (offers && (Shown(offers->panelSpinWheel) || Shown(offers->panelSpinWheel2))) {
        // The wheel on screen is spun once; its panel closes by itself after the win shows.
        WheelControl* wheel =
            (Shown(offers->panelSpinWheel) ? offers->wheelControl : offers->wheelControl2).get();
        // The button cannot be used while the wheel turns, so the player waits with the joystick
        // released.
        if (!wheel || !wheel->spinButton() || !wheel->spinButton()->interactable) return wait();
        control = &wheel->spinButton()->gameObject();
        ++tally_.spins;
    } else if (gift_ && Shown(gift_->panelReward) && gift_->buttonClaimReward) {
        control = &gift_->buttonClaimReward->gameObject();
    } else if (gift_ && Shown(gift_->panelGift)) {
        control = Descendant(*gift_->panelGift, "ButtonClose");
    } else if (shopStep_ >= 0) {
        control = Shopping();
    }
    // Also the case when a look at the upgrades has just ended: the chore resumes in the same
    // frame.
    if (!control) return false;
    Release();
    clicking_ = const_cast<GameObject*>(control);
    clickPhase_ = 0;
    return true;
}

// The next click of a look at the upgrade tab: open it, buy on the player's tab what can be bought,
// then on the staff's, and back to the café. Null once the look is over.
GameObject* ScriptedPlayer::Shopping() {
    const bool open = Shown(upgradePanel_);
    // Out of time: go to the closing step rather than stop at once, so that the café tab is
    // brought back.
    if (played_ - shopSince_ > kMaxShop && shopStep_ < 5) shopStep_ = 5;
    // Steps with nothing to click pass on to the next within the same call. Each pass either
    // returns or moves shopStep_ on, so the loop ends.
    for (;;) {
        switch (shopStep_) {
        case 0:
            // Moved on before the click is returned, so the next call sees whether the panel
            // really opened; if not, step 1 ends the look.
            shopStep_ = 1;
            if (!open && upgradeTab_) return upgradeTab_.get();
            continue;
        case 1:
        case 3: {
            // The player's tab at step 1, the staff's at 3; each is bought from at the step after.
            if (!open) {
                shopStep_ = 5;
                continue;
            }
            // Integer division picks the tab: step 1 gives 0, the player's, and step 3 gives 1,
            // the staff's.
            GameObject* tab = subTabs_[static_cast<size_t>(shopStep_ / 2)].get();
            ++shopStep_;
            if (tab) return tab;
            continue;
        }
        case 2:
        case 4:
            // The step does not advance on a purchase, so the same tab is searched again on the
            // next call until no active button can be pressed.
            for (const Ref<Button>& b : upgradeButtons_)
                if (b && b->gameObject().activeInHierarchy() && b->interactable) {
                    ++tally_.upgrades;
                    return &b->gameObject();
                }
            ++shopStep_;
            continue;
        case 5:
            shopStep_ = 6;
            if (open && cafeTab_) return cafeTab_.get();
            continue;
        default:
            // Minus one means no look is under way, which PanelToClick tests for.
            shopStep_ = -1;
            return nullptr;
        }
    }
}

// Aims at the middle of the control: a box starting at x 100 and 80 wide is hit at 140. The
// pointer is down in phase 1 alone, and phase 2 lifts it at the same place, which completes the
// click.
void ScriptedPlayer::Click(const GameObject& control) {
    const RectTransform* rect = control.GetComponent<RectTransform>();
    if (!rect) return;
    const engine::Rect box = rect->screenRect();
    r_.input().SetPointer(Vector2(box.x + box.width * 0.5f, box.y + box.height * 0.5f), clickPhase_ == 1);
}

// Input is set before the game's frame runs, so that frame already acts on it. The clock moves on
// afterwards, and it does so during clicks and panels as well.
void ScriptedPlayer::Step() {
    ++frame_;
    if (clicking_) {
        // Let the joystick go, press, release.
        if (clickPhase_ >= 1) Click(*clicking_);
        // Phase 0 leaves a frame with the pointer up, 1 presses and 2 releases, so a click takes
        // three Steps after the one that chose it.
        if (++clickPhase_ > 2) {
            clicking_ = nullptr;
            ++tally_.clicks;
        }
    } else if (!PanelToClick()) {
        // Waiting has its own short limit in Done and is not counted as giving up.
        const bool timedOut = chore_.kind != Kind::Wait && chore_.kind != Kind::None &&
                              (played_ - chore_.since > kMaxChore || chore_.standing > kMaxStanding);
        if (Done() || timedOut) {
            if (timedOut) {
                ++tally_.gaveUp;
                // Without this the choice just below could pick the same target again at once.
                if (chore_.target) skipped_.emplace_back(chore_.target, played_ + kSkipFor);
            } else {
                // Fetching, standing at the desk and waiting have no tally. A zone counts only if
                // it was really bought, since its chore also ends when the money runs out.
                switch (chore_.kind) {
                case Kind::Thief:
                    ++tally_.thieves;
                    break;
                case Kind::Attend:
                    ++tally_.attended;
                    break;
                case Kind::Deliver:
                    ++tally_.delivered;
                    break;
                case Kind::Clean:
                    ++tally_.cleaned;
                    break;
                case Kind::Bin:
                    ++tally_.binned;
                    break;
                case Kind::Refill:
                    ++tally_.refilled;
                    break;
                case Kind::Pile:
                    ++tally_.piles;
                    break;
                case Kind::Offer:
                    ++tally_.offers;
                    break;
                case Kind::Zone:
                    if (const auto* z =
                            chore_.target ? chore_.target->GetComponent<AktifasiKasir>() : nullptr;
                        z && z->aktif)
                        ++tally_.zones;
                    break;
                case Kind::Pad:
                    if (const auto* p =
                            chore_.target ? chore_.target->GetComponent<TriggerUpgradeMainan>() : nullptr;
                        !p || !p->isEnable)
                        ++tally_.pads;
                    break;
                default:
                    break;
                }
            }
            std::erase_if(skipped_, [&](const auto& s) { return s.second <= played_ || !s.first; });
            // Looks at the upgrades start only between chores and at least 60 s apart.
            // PanelToClick picks up step 0 on the next frame.
            if (played_ >= nextShop_ && upgradePanel_ && EverythingBought()) {
                shopStep_ = 0;
                shopSince_ = played_;
                nextShop_ = played_ + kShopEvery;
            }
            Choose();
        } else if (frame_ % kLookAround == 0 && chore_.kind > Kind::Attend) {
            // A thief, a sleeper or the cashier's customer cannot wait for the chore at hand.
            const Chore current = chore_;
            Choose();
            // The new choice is kept only if it is of a more urgent kind than the present chore
            // and no less urgent than the desk. Otherwise the saved chore returns with its since
            // and standing, so its time limits keep running.
            if (chore_.kind >= current.kind || chore_.kind > Kind::Desk) chore_ = current;
        }
        const Vector3 spot = Spot();
        const bool moving =
            chore_.kind == Kind::Thief || chore_.kind == Kind::Attend || chore_.kind == Kind::Deliver;
        if (Flat(At(), spot) <= (moving ? kThereMoving : kThere)) {
            Stand();
            chore_.standing += kDt;
        } else {
            // Leaving the spot starts the standing time again, so limits such as the 10 s at the
            // desk mean unbroken presence.
            chore_.standing = 0;
            Walk(spot);
        }
    }
    r_.Step(1, kDt);
    played_ += kDt;
    if (game_) tally_.lowestCoin = std::min(tally_.lowestCoin, game_->coin);
}

// The condition is tested before each frame and once more at the end, so something that comes true
// in the last frame still counts. With no seconds to play, it is tested without running a frame.
bool ScriptedPlayer::PlayUntil(const std::function<bool()>& done, float seconds) {
    const float end = played_ + seconds;
    while (played_ < end) {
        if (done()) return true;
        Step();
    }
    return done();
}

void ScriptedPlayer::Play(float seconds) {
    PlayUntil([] { return false; }, seconds);
}

// Needs every objective done and every zone bought; without an ObjektifMisi the zones alone
// decide.
bool ScriptedPlayer::EverythingBought() const {
    if (misi_)
        for (size_t i = 0; i < misi_->listObjektif->size(); ++i)
            if (!(*misi_->listObjektif)[i]) return false;
    return ZonesLeft().empty();
}

// Includes zones that are still hidden, because the constructor gathered inactive ones too. Zones
// destroyed since are not reported.
std::vector<std::string> ScriptedPlayer::ZonesLeft() const {
    std::vector<std::string> left;
    for (const Ref<AktifasiKasir>& z : zones_)
        if (z && !z->aktif) left.push_back(z->gameObject().name());
    return left;
}
