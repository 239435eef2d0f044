// Collects the shares that the host reports as finished (regional edition).
#pragma once

class IHalvexShare {
public:
    void SetShareCompleted(int kind);
    // Deals with the shares reported since the last call.
    void ShareCompleted();
    // Forgets the shares counted so far, for a new card.
    void ReSetShareAll();
};

extern IHalvexShare* g_pIHalvexShare;
