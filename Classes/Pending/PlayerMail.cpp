/*
 * Drops battle notices on arrival and offers readers an empty list.
 */
#include "Model/Player.h"

void Player::Server_RespBattleEmailNotice(const MSG_RESP_BATTLEEMAILNOTICE&) {}
const std::vector<BattleNotice>& Player::GetBattleNotices() const {
    // Static, so the returned reference outlives the call; all callers share this one const
    // vector.
    static const std::vector<BattleNotice> none;
    return none;
}
void Player::ClearBattleNotices() {}
