// The armies of the territory war.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_STRONG_HOLD_INFO;
struct SJvdianTeamInfo;

class FortifiedArmyStatusFrame : public FormBase {
public:
    static FortifiedArmyStatusFrame* Instance();
    static FortifiedArmyStatusFrame* m_pThis;
    void Update(float dt);
    enum class ERefreshType { Panel = 0, Team = 5 };
    // For a team, `data` points to its index.
    void Refresh(ERefreshType kind, const void* data = nullptr);
    void UpdateStrongHoldInfo(const MSG_RESP_STRONG_HOLD_INFO& msg);
    void UpdateJvdianTeamList(const SJvdianTeamInfo& armies);
};
