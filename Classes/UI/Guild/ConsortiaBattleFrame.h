// The guild battle: the season, the player's record, the rankings and the opposing guilds.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_CONSORTIA_BATTLE_INFO;
struct MSG_RESP_CONSORTIA_BATTLE_RANK;
struct MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE;

class ConsortiaBattleFrame : public FormBase {
public:
    static ConsortiaBattleFrame* Instance();
    static ConsortiaBattleFrame* m_pThis;

    void RespInfo(const MSG_RESP_CONSORTIA_BATTLE_INFO& msg);
    void RespRank(const MSG_RESP_CONSORTIA_BATTLE_RANK& msg);
    void RespRankInactive(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& msg);
    void Update(float dt);
};
