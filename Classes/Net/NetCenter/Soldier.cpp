/*
 * Sends the training and upgrade requests for soldiers and routes the answers. A request only
 * builds a message and sends it; the outcome comes later as a separate message, which a row in
 * kRows ties to its handler. Answers go to the main player unless a userId in them says they
 * belong to someone else.
 */
#include "Net/NetCenter/Soldier.h"

#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Soldier.h"
#include "Net/NetCenter/Request.h"

void RequestCreateSoldier(int buildingId, int soldierId, int8_t useGems, uint8_t count) {
    // Designated initializers have to follow the order of the fields, so count comes before
    // useGems here although the parameters run the other way. Both are 8-bit integers, and swapped
    // arguments would still compile at the call.
    SendRequest(MSG_REQUEST_CREATESOLDIER{
        .buildingId = buildingId, .soldierId = soldierId, .count = count, .useGems = useGems});
}

void RequestCancelSoldier(int buildingId, int soldierId) {
    SendRequest(MSG_REQUEST_CANCELSOLDIER{.buildingId = buildingId, .soldierId = soldierId});
}

void RequestBuildSoldierInfo(int buildingId) {
    SendRequest(MSG_REQUEST_BUILDSOLDIERINFO{.buildingId = buildingId});
}

void RequestUpgradeSoldier(int soldierId) {
    SendRequest(MSG_REQUEST_UPGRADESOLDIER{.soldierId = soldierId});
}

void RequestSpeedSoldier(int buildingId) {
    SendRequest(MSG_REQUEST_SPEEDSOLDIER{.buildingId = buildingId});
}

void RequestSpeedUpgradeSoldier() {
    // Sets no field, so the message does not say which soldier's upgrade is meant.
    SendRequest(MSG_REQUEST_SPEEDUPGRADESOLDIER{});
}

void RequestDeleteSoldier(int buildingId, int soldierId) {
    SendRequest(MSG_REQUEST_DELETESOLDIER{.buildingId = buildingId, .soldierId = soldierId});
}

// ---- Answers

namespace {

void RespSoldierInfo(const MSG_RESP_SOLDIERINFO& msg) {
    // With an own id of 500, a message for 500 goes to the main player and one for 777 goes to the
    // ChoosePlayer object.
    if (msg.userId == OwnUserId()) {
        GetMainPlayer()->Server_RespSoldierInfo(msg);
    } else {
        GetChoosePlayer()->Server_RespSoldierInfo(msg);
    }
}

void RespCreateSoldier(const MSG_RESP_CREATESOLDIER& msg) {
    GetMainPlayer()->Server_RespCreateSoldier(msg);
}

void RespCancelSoldier(const MSG_RESP_CANCELSOLDIER& msg) {
    GetMainPlayer()->Server_RespCancelSoldier(msg);
}

void RespSoldierCompleted(const MSG_RESP_SOLDIERCOMPLETE& msg) {
    GetMainPlayer()->Server_RespSoldierCompleted(msg);
}

void RespBuildSoldierInfo(const MSG_RESP_BUILDSOLDIERINFO& msg) {
    GetMainPlayer()->Server_RespBuildSoldier(msg);
}

void RespSoldierLevel(const MSG_RESP_SOLDIERLEVEL& msg) {
    if (msg.userId == OwnUserId()) {
        GetMainPlayer()->Server_RespSoldierLevel(msg);
    } else {
        GetChoosePlayer()->Server_RespSoldierLevel(msg);
    }
}

void RespUpgradeSoldier(const MSG_RESP_UPGRADESOLDIER& msg) {
    GetMainPlayer()->Server_RespUpgradeSoldier(msg);
}

void RespUpgradeSoldierComplete(const MSG_RESP_UPGRADESOLDIERCOMPLETE& msg) {
    GetMainPlayer()->Server_RespUpgradeSoldierComplete(msg);
}

void RespDeleteSoldier(const MSG_RESP_DELETESOLDIER& msg) {
    GetMainPlayer()->Server_RespDeleteSoldier(msg);
}

void RespBattleSoldierInfo(const MSG_RESP_BATTLESOLDIERINFO& msg) {
    // Unlike RespSoldierInfo and RespSoldierLevel, this has no else branch: data for another
    // player is dropped.
    if (msg.userId == OwnUserId()) GetMainPlayer()->Server_RespBattleSoldierInfo(msg);
}

constexpr MsgHandlerEntry kRows[] = {
    Row<RespSoldierInfo>(),       Row<RespCreateSoldier>(),          Row<RespCancelSoldier>(),
    Row<RespSoldierCompleted>(),  Row<RespBuildSoldierInfo>(),       Row<RespSoldierLevel>(),
    Row<RespUpgradeSoldier>(),    Row<RespUpgradeSoldierComplete>(), Row<RespDeleteSoldier>(),
    Row<RespBattleSoldierInfo>(),
};

}  // namespace

const HandlerRows kSoldierAnswers = kRows;
