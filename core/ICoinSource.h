#pragma once
// A place that lays coin piles on its own row of slots (the cashier and the facility queues).
// JumlahSpawn is the slot of the next pile, and the number of piles the source counts as lying there.
class ICoinSource {
public:
    virtual ~ICoinSource() = default;
    virtual int JumlahSpawn() const = 0;
    virtual void SetJumlahSpawn(int value) = 0;

    // The slot for a new pile. The count is a cursor, not an occupancy map: once every slot has
    // been used it restarts at 0 without counting that pile, so the next one lands on slot 0 too.
    int TakeCoinSlot(int slotCount) {
        if (JumlahSpawn() < slotCount) {
            const int slot = JumlahSpawn();
            SetJumlahSpawn(slot + 1);
            return slot;
        }
        SetJumlahSpawn(0);
        return 0;
    }
    // A taken pile frees its place in the count.
    void LowerJumlahSpawn() {
        if (JumlahSpawn() > 0) SetJumlahSpawn(JumlahSpawn() - 1);
    }
};
