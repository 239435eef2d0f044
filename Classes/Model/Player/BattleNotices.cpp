// The attacks on the city that the server reports while the player was away.
#include "Model/Player.h"
#include "Net/Messages/Mail.h"

void Player::Server_RespBattleEmailNotice(const MSG_RESP_BATTLEEMAILNOTICE& msg) {
    m_battleNotices.clear();
    for (const BattleNoticeEntry& entry : Received(msg, msg.entries, msg.count))
        m_battleNotices.push_back({entry.attackerName.str(), entry.battlePower, entry.secondsAgo});
}

const std::vector<BattleNotice>& Player::GetBattleNotices() const {
    return m_battleNotices;
}

void Player::ClearBattleNotices() {
    m_battleNotices.clear();
}
