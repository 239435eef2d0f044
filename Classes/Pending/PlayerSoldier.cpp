/*
 * Receives soldier training, upgrade and deletion replies and drops them, so troop counts and
 * levels do not follow the server through these calls. Neither _soldierUpdate nor
 * _refreshTrainingTimes advances a queue.
 */
#include "Model/Player.h"

void Player::Server_RespSoldierInfo(const MSG_RESP_SOLDIERINFO&) {}
void Player::Server_RespCreateSoldier(const MSG_RESP_CREATESOLDIER&) {}
void Player::Server_RespCancelSoldier(const MSG_RESP_CANCELSOLDIER&) {}
void Player::Server_RespSoldierCompleted(const MSG_RESP_SOLDIERCOMPLETE&) {}
void Player::Server_RespBuildSoldier(const MSG_RESP_BUILDSOLDIERINFO&) {}
void Player::Server_RespSoldierLevel(const MSG_RESP_SOLDIERLEVEL&) {}
void Player::Server_RespUpgradeSoldier(const MSG_RESP_UPGRADESOLDIER&) {}
void Player::Server_RespUpgradeSoldierComplete(const MSG_RESP_UPGRADESOLDIERCOMPLETE&) {}
void Player::Server_RespDeleteSoldier(const MSG_RESP_DELETESOLDIER&) {}
void Player::Server_RespBattleSoldierInfo(const MSG_RESP_BATTLESOLDIERINFO&) {}
void Player::_soldierUpdate(float seconds) {}
void Player::_refreshTrainingTimes() {}
// False even between Server_RespUpgradeSoldier and its completion reply, since neither records the
// upgrade.
bool Player::IsUpgradingSoldier() const {
    return {};
}
