// Collects the shares that the host reports as finished (regional edition). The host may report at any time; the
// frame loop hands what came to the tracker once a frame.
#pragma once

#include <vector>

class IHalvexShare {
public:
    virtual ~IHalvexShare() = default;
    // Forgets what was reported.
    virtual void ReSetShareAll();
    // Deals with the shares reported since the last frame.
    virtual void DoShareCompleted() = 0;

    void SetShareCompleted(unsigned char kind);
    // Once a frame: DoShareCompleted when something was reported, then forgets it.
    void ShareCompleted();
    const std::vector<unsigned char>& GetCompletedKinds() const { return m_kinds; }

private:
    bool m_dirty = false;
    std::vector<unsigned char> m_kinds;
};

// The one tracker, while the share dialog exists.
extern IHalvexShare* g_pIHalvexShare;
