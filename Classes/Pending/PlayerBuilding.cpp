/*
 * Receives the building replies, from creation and completion through repair, upgrade and hero
 * binding, and returns without applying them. Buildings therefore stay as they were before the
 * reply, and the order in which replies arrive makes no difference.
 */
#include "Model/Player.h"

// Takes a bare int where its neighbours take a message, so nothing but that number reaches it.
void Player::RespCancelBuild(int) {}
void Player::Server_RespCreateBuilding(const MSG_RESP_CREATEBUILD&) {}
void Player::Server_RespBuildingInfo(const MSG_RESP_BUILDINFO&) {}
void Player::Server_RespBuildCompleted(const MSG_RESP_BUILDCOMPLETE&) {}
void Player::Server_RespGainresBuilding(const MSG_RESP_GAINRESBUILDING&) {}
void Player::Server_RespChangeBuilding(const MSG_RESP_CHANGEBUILDING&) {}
void Player::Server_RespDelBuilding(const MSG_RESP_DELETEBUILDING&) {}
void Player::Server_RespDelBuildingCompleted(const MSG_RESP_DELBUILDCOMPLETE&) {}
void Player::Server_RespAddBuildingQueue(const MSG_RESP_ADDBUILDINGQUEUE&) {}
void Player::Server_RespRepairBuildComplete(const MSG_RESP_REPAIRBUILDCOMPLETE&) {}
void Player::Server_RespBuildingShoping(const MSG_RESP_BUILDINGSHOPING&) {}
void Player::Server_RespUpgradeWall(const MSG_RESP_UPGRADEWALL&) {}
void Player::Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO&) {}
