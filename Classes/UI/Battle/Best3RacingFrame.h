// The best-of-three ladder.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class Best3RacingFrame : public FormBase {
public:
    static Best3RacingFrame* Instance();
    static Best3RacingFrame* m_pThis;

    // Once a second from the season's clock.
    void Update(float dt);
    void AppendItem(const MSG_RESP_BEST3_RANKING* msg);
    void NotifyGetReward();
    void RefreshOpponent();
    void RefreshOpponentLineup(const MSG_RESP_BEST3_OPPONENT_LINEUP* msg);
    void UpdateAddTimeBtn();
};
